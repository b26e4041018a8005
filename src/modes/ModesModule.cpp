#include "modes/ModesModule.h"

#include "modes/BaseGameModeCondition.h"
#include "modes/BaseGameModeController.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GameModeConditionsController.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/GameModeHealthRegeneration.h"
#include "modes/LogicGMCondition.h"
#include "modes/TimerGMCondition.h"

namespace Quillory::Modes {

void ModesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BaseGameModeController::Register(registry);
    BattleRoyaleGameModeController::Register(registry);
    GemsGrabGameModeController::Register(registry);
    BaseGameModeCondition::Register(registry);
    TimerGMCondition::Register(registry);
    LogicGMCondition::Register(registry);
    GameModeConditionsController::Register(registry);
    GameModeHealthRegeneration::Register(registry);
}

}  // namespace Quillory::Modes
