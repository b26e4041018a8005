#pragma once
#include "platform/engine/Routine.h"
#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Counts when the lobby shows the slide whose content object is named StrParam, ignoring case.
class GameTaskActionChangeSlide : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
