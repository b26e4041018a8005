#pragma once
#include <cstdint>
#include <functional>

namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace BotAI {

// What the gem-grab brains ask of the gem-grab mode; unset links answer the neutral value.
class GemsGrabBrainLinks {
  public:
    struct Links {
        // The mode's respawn request for a dead player.
        std::function<void(Quillory::Match::PlayerBaseEntity&)> requestRespawn;
        // The player's ability points score.
        std::function<int32_t(Quillory::Match::PlayerBaseEntity&)> abilityPoints;
        // The player is on the other side from the local player's.
        std::function<bool(Quillory::Match::PlayerBaseEntity&)> enemyTeam;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();
    // The world's links, read when a brain is made.
    static Links Current();
};

}  // namespace BotAI
