#include "modes/hud/ModesHudModule.h"

#include "modes/hud/BaseRoundStartUI.h"
#include "modes/hud/BaseWatchModeUiController.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "modes/hud/BattleRoyaleWatchModeUiController.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "modes/hud/GemCounterUI.h"
#include "modes/hud/GemsGrabInGameAbilitiesUI.h"
#include "modes/hud/GemsGrabMatchResultsUI.h"
#include "modes/hud/GemsGrabRoundStartUI.h"
#include "modes/hud/GemsGrabUI.h"
#include "modes/hud/InGameUI.h"
#include "modes/hud/LikeShower.h"
#include "modes/hud/LikeUI.h"
#include "modes/hud/SpawnZoneButton.h"
#include "modes/hud/SpawnSideSelector.h"
#include "modes/hud/WatchModeController.h"
#include "modes/hud/StatsTableController.h"
#include "modes/hud/StatsTableItem.h"

namespace Quillory::Hud {

void ModesHudModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    InGameUI::Register(registry);
    BattleRoyaleUI::Register(registry);
    BaseRoundStartUI::Register(registry);
    BattleRoyaleRoundStartUI::Register(registry);
    BaseSpectatorUiController::Register(registry);
    BattleRoyaleSpectatorUiController::Register(registry);
    SpectatorController::Register(registry);
    LikeShower::Register(registry);
    LikeUI::Register(registry);
    SpecificSpawnSelector::Register(registry);
    SpawnZoneButton::Register(registry);
    GemsGrabUI::Register(registry);
    GemsGrabRoundStartUI::Register(registry);
    GemsGrabMatchResultsUI::Register(registry);
    GemsGrabInGameAbilitiesUI::Register(registry);
    GemCounterUI::Register(registry);
    StatsTableController::Register(registry);
    StatsTableItem::Register(registry);
}

}  // namespace Quillory::Hud
