/*
 * Turns match events into label texts and switched objects for the battle-royale display. Awake
 * listens for player spawns and combat bans; the local player's spawn then adds the handlers for
 * its death and respawn and starts the spectator panel, while BindModeController adds the handlers
 * for alive counts and scores. The mode calls the remaining Show and Hide methods directly. At the
 * end StartEndOfMatch runs a coroutine that shows the winners, waits and hands over to the reward
 * window, or to the lobby on failure. Handlers are keyed by object and method, so OnDestroy must
 * remove them with the same keys they were added with.
 */
#include "modes/hud/BattleRoyaleUI.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "abilities/BaseInGameAbilitiesUI.h"
#include "abilities/IAbilityPickupSetting.h"
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "matchbase/InGameTargets.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "modes/hud/BattleRoyaleWatchModeUiController.h"
#include "modes/hud/InGameUI.h"
#include "modes/hud/WinnersBanner.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"

namespace Quillory::Hud {

using Match::GameMode;
using Match::PlayerBaseEntity;
using Modes::BattleRoyaleGameModeController;
using Modes::ScoreType;

namespace {
// Accepts null and skips the call when the object already has the wanted state, so callers can
// repeat it freely. Scene references that were left empty are simply ignored.
void SetActive(Engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
// Overload for component references: it switches the whole game object the component sits on, not
// the component alone.
template <class W>
void SetActive(const Engine::Ref<W>& w, bool on) {
    if (auto* c = w.Get()) SetActive(c->gameObject(), on);
}
// The match controller's local player; before it spawns, the id the mode knows.
std::string LocalPlayerId() {
    // The result is empty when neither the match controller nor the mode knows a local player, so
    // callers must handle that case: OnScoreChanged returns early, and OpenRewards finds no score
    // row and goes to the lobby.
    auto* gc = Match::GameController::Instance();
    if (auto* p = gc ? gc->LocalPlayer() : nullptr) return p->PlayerId();
    const auto* mode = Modes::BaseGameModeController::Instance();
    return mode && mode->links.localPlayerId ? mode->links.localPlayerId() : std::string();
}
}  // namespace

// Fills the reward link, hooks the static player events and sets the opening look. The local
// player is not needed yet; everything that depends on it waits for OnAnyPlayerSpawned.
void BattleRoyaleUI::Awake() {
    const auto& d = world()->Statics<BattleRoyaleUI>().defaults;
    // A link set on this object before Awake wins; the world's default only fills an empty one.
    if (!links.openRewardWindow) links.openRewardWindow = d.openRewardWindow;
    auto& s = PlayerBaseEntity::S();
    spawnedSubscribed_ = true;
    // The returned subscription is not kept, so the removal by key is what ends it: in
    // OnAnyPlayerSpawned once the local player is found, or in OnDestroy if that never happened.
    s.AnyPlayerSpawned.Add(Engine::EventKey::Of(this, &BattleRoyaleUI::OnAnyPlayerSpawned),
                           [this](PlayerBaseEntity* e) { OnAnyPlayerSpawned(e); }).Detach();
    s.AnyCombatBanChanged.Add(Engine::EventKey::Of(this, &BattleRoyaleUI::OnAnyCombatBanChanged),
                              [this](PlayerBaseEntity* e) { OnAnyCombatBanChanged(e); }).Detach();
    // The kill counter stays hidden until the first kill of the local player, see OnScoreChanged.
    SetActive(myKillsCountContainer.Get(), false);
    // The round-start screen reaches the display through this back pointer, which is set here
    // rather than in the scene.
    if (auto* screen = roundStartUI.Get()) screen->hud = this;
    ShowAbilityInterfaceOfReceiver();
}

// The charge receiver gets the one charged button. The pickup receivers need the three buttons,
// whose positions the pickups name. The other interface stays switched off and binds to nobody.
void BattleRoyaleUI::ShowAbilityInterfaceOfReceiver() {
    using Abilities::AbilityPickups;
    // The pickup setting is asked only in the BattleRoyale mode, because the mode test comes
    // first. Every other mode, training included, gives false and so gets the single charged
    // button.
    const bool picked =
        Modes::GlobalGameModeInfo::CurrentGameMode() == GameMode::BattleRoyale &&
        Engine::Services::Of(*world()).Get<Abilities::IAbilityPickupSetting>().BattleRoyalePickups() !=
            AbilityPickups::Charged;
    // Without the single-button interface there is nothing to choose between, so abilitiesUI keeps
    // the state it has in the scene.
    if (!oneabilitiyUI) return;
    SetActive(abilitiesUI, picked);
    SetActive(oneabilitiyUI, !picked);
}

void BattleRoyaleUI::Start() {
    // Training keeps the pause button off whatever the logging setting is.
    const bool pause = Core::Defs::IsVerboseLogging &&
                       Modes::GlobalGameModeInfo::CurrentGameMode() != GameMode::BattleRoyaleTraining;
    SetActive(pauseButton.Get(), pause);
}

void BattleRoyaleUI::OnDestroy() {
    auto& s = world()->Statics<PlayerBaseEntity>();
    // The flag is already false when the local player has spawned, since that handler removed
    // itself then.
    if (spawnedSubscribed_) s.AnyPlayerSpawned.Remove(Engine::EventKey::Of(this, &BattleRoyaleUI::OnAnyPlayerSpawned));
    s.AnyCombatBanChanged.Remove(Engine::EventKey::Of(this, &BattleRoyaleUI::OnAnyCombatBanChanged));
    // local_ and mode_ may be empty here, either because they were never bound or because the
    // object is gone, so their handlers are removed only while the reference still resolves.
    if (auto* p = local_.Get()) {
        p->Notified.Remove(Engine::EventKey::Of(this, &BattleRoyaleUI::ShowDeadState));
        p->Respawned.Remove(Engine::EventKey::Of(this, &BattleRoyaleUI::ShowAliveControls));
    }
    if (auto* mode = mode_.Get()) {
        mode->AlivePlayersChanged.Remove(Engine::EventKey::Of(this, &BattleRoyaleUI::SetAlivePlayersCount));
        mode->AliveTeamsChanged.Remove(Engine::EventKey::Of(this, &BattleRoyaleUI::SetAliveTeamsCount));
        mode->ScoreChanged.Remove(Engine::EventKey::Of(this, &BattleRoyaleUI::OnScoreChanged));
    }
}

// Hooks the counters to the mode and remembers it for IsTeamMatch and GetScore. Bind a single mode
// per display: OnDestroy unhooks only the one held in mode_, so an earlier one would keep handlers
// that point at this object. Nothing is drawn here; the labels change with the next event.
void BattleRoyaleUI::BindModeController(BattleRoyaleGameModeController& mode) {
    mode_ = &mode;
    mode.AlivePlayersChanged.Add(Engine::EventKey::Of(this, &BattleRoyaleUI::SetAlivePlayersCount),
                                 [this](int32_t n) { SetAlivePlayersCount(n); }).Detach();
    mode.AliveTeamsChanged.Add(Engine::EventKey::Of(this, &BattleRoyaleUI::SetAliveTeamsCount),
                               [this](int32_t n) { SetAliveTeamsCount(n); }).Detach();
    mode.ScoreChanged.Add(Engine::EventKey::Of(this, &BattleRoyaleUI::OnScoreChanged),
                          [this](const std::string& id, ScoreType t, int32_t n) { OnScoreChanged(id, t, n); }).Detach();
}

// Waits for the local player's entity, ignoring everyone else's spawn, and then stops listening.
// Later returns to life arrive through Respawned on that same entity.
void BattleRoyaleUI::OnAnyPlayerSpawned(PlayerBaseEntity* entity) {
    if (!entity || !entity->IsLocalPlayer()) return;
    if (spawnedSubscribed_) {
        spawnedSubscribed_ = false;
        PlayerBaseEntity::S().AnyPlayerSpawned.Remove(Engine::EventKey::Of(this, &BattleRoyaleUI::OnAnyPlayerSpawned));
    }
    local_ = entity;
    entity->Notified.Add(Engine::EventKey::Of(this, &BattleRoyaleUI::ShowDeadState), [this] { ShowDeadState(); }).Detach();
    entity->Respawned.Add(Engine::EventKey::Of(this, &BattleRoyaleUI::ShowAliveControls), [this] { ShowAliveControls(); }).Detach();
    if (auto* spectator = _battleRoyaleSpectatorUiController.Get()) spectator->Init(entity);
}

// Refreshes both ability interfaces, since either may be the one switched on; a missing one is
// skipped.
void BattleRoyaleUI::OnAnyCombatBanChanged(PlayerBaseEntity* entity) {
    // Only the end of a ban refreshes the buttons.
    if (!entity || !entity->IsLocalPlayer() || entity->IsCombatBanned()) return;
    if (auto* ui = abilitiesUI.Get()) ui->Refresh();
    if (auto* ui = oneabilitiyUI.Get()) ui->Refresh();
}

// The upper counters share one grid, so it must be laid out again after a counter appears or
// disappears, or gaps and overlaps remain.
void BattleRoyaleUI::RepositionGrid() {
    if (auto* grid = upInfoGrid.Get()) grid->Reposition();
}

void BattleRoyaleUI::SetChooserShown(bool shown) {
    if (auto* chooser = oneabilitiyUI.Get()) chooser->SetChooseContainerActive(shown);
}

void BattleRoyaleUI::SetAlivePlayersCount(int32_t count) {
    if (auto* label = playersAliveCountLabel.Get()) label->SetText(std::to_string(count));
}

// Shows the number of living teams in team matches only. Without a bound mode, or in a solo match,
// the counter is switched off and the grid closes up.
void BattleRoyaleUI::SetAliveTeamsCount(int32_t count) {
    Engine::GameObject* counter = teamsAliveCount.Get();
    if (!mode_ || !mode_->IsTeamMatch()) {
        SetActive(counter, false);
        RepositionGrid();
        return;
    }
    // The grid is laid out again only when the counter changes from hidden to shown; a mere change
    // of number leaves the layout alone.
    if (counter && !counter->activeSelf()) {
        counter->SetActive(true);
        RepositionGrid();
    }
    if (auto* label = teamsAliveCountLabel.Get()) label->SetText(std::to_string(count));
}

// Reacts to kills of the local player only; other score types and other players' kills return
// early. The amount in the event is unused: the label shows what the mode's own score table holds
// at this moment.
void BattleRoyaleUI::OnScoreChanged(const std::string& playerId, ScoreType type, int32_t) {
    if (type != ScoreType::Kills) return;
    const std::string me = LocalPlayerId();
    if (me.empty() || playerId != me || !mode_) return;
    if (auto* label = myKillsCountLabel.Get()) label->SetText(std::to_string(mode_->GetScore(me, ScoreType::Kills)));
    // The first kill reveals the container that Awake hid, and the grid makes room for it once.
    if (auto* container = myKillsCountContainer.Get(); container && !container->activeSelf()) {
        container->SetActive(true);
        RepositionGrid();
    }
}

void BattleRoyaleUI::OnRoundStarted() {
    SetActive(prepareToStartLabel.Get(), false);
    ShowAliveControls();
}

void BattleRoyaleUI::ShowPrepareToStart() { SetActive(prepareToStartLabel.Get(), true); }
void BattleRoyaleUI::HidePrepareToStart() { SetActive(prepareToStartLabel.Get(), false); }

// RespawnCountdown decides from the player and the seconds what to do: Ignore leaves the label as
// it stands, Hide switches it off, Show writes a new text.
void BattleRoyaleUI::ShowRespawnTimer(bool isLocalPlayer, int32_t seconds, const std::string& nickname) {
    switch (countdown_.Apply(isLocalPlayer, seconds)) {
        case RespawnCountdown::Action::Ignore: return;
        case RespawnCountdown::Action::Hide:
            SetActive(respawningTimerLabel, false);
            return;
        case RespawnCountdown::Action::Show: break;
    }
    auto* label = respawningTimerLabel.Get();
    if (!label) return;
    SetActive(label->gameObject(), true);
    // The local player gets a text with the seconds alone, anyone else's starts with the nickname:
    // for nickname P1 and 5 seconds it is "P1 " followed by key_0460 formatted with 5.
    label->SetText(isLocalPlayer ? Localisation::Localization::Format("key_0459", seconds)
                                 : nickname + " " + Localisation::Localization::Format("key_0460", seconds));
}

void BattleRoyaleUI::ShowLocalRespawnFinalPart(bool shown) { SetActive(localRespawnFinalPartText.Get(), shown); }

// Clears exit button, ability chooser and dead panel together, whichever state the player was in.
void BattleRoyaleUI::HideMatchControls() {
    SetActive(exitGameButton.Get(), false);
    SetChooserShown(false);
    SetActive(deadUIContainer.Get(), false);
}

// Bound to the local entity's Notified event. The exit button and dead panel appear while the
// ability chooser goes, since there is nothing to cast.
void BattleRoyaleUI::ShowDeadState() {
    SetActive(exitGameButton.Get(), true);
    SetChooserShown(false);
    SetActive(deadUIContainer.Get(), true);
}

// Runs at round start and at each respawn of the local player.
void BattleRoyaleUI::ShowAliveControls() {
    if (oneabilitiyUI) SetChooserShown(true);
    SetActive(exitGameButton.Get(), false);
}

void BattleRoyaleUI::ShowSpectatorExit() {
    if (auto* spectator = _battleRoyaleSpectatorUiController.Get()) SetActive(spectator->exitButtonObj.Get(), true);
}

// Picks one of the two tweens of an edge: Left with first true gives leftWarningZone, with first
// false leftWarningZoneSecTween. The result is null when that reference is not set, and callers
// must check it.
Tweening::UITweener* BattleRoyaleUI::TweenFor(ScreenEdge edge, bool first) const {
    switch (edge) {
        case ScreenEdge::Up: return (first ? upWarningZone : upWarningZoneSecTween).Get();
        case ScreenEdge::Down: return (first ? downWarningZone : downWarningZoneSecTween).Get();
        case ScreenEdge::Left: return (first ? leftWarningZone : leftWarningZoneSecTween).Get();
        case ScreenEdge::Right: return (first ? rightWarningZone : rightWarningZoneSecTween).Get();
    }
    return nullptr;
}

// Lets ZoneWarnings decide from the time, both centres and the screen size whether a warning is
// due and on which edge. Training, or the switch being off, returns before that state is touched.
void BattleRoyaleUI::ShowZoneWarning(glm::vec3 zoneCentre, glm::vec3 targetCentre) {
    if (Modes::GlobalGameModeInfo::CurrentGameMode() == GameMode::BattleRoyaleTraining || !needShowZoneWarning) return;
    // Copied on every call, so a changed timeBtwCheckZone takes effect at the next check.
    warnings_.spacing = timeBtwCheckZone;
    const auto warning = warnings_.Check(Engine::Time::time(), zoneCentre, targetCentre,
                                         static_cast<float>(Engine::Screen::width()),
                                         static_cast<float>(Engine::Screen::height()));
    if (!warning) return;
    // The count and the edge are recorded even when the edge has no tween assigned, so they tell
    // of warnings decided, not of animations seen.
    ++warningsPlayed_;
    lastEdge_ = warning->edge;
    if (auto* tween = TweenFor(warning->edge, warning->first)) {
        // Rewinding first makes a repeated warning play in full instead of continuing from where
        // the tween stopped.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// A second call stops a running sequence and starts over with the new result, so two sequences
// never compete for the banner and the reward window.
void BattleRoyaleUI::StartEndOfMatch(MatchResult result, int32_t winnerTeam, int32_t playersInTeams,
                                     const ScoreTable& scores) {
    if (endRoutine_.IsRunning()) StopCoroutine(endRoutine_);
    endRoutine_ = StartCoroutine(EndOfMatchRoutine(result, winnerTeam, playersInTeams, scores));
}

// The score table is taken by value because the coroutine suspends during the banner; a reference
// to the caller's table could be dead by the time OpenRewards reads it.
Engine::Routine BattleRoyaleUI::EndOfMatchRoutine(MatchResult result, int32_t winnerTeam, int32_t playersInTeams,
                                                  ScoreTable scores) {
    // Only a positive team number has winners to announce. With 0 or -1 the banner and its wait
    // are skipped and the rewards open straight away.
    if (winnerTeam > 0) {
        std::vector<std::string> names;
        if (const auto* registry = Match::InGameTargets::Instance()) {
            // Names are collected before the wait, from registry entries that are player entities
            // of the winning team; other kinds of target fail the cast and are passed over.
            for (const auto& [id, p] : registry->Players()) {
                auto* e = dynamic_cast<PlayerBaseEntity*>(p);
                if (e && e->CurrentTeam() == winnerTeam) names.push_back(e->Nickname());
            }
        }
        banner_ = WinnersBanner::Compose(names, Localisation::Localization::Get("key_0461"),
                                         Localisation::Localization::Get("key_0462"));
        if (auto* label = matchEndLabel.Get()) {
            label->SetText(*banner_);
            SetActive(label->gameObject(), true);
        }
        co_await Engine::WaitForSeconds{kBannerSeconds};
    }
    OpenRewards(result, playersInTeams, scores);
    endRoutine_ = {};
}

// Works out the place and opens the reward window through the link. Any standard exception on the
// way, from a missing score or from the link itself, is logged and ends in the lobby, so the
// player is not left in a finished match.
void BattleRoyaleUI::OpenRewards(MatchResult result, int32_t playersInTeams, const ScoreTable& scores) {
    try {
        int32_t place = 1;
        // A demo build in training takes place 1 without looking at the scores. Otherwise the
        // CommonScore amount is the place itself: an amount of 4 means fourth.
        if (!(Core::Defs::IsDemoBuild() &&
              Modes::GlobalGameModeInfo::CurrentGameMode() == GameMode::BattleRoyaleTraining)) {
            const auto row = scores.find(LocalPlayerId());
            if (row == scores.end()) throw std::runtime_error("no score entry for the local player");
            const auto cell = row->second.find(ScoreType::CommonScore);
            if (cell == row->second.end()) throw std::runtime_error("no CommonScore entry for the local player");
            place = cell->second.amount;
        }
        auto* root = InGameUI::Instance();
        if (!links.openRewardWindow) throw std::runtime_error("no reward window");
        links.openRewardWindow(root ? root->transform() : nullptr, result, place, playersInTeams);
        // Reached only when the link did not throw, so reward_ holds a value only for a window
        // that was really requested.
        reward_ = RewardWindow{result, place, playersInTeams};
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Error on getting battle rewards!:") + e.what(), this);
        if (auto* loader = Core::SceneLoader::Instance()) loader->ForceLoadLobby();
    }
}

void BattleRoyaleUI::ExitGame() {
    if (auto* loader = Core::SceneLoader::Instance()) loader->LoadLobby();
}

// Maps the method name stored with a button to a call. False tells the caller that the name is not
// handled here.
bool BattleRoyaleUI::InvokeClick(std::string_view method) {
    if (method == "ExitGame") {
        ExitGame();
        return true;
    }
    if (method == "HealUpMyPlayer") {
        HealUpMyPlayer();
        return true;
    }
    return false;
}

// Ties each name to its member. The strings are separate from the C++ identifiers, so renaming a
// member does not rename its key, and odd spellings such as oneabilitiyUI must match on the data
// side. The links are not listed; Awake fills them.
void BattleRoyaleUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BattleRoyaleUI>("BattleRoyaleUI")
        .Reference("commonInfoContainer", &BattleRoyaleUI::commonInfoContainer)
        .Reference("abilitiesUI", &BattleRoyaleUI::abilitiesUI)
        .Reference("oneabilitiyUI", &BattleRoyaleUI::oneabilitiyUI)
        .Reference("roundStartUI", &BattleRoyaleUI::roundStartUI)
        .Reference("playersAliveCountLabel", &BattleRoyaleUI::playersAliveCountLabel)
        .Reference("upInfoGrid", &BattleRoyaleUI::upInfoGrid)
        .Reference("teamsAliveCount", &BattleRoyaleUI::teamsAliveCount)
        .Reference("teamsAliveCountLabel", &BattleRoyaleUI::teamsAliveCountLabel)
        .Reference("matchEndLabel", &BattleRoyaleUI::matchEndLabel)
        .Reference("respawningTimerLabel", &BattleRoyaleUI::respawningTimerLabel)
        .Reference("localRespawnFinalPartText", &BattleRoyaleUI::localRespawnFinalPartText)
        .Reference("myKillsCountContainer", &BattleRoyaleUI::myKillsCountContainer)
        .Reference("myKillsCountLabel", &BattleRoyaleUI::myKillsCountLabel)
        .Reference("deadUIContainer", &BattleRoyaleUI::deadUIContainer)
        .Reference("exitGameButton", &BattleRoyaleUI::exitGameButton)
        .Reference("prepareToStartLabel", &BattleRoyaleUI::prepareToStartLabel)
        .Reference("_battleRoyaleSpectatorUiController", &BattleRoyaleUI::_battleRoyaleSpectatorUiController)
        .Reference("matchResultsUI", &BattleRoyaleUI::matchResultsUI)
        .Reference("pauseButton", &BattleRoyaleUI::pauseButton)
        .Field("needShowZoneWarning", &BattleRoyaleUI::needShowZoneWarning)
        .Field("timeBtwCheckZone", &BattleRoyaleUI::timeBtwCheckZone)
        .Reference("upWarningZone", &BattleRoyaleUI::upWarningZone)
        .Reference("upWarningZoneSecTween", &BattleRoyaleUI::upWarningZoneSecTween)
        .Reference("downWarningZone", &BattleRoyaleUI::downWarningZone)
        .Reference("downWarningZoneSecTween", &BattleRoyaleUI::downWarningZoneSecTween)
        .Reference("leftWarningZone", &BattleRoyaleUI::leftWarningZone)
        .Reference("leftWarningZoneSecTween", &BattleRoyaleUI::leftWarningZoneSecTween)
        .Reference("rightWarningZone", &BattleRoyaleUI::rightWarningZone)
        .Reference("rightWarningZoneSecTween", &BattleRoyaleUI::rightWarningZoneSecTween)
        .Reference("healMeButton", &BattleRoyaleUI::healMeButton);
}

}  // namespace Quillory::Hud
