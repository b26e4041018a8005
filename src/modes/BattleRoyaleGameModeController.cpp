#include "modes/BattleRoyaleGameModeController.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Modes {

void BattleRoyaleGameModeController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyaleGameModeController>("BattleRoyaleGameModeController")
        .Setter("reviveParticlePoolDealer", [](BattleRoyaleGameModeController& c, const Engine::Json& j) {
            Core::from_json(j, c.reviveParticlePoolDealer);
        });
}

}  // namespace Quillory::Modes
