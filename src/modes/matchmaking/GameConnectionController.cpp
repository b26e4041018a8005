/*
 * Drives the waiting screen of a match search: it starts the search, shows the panel with a rising
 * player count, and closes it again on error, lost connection or cancel. StartMatchmakingGame
 * starts FillRoutine, which counts up while it polls MatchFoundFlag; OnMatchFound sets that flag,
 * and OnMatchLoading stops the routine at the full count. The flag, the links and the search
 * events live in the world's Statics, shared through S(). Each way of ending a search raises
 * SearchEnded and stops the routine.
 */
#include "modes/matchmaking/GameConnectionController.h"

#include "core/scene/SceneLoader.h"
#include "platform/engine/GameObject.h"
#include "modes/slots/ModesNeighbours.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"

namespace Quillory {

using GameModesSelection::ModesNeighbours;
using GameModesSelection::SquadMemberStatusCode;
using Localisation::Localization;
using MatchmakingError = MatchmakingController::MatchmakingError;

GameConnectionController::Statics& GameConnectionController::S() {
    return Engine::World::Current().Statics<GameConnectionController>();
}

// Unlike S(), this can be asked without a current world and then gives null.
GameConnectionController* GameConnectionController::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<GameConnectionController>().instance.Get() : nullptr;
}

void GameConnectionController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameConnectionController>("GameConnectionController")
        .Reference("ui", &GameConnectionController::ui);
}

void GameConnectionController::Awake() {
    auto& s = S();
    s.instance = this;
    // OnMatchFound is added as a plain function and works through S() alone; the handlers below
    // capture this, so OnDestroy must remove them by their tokens.
    matchToken_ = MatchmakingController::OnMatchmakingEvent().Add(&GameConnectionController::OnMatchFound).Detach();
    errorToken_ = MatchmakingController::OnMatchmakingError().Add(
        [this](MatchmakingError kind, const std::string& code) { OnMatchmakingError(kind, code); }).Detach();
    if (s.links.connectionFailed) {
        // The event pointer is kept, so that OnDestroy removes the handler from the same event it
        // was added to.
        failedEvent_ = s.links.connectionFailed();
        if (failedEvent_) failedToken_ = failedEvent_->Add([this] { OnConnectionFailed(); }).Detach();
    }
    if (s.links.resumeMessageQueue) s.links.resumeMessageQueue();
}

void GameConnectionController::OnDestroy() {
    auto& s = S();
    // Leaves the entry alone if another controller has replaced this one.
    if (s.instance.Get() == this) s.instance.Reset();
    if (world() && world()->IsQuitting()) return;
    MatchmakingController::OnMatchmakingEvent().Remove(matchToken_);
    MatchmakingController::OnMatchmakingError().Remove(errorToken_);
    if (failedEvent_) failedEvent_->Remove(failedToken_);
    failedEvent_ = nullptr;
    // The loading handler exists only after a search has started, so the flag tells whether the
    // token is in use.
    if (loadingSubscribed_) Core::SceneLoader::RemoveMatchLoadingHandler(loadingToken_);
    loadingSubscribed_ = false;
}

// The panel component of the referenced object (a reference names an object's first behaviour).
IMatchmakingPanel* GameConnectionController::Panel() const {
    Engine::Behaviour* b = ui.Get();
    if (!b) return nullptr;
    // The referenced behaviour may be the panel itself; otherwise the panel is looked up among the
    // components of its object. The result can be null, which callers have to check.
    if (auto* p = dynamic_cast<IMatchmakingPanel*>(b)) return p;
    return b->gameObject()->GetComponent<IMatchmakingPanel>();
}

bool GameConnectionController::IsPanelShown() const {
    const auto* panel = Panel();
    return panel && panel->IsShown();
}

float GameConnectionController::Random01() const {
    const auto& l = S().links;
    // Without a random source the value is 0, which makes FillRoutine start from one shown player.
    return l.random01 ? l.random01() : 0.0f;
}

void GameConnectionController::StopFill() {
    if (fill_) StopCoroutine(fill_);
    // The handle is reset, so a second call finds nothing to stop.
    fill_ = Engine::RoutineHandle();
}

void GameConnectionController::StartMatchmakingGame() {
    auto& s = S();
    // Must be cleared before the search starts: a true left from the last match would make
    // FillRoutine skip its waiting loop and run straight up to the full count.
    s.MatchFoundFlag = false;
    s.SearchStarted.Raise();
    MatchmakingController::StartSearch();
    if (!MatchmakingController::IsSearching()) {
        // No search could start (no mode chosen): no panel that would wait for ever.
        s.SearchEnded.Raise();
        return;
    }
    if (auto* panel = Panel()) panel->Show();
    // A room that fills at once loads its match before the fill routine has read the mode's count:
    // the full count shown then is this mode's, not the previous search's or the default.
    MaxPlayers = SelectionMaxPlayers();
    StopFill();
    // A repeated start drops the earlier handler first, so only one loading handler is registered
    // at a time.
    if (loadingSubscribed_) Core::SceneLoader::RemoveMatchLoadingHandler(loadingToken_);
    loadingToken_ = Core::SceneLoader::AddMatchLoadingHandler([this] { OnMatchLoading(); });
    loadingSubscribed_ = true;
    fill_ = StartCoroutine(FillRoutine());
}

int32_t GameConnectionController::SelectionMaxPlayers() {
    const auto selection = ModesNeighbours::Current().Selection();
    const int32_t count = selection ? selection->PlayersCount : 0;
    // No selection, or a count below 1, falls back to 10 players.
    return count < 1 ? 10 : count;
}

Engine::Routine GameConnectionController::FillRoutine() {
    deadline_ = Engine::Time::time() + kStatusWaitSeconds;
    useServerWait_ = true;
    // Waits while both values are still -1; either one arriving ends the wait. At the deadline the
    // routine goes on with kDefaultBaseWait instead of the server's time.
    while (MatchmakingController::PlayerCount() == -1 && MatchmakingController::WaitTime() == -1) {
        if (Engine::Time::time() >= deadline_) {
            useServerWait_ = false;
            break;
        }
        co_await Engine::NextFrame{};
    }
    // Read again, because the selection may have changed during the wait.
    MaxPlayers = SelectionMaxPlayers();
    baseWait_ = useServerWait_ ? static_cast<float>(MatchmakingController::WaitTime()) : kDefaultBaseWait;
    const float v = Random01();
    // The thresholds add up: 0.30 shows 1 player, 0.70 shows 2 and 0.97 shows 3, so an even random
    // source gives shares of 55, 40 and 5 percent.
    shownCount_ = v < 0.55f ? 1 : (v < 0.95f ? 2 : 3);
    if (auto* panel = Panel()) {
        panel->SetMaxPlayerCount(MaxPlayers);
        panel->SetPlayerCount(shownCount_);
    }
    co_await Engine::WaitForSeconds(0.5f);
    while (!S().MatchFoundFlag) {
        // A base wait of 20 and a RandomK of 2 give 20 * 0.05 * 2 = 2 seconds per step. The shown
        // count is an animation and does not read the real one; once full, it stays there until a
        // match is found.
        co_await Engine::WaitForSeconds(baseWait_ * 0.05f * static_cast<float>(RandomK()));
        if (shownCount_ < MaxPlayers) ++shownCount_;
        if (auto* panel = Panel()) panel->SetPlayerCount(shownCount_);
    }
    // After the match is found the remaining places fill faster: the same numbers give 20 * 0.03 *
    // 2 = 1.2 seconds per step.
    while (shownCount_ < MaxPlayers) {
        ++shownCount_;
        co_await Engine::WaitForSeconds(baseWait_ * 0.03f * static_cast<float>(RandomK()));
        if (auto* panel = Panel()) panel->SetPlayerCount(shownCount_);
    }
    co_await Engine::WaitForSeconds(static_cast<float>(RandomK()) * 0.05f + 0.1f);
    // The routine clears its own handle at the end, so that StopFill does not try to stop a
    // finished routine.
    fill_ = Engine::RoutineHandle();
}

void GameConnectionController::OnMatchFound(const std::string& roomId, int32_t team, int32_t, const Engine::Json&) {
    auto& s = S();
    // The join is requested before the flag is set; FillRoutine sees the flag when its current
    // wait is over.
    if (s.links.joinNewGame) s.links.joinNewGame(roomId, team);
    s.MatchFoundFlag = true;
}

void GameConnectionController::OnMatchLoading() {
    // The routine is stopped first, or its next step could replace the full count with a lower
    // one. MaxPlayers was already set by StartMatchmakingGame.
    StopFill();
    shownCount_ = MaxPlayers;
    if (auto* panel = Panel()) panel->SetPlayerCount(MaxPlayers);
}

void GameConnectionController::OnMatchmakingError(MatchmakingError kind, const std::string& code) {
    auto* panel = Panel();
    // An error that arrives while no panel is shown is ignored, so it opens no dialog and raises
    // no SearchEnded.
    if (!panel || !panel->IsShown()) return;
    auto& l = S().links;
    Engine::Debug::LogError(Engine::Format("Matchmaking error: {0}", MatchmakingController::ErrorName(kind)));
    panel->Hide();
    if (l.resumeMessageQueue) l.resumeMessageQueue();
    // The dialog needs a lobby and a link to show it. Only server errors and timeouts have their
    // own text; other kinds show the title with an empty text.
    if (l.lobbyExists && l.lobbyExists() && l.showConfirmation) {
        std::string text;
        if (kind == MatchmakingError::ServerError) text = Localization::Format("key_0792", code);
        else if (kind == MatchmakingError::Timeout) text = Localization::Format("key_0791", code);
        l.showConfirmation(Localization::Get("key_0740"), text, "ok");
    }
    S().SearchEnded.Raise();
    StopFill();
}

// Runs whether or not the panel is shown, and opens no dialog, unlike OnMatchmakingError.
void GameConnectionController::OnConnectionFailed() {
    auto& l = S().links;
    if (l.resumeMessageQueue) l.resumeMessageQueue();
    if (auto* panel = Panel()) panel->Hide();
    Engine::Debug::LogError("[GameConnectionController.OnConnectionFailed] the realtime connection failed");
    S().SearchEnded.Raise();
    StopFill();
}

bool GameConnectionController::InvokeClick(std::string_view method) {
    if (method != "CancelStartGame") return false;
    CancelStartGame();
    return true;
}

// Undoes a search in steps, skipping each one whose link is unset. After the connection check
// below, the search is stopped before the realtime side is told to disconnect.
void GameConnectionController::CancelStartGame() {
    auto& l = S().links;
    // Once the realtime connection has started the match is being joined and cannot be cancelled.
    if (l.realtimeConnected && l.realtimeConnected()) return;
    if (l.hideMapName) l.hideMapName();
    MatchmakingController::Stop();
    if (l.disconnectRealtime) l.disconnectRealtime();
    if (auto* panel = Panel()) panel->Hide();
    if (l.resumeMessageQueue) l.resumeMessageQueue();
    auto& n = ModesNeighbours::Current();
    if (n.IsInSquad()) {
        // Only the squad's master sends the parameters without a mode; every member who cancels
        // sets their own status back to InLobby.
        if (n.IsSquadMaster() && n.sendSquadParamsWithoutMode) n.sendSquadParamsWithoutMode();
        n.SetMySquadStatus(static_cast<int32_t>(SquadMemberStatusCode::InLobby));
    }
    S().SearchEnded.Raise();
    StopFill();
}

}  // namespace Quillory
