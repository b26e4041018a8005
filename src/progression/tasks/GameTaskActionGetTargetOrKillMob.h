#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// The local player's auto-target gained (1) or lost (other values), judged at once when
// subscribed; or a mob killed by the local player.
class GameTaskActionGetTargetOrKillMob : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }

private:
    void Judge(bool hasTarget);
};

}  // namespace Quillory
