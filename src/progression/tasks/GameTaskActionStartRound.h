#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A mode's round started.
class GameTaskActionStartRound : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
