#pragma once
#include "core/pools/PoolItemDealer.h"
#include "modes/BaseGameModeController.h"

namespace Quillory::Modes {

// The battle-royale mode on every client: alive players and teams, the round start after the
// plugin's announcement and the countdown, the local player's placement, the match end; revive of
// teammates, gem drops and sharing, and the energy buffs of gem levels.
class BattleRoyaleGameModeController : public BaseGameModeController {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Core::PoolItemDealer reviveParticlePoolDealer{false};
};

}  // namespace Quillory::Modes
