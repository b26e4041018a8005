/*
 * Extends the base spectator panel with a list of allies, a count of viewers and an exit from the
 * match. Spawn and death handlers keep allies_ current before passing the event to the base, and
 * an empty list after a death brings up the exit button. The viewer count follows whichever player
 * is on screen: the watched one while spectating, otherwise the local one.
 */
#include "modes/hud/BattleRoyaleWatchModeUiController.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/hud/LikeShower.h"
#include "modes/hud/WatchModeController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory::Hud {

using Match::PlayerBaseEntity;

void BattleRoyaleSpectatorUiController::Init(PlayerBaseEntity* localPlayer) {
    BaseSpectatorUiController::Init(localPlayer);
    // A repeated Init must not attach the handler twice. Without a spectator controller the flag
    // stays false, so a later Init tries again.
    if (countSubscribed_) return;
    auto* spectators = SpectatorController::Instance();
    if (!spectators) {
        Engine::Debug::LogError("[BattleRoyaleSpectatorUiController] no spectator controller in the match: no watch counts", this);
        return;
    }
    countSubscribed_ = true;
    spectators->AddSpectatorsCountChangedHandler(
        Engine::EventKey::Of(this, &BattleRoyaleSpectatorUiController::OnSpectatorsCountChanged),
        [this](const std::string& id, int32_t n) { OnSpectatorsCountChanged(id, n); });
}

// Removes the count handler only if Init attached it, and tolerates a spectator controller that
// has already gone.
void BattleRoyaleSpectatorUiController::OnDestroyed() {
    BaseSpectatorUiController::OnDestroyed();
    if (!countSubscribed_) return;
    countSubscribed_ = false;
    if (auto* spectators = SpectatorController::Instance()) {
        spectators->RemoveSpectatorsCountChangedHandler(
            Engine::EventKey::Of(this, &BattleRoyaleSpectatorUiController::OnSpectatorsCountChanged));
    }
}

void BattleRoyaleSpectatorUiController::OnAnyPlayerKilled(PlayerBaseEntity* entity,
                                                          CombatConstructionSystem::IDamageDealer* killer) {
    // Removed before the base handler runs, so the base works with a list that no longer holds the
    // dead player. Of two allies, the first death leaves one and does not show the exit button;
    // the second empties the list and does.
    RemoveFrom(allies_, entity);
    BaseSpectatorUiController::OnAnyPlayerKilled(entity, killer);
    if (allies_.empty()) SetActive(exitButtonObj.Get(), true);
}

void BattleRoyaleSpectatorUiController::OnAnyPlayerRespawned(PlayerBaseEntity* entity) {
    // Only teammates are added, never the local player, who is ruled out both by its own flag and
    // by comparison with LocalPlayer.
    if (entity && entity->IsLocalTeam() && !entity->IsLocalPlayer() && entity != LocalPlayer()) AddUnique(allies_, entity);
    BaseSpectatorUiController::OnAnyPlayerRespawned(entity);
}

// Adds eligible teammates from the registry and then lets the base refresh. It removes nobody;
// that happens in OnAnyPlayerKilled. Without a registry or local player only the base part runs.
void BattleRoyaleSpectatorUiController::RefreshTargets() {
    PlayerBaseEntity* local = LocalPlayer();
    if (const auto* registry = Match::InGameTargets::Instance(); registry && local) {
        for (const auto& [id, p] : registry->Players()) {
            auto* e = dynamic_cast<PlayerBaseEntity*>(p);
            if (!e || e == local || e->IsLocalPlayer() || IsInvalidTarget(e)) continue;
            if (e->CurrentTeam() == local->CurrentTeam() && !SkipTeammates()) AddUnique(allies_, e);
        }
    }
    BaseSpectatorUiController::RefreshTargets();
}

void BattleRoyaleSpectatorUiController::UpdateButtons() {
    BaseSpectatorUiController::UpdateButtons();
    UpdateSpectatorsLabel();
}

// A count of 0 hides the label, though the number is still written.
void BattleRoyaleSpectatorUiController::ShowCount(int32_t count) {
    SetActive(spectatorsLabel.Get(), count > 0);
    if (auto* label = spectatorsCount.Get()) label->SetText(std::to_string(count));
}

// Reads the current count afresh for the player on screen; without a spectator controller it
// counts as 0 and the label hides.
void BattleRoyaleSpectatorUiController::UpdateSpectatorsLabel() {
    std::string watched;
    if (IsSpectating()) {
        if (auto* p = SpectatedPlayer()) watched = p->PlayerId();
    } else if (auto* local = LocalPlayer()) {
        watched = local->PlayerId();
    }
    const auto* spectators = SpectatorController::Instance();
    ShowCount(spectators ? spectators->GetSpectatorsCount(watched) : 0);
}

void BattleRoyaleSpectatorUiController::OnSpectatorsCountChanged(const std::string& playerId, int32_t count) {
    // While spectating, the event's id and number are set aside and the watched player's count is
    // read again. Otherwise only events for the local player count: for local id p1, an event for
    // p2 changes nothing.
    if (IsSpectating()) {
        UpdateSpectatorsLabel();
        return;
    }
    if (auto* local = LocalPlayer(); local && local->PlayerId() == playerId) ShowCount(count);
}

void BattleRoyaleSpectatorUiController::ExitButtonClick() {
    // Ends the match as a defeat with no winning team; BattleRoyaleUI shows its banner only for
    // team numbers above 0.
    if (auto* mode = Modes::BattleRoyaleGameModeController::BrInstance()) mode->EndMatch(Match::MatchResult::Defeat, -1);
}

bool BattleRoyaleSpectatorUiController::InvokeClick(std::string_view method) {
    if (method == "ExitButtonClick") {
        ExitButtonClick();
        return true;
    }
    // Names not handled here go on to the base panel's buttons.
    return BaseSpectatorUiController::InvokeClick(method);
}

void BattleRoyaleSpectatorUiController::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<BattleRoyaleSpectatorUiController>("BattleRoyaleSpectatorUiController");
    // The base class binds its own fields first; only the three added here follow.
    BindFields(b);
    b.Reference("spectatorsLabel", &BattleRoyaleSpectatorUiController::spectatorsLabel)
        .Reference("spectatorsCount", &BattleRoyaleSpectatorUiController::spectatorsCount)
        .Reference("exitButtonObj", &BattleRoyaleSpectatorUiController::exitButtonObj);
}

}  // namespace Quillory::Hud
