/*
 * Gathers the Register calls of eleven HUD components behind one function, so a caller passes the
 * registry once. A component added to this list needs its include above and its own line below.
 * GemsGrabUI is not among them; it has a Register of its own that has to be called separately.
 */
#include "modes/hud/ModesHudComponents.h"

#include "modes/hud/BaseRoundStartUI.h"
#include "modes/hud/BaseSpectatorUiController.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "modes/hud/BattleRoyaleSpectatorUiController.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "modes/hud/InGameUI.h"
#include "modes/hud/LikeShower.h"
#include "modes/hud/LikeUI.h"
#include "modes/hud/SpawnZoneButton.h"
#include "modes/hud/SpecificSpawnSelector.h"
#include "modes/hud/SpectatorController.h"

namespace Quillory::Hud {

void ModesHudComponents::Register(Engine::ComponentRegistry& registry) {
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
}

}  // namespace Quillory::Hud
