#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A trophy-road reward claimed.
class GameTaskActionCollectTrophyRoadReward : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
