#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Event.h"

namespace Quillory {

// The events of subsystems the tasks may not include (friends, the trophy road): their code
// supplies a subclass through Set, or the trophy road its event through the statics. The default
// answers the daily gifts of this world and nothing for the others, so those actions never count.
class GameTaskSources {
public:
    struct Statics {
        std::unique_ptr<GameTaskSources> current;
        std::function<Engine::Event<int32_t>*()> trophyRoadRewardClaimed;
    };

    virtual ~GameTaskSources() = default;

    // A friend was added (the server's "friend_added" with an id, recorded).
    virtual Engine::Event<>* FriendAdded() { return nullptr; }
    // A trophy-road reward was claimed (its threshold).
    virtual Engine::Event<int32_t>* TrophyRoadRewardClaimed();
    // A daily gift was given (its index).
    virtual Engine::Event<int32_t>* DailyGiftGiven();

    static GameTaskSources& Current();
    static void Set(std::unique_ptr<GameTaskSources> sources);
    static Statics& S();
};

}  // namespace Quillory
