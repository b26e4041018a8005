#pragma once
#include "platform/engine/Routine.h"
#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Counts a tap on an object whose tag set contains StrParam.
class GameTaskActionClickButton : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
