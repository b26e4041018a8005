#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// The local player's auto-target: gained (1 and 3) or lost (other values). 3 and 4
// wait for the next change; the others also judge the current target when subscribed.
class GameTaskActionGetTarget : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }

private:
    void Judge(bool hasTarget);
};

}  // namespace Quillory
