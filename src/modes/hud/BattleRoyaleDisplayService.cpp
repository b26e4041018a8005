/*
 * Carries the battle-royale mode's display requests to the screens that show them. Each call finds
 * its screen afresh, through the mode's own interface object or a screen's instance, and does
 * nothing when that screen is absent, so the mode can run without a display. BindUi is the step
 * that joins a newly made interface to the mode and to a local player who is already there.
 */
#include "modes/hud/BattleRoyaleDisplayService.h"

#include "abilities/BattleRoyaleInGameAbilitiesUI.h"
#include "abilities/PlayerAbilitiesController.h"
#include "combat/visuals/ColorStoragerCombatSystem.h"
#include "match/interface/ShieldBarUI.h"
#include "match/interface/UIPointersController.h"
#include "match/player/entity/IPlayerEffectsDisplay.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "modes/hud/InGameUI.h"
#include "modes/hud/SpawnSideSelector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/Transform.h"

namespace Quillory::Hud {

BattleRoyaleUI* BattleRoyaleDisplayService::Hud() {
    auto* mode = Modes::BattleRoyaleGameModeController::BrInstance();
    auto* ui = mode ? mode->Ui() : nullptr;
    // Null at any missing step: no mode, no interface object, or no BattleRoyaleUI on it.
    return ui ? ui->GetComponent<BattleRoyaleUI>() : nullptr;
}

Engine::Transform* BattleRoyaleDisplayService::GameModeUiParent() {
    auto* root = InGameUI::Instance();
    if (!root) return nullptr;
    // The interface's own transform stands in when no special parent is set.
    return root->parentForGameModeUI ? root->parentForGameModeUI.Get() : root->transform();
}

void BattleRoyaleDisplayService::BindUi(Engine::GameObject& ui, Modes::BattleRoyaleGameModeController& mode) {
    if (auto* hud = ui.GetComponent<BattleRoyaleUI>()) hud->BindModeController(mode);
    auto* gc = Match::GameController::Instance();
    Match::PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr;
    // The mode is bound by now; the shield bar and the buttons need an initialised local player,
    // so without one they are left alone here.
    if (!me || !me->IsInitialized()) return;
    if (auto* bar = ui.GetComponentInChildren<Match::ShieldBarUI>(true)) bar->Bind(me);
    // The buttons bind at the local player's spawn; a player that came first binds them now.
    auto* abilities = me->GetComponent<Abilities::PlayerAbilitiesController>();
    auto* buttons = ui.GetComponentInChildren<Abilities::BattleRoyaleInGameAbilitiesUI>(true);
    // Buttons that already have a controller keep it, so the spawn's binding is not made a second
    // time.
    if (abilities && buttons && !buttons->BoundController()) buttons->BindPlayer(abilities, true);
}

void BattleRoyaleDisplayService::ShowRespawnTimer(bool isLocalPlayer, int32_t seconds,
                                                  const std::string& name) {
    if (auto* hud = Hud()) hud->ShowRespawnTimer(isLocalPlayer, seconds, name);
}

void BattleRoyaleDisplayService::ShowLocalRespawnFinalPart(bool shown) {
    if (auto* hud = Hud()) hud->ShowLocalRespawnFinalPart(shown);
}

void BattleRoyaleDisplayService::HideMatchControls() {
    if (auto* hud = Hud()) hud->HideMatchControls();
}

void BattleRoyaleDisplayService::HidePrepareToStart() {
    if (auto* hud = Hud()) hud->OnRoundStarted();
}

void BattleRoyaleDisplayService::ShowSpectatorExit() {
    if (auto* hud = Hud()) hud->ShowSpectatorExit();
}

void BattleRoyaleDisplayService::ShowRoundStart() {
    auto* hud = Hud();
    if (auto* screen = hud ? hud->roundStartUI.Get() : nullptr) {
        (void)screen->PresentationDuration();
        screen->Show();
    }
}

bool BattleRoyaleDisplayService::RoundStartMapFinished() {
    auto* hud = Hud();
    auto* screen = hud ? hud->roundStartUI.Get() : nullptr;
    // A missing screen counts as finished, or a mode waiting for the map would never go on.
    return !screen || screen->IsMapFinished();
}

void BattleRoyaleDisplayService::ShowSpawnZoneSelector() {
    if (auto* s = SpecificSpawnSelector::Instance()) s->Show();
}

void BattleRoyaleDisplayService::PlaceAtChosenZone() {
    auto* s = SpecificSpawnSelector::Instance();
    // True from the selector ends the call here. On false, or without a selector, the game
    // controller places the player at a spawn point.
    if (s && s->LandWithoutZone()) return;
    if (auto* gc = Match::GameController::Instance()) gc->PlaceAtSpawnPoint();
}

void BattleRoyaleDisplayService::AddTeammatePointer(Match::PlayerBaseEntity& player) {
    if (auto* controller = Match::UIPointersController::Instance()) controller->AddTeammatePointer(&player);
}

void BattleRoyaleDisplayService::ColourPlayer(Match::PlayerBaseEntity& player, int32_t teamRank) {
    // The rank is part of the colour's key: rank 2 looks up "Team2".
    const Render::Color colour =
        CombatConstructionSystem::ColorStoragerCombatSystem::Instance().Get("Team" + std::to_string(teamRank));
    // The service is taken from the player's own world, not from the current one.
    Engine::Services::Of(*player.world()).Get<Match::IPlayerEffectsDisplay>().SetTeamColour(player, colour);
}

void BattleRoyaleDisplayService::ShowAbilityPickUp(int32_t abilityRarity) {
    if (auto* ui = Abilities::BattleRoyaleInGameAbilitiesUI::Instance()) ui->ShowPickUp(abilityRarity);
}

}  // namespace Quillory::Hud
