#pragma once
#include <cstdint>
#include <memory>

#include "platform/engine/Event.h"

namespace Quillory {

// The events of subsystems the tasks may not include (friends) or that are not built yet (the
// trophy road, the daily gifts): their code supplies a subclass through Set. The default answers
// nothing, so the actions on these events never count.
class GameTaskSources {
public:
    struct Statics {
        std::unique_ptr<GameTaskSources> current;
    };

    virtual ~GameTaskSources() = default;

    // A friend was added (the server's "friend_added" with an id, recorded).
    virtual Engine::Event<>* FriendAdded() { return nullptr; }
    // A trophy-road reward was claimed (its threshold).
    virtual Engine::Event<int32_t>* TrophyRoadRewardClaimed() { return nullptr; }
    // A daily gift was given (its index).
    virtual Engine::Event<int32_t>* DailyGiftGiven() { return nullptr; }

    static GameTaskSources& Current();
    static void Set(std::unique_ptr<GameTaskSources> sources);
};

}  // namespace Quillory
