/*
 * Walks the player through sign-in: Start reads how far authorization has come, and once it is
 * complete Synchronization chooses between uploading local progress, pulling the server's slots
 * and resending cached commands. Except where the walk stops, these branches meet in
 * IdentityCheck, which leads through VersionGate to Complete and the lobby. The steps are
 * coroutines sharing one static state; several check it again after a wait and give up when
 * something else, such as TechnicalWorks, has moved it on. Failed steps end in TechnicalWorks or
 * ForcedVersionGate, neither of which continues the walk.
 */
#include "signin/AuthSceneController.h"

#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/AuthorizationManager.h"
#include "net/ConnectionLostChecker.h"
#include "net/FirstLaunchInfo.h"
#include "net/IdentitySwitch.h"
#include "net/InternetReachabilityProbe.h"
#include "net/OfflineModController.h"
#include "net/ServerNotifications.h"
#include "net/SessionRestart.h"
#include "net/SignInNeighbours.h"
#include "net/SocketTimedEvents.h"
#include "net/WebSocketManager.h"
#include "net/config/ConfigSystem.h"
#include "net/storage/PrefsStorage.h"
#include "net/versions/UpdatesChecker.h"
#include "net/versions/VersionBlocker.h"
#include "net/versions/VersionListCheck.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/slots/base/SelfClearedProgress.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progress/sync/ProgressSyncSwitch.h"
#include "signin/SignInAccountLinks.h"
#include "signin/SlotsInPlaceExchange.h"
#include "ui/LoadingUi.h"
#include "ui/choice/ProgressConflictResolver.h"
#include "ui/signin/AuthInterfaceController.h"
#include "ui/signin/NewVersionBanner.h"

namespace Quillory {

using UI::LoadingStage;
using UI::LoadingUi;

namespace {

// Polls once per frame and returns at once for an invalid task. It reports no outcome, so callers
// that depend on success must test IsCompletedSuccessfully themselves. The task is held by
// reference and has to outlive the wait; callers keep it as a local of their own coroutine.
template <class T>
Engine::Routine WaitTask(const Engine::Task<T>& task) {
    while (task.IsValid() && !task.IsCompleted()) co_await Engine::NextFrame{};
}

}  // namespace

AuthSceneController::Statics& AuthSceneController::S() {
    // The statics belong to the current world, so this needs one; OnDestroy tests for it before
    // calling here.
    return Engine::World::Current().Statics<AuthSceneController>();
}

void AuthSceneController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AuthSceneController>("AuthSceneController")
        .Reference("AuthInterface", &AuthSceneController::AuthInterface);
}

// The default is built on first use, so setting a null exchange simply brings it back on the next
// call.
ISignInSlotExchange& AuthSceneController::Exchange() {
    auto& s = S();
    if (!s.exchange) s.exchange = std::make_unique<SlotsInPlaceExchange>();
    return *s.exchange;
}

void AuthSceneController::SetExchange(std::unique_ptr<ISignInSlotExchange> exchange) {
    // The former exchange is destroyed here, so a reference obtained earlier from Exchange() must
    // not be used afterwards.
    S().exchange = std::move(exchange);
}

// ---- lifecycle ----

void AuthSceneController::Awake() {
    Engine::Debug::SetLogEnabled(true);
    auto& s = S();
    s.instance = this;
    // Raised before the reset and the subscriptions below, so a handler sees the new instance but
    // not yet a listening controller.
    if (s.SceneCreated.HasHandlers()) s.SceneCreated.Raise();
    if (SessionRestart::ResetSession()) ResetSession();
    ProgressSyncManager::Instance();
    ProgressSyncSwitch::EnsureInitialized();
    // A new scene means a new walk: the progress counts as not ready until Complete sets this
    // again.
    s.isProgressSynchronized = false;

    // The handlers capture this, so each token is kept for OnDestroy to remove; a handler left
    // behind would call into a destroyed controller.
    authorizedToken_ = AuthorizationManager::Authorized().Add([this] { OnAuthorized(); }).Detach();
    blockedToken_ = AuthorizationManager::AccountBlocked().Add([this] { OnAccountBlocked(); }).Detach();
    // Without offline mode the token stays 0, which OnDestroy reads as nothing to remove.
    if (OfflineModController::IsOfflineAvailable()) {
        offlineToken_ = UI::AuthInterfaceController::GoOfflineRequested().Add([this] { U_GoOffline(); }).Detach();
    }
    reconnectToken_ = UI::AuthInterfaceController::ReconnectRequested().Add([this] { U_Reconnect(); }).Detach();
    newPlayerToken_ = UI::AuthInterfaceController::StartAsNewPlayerRequested().Add([this] { U_StartAsNewPlayer(); }).Detach();
    supportToken_ = UI::AuthInterfaceController::CallSupportRequested().Add([this] { U_CallSupport(); }).Detach();
    emptiedToken_ = ProgressSyncManager::Instance().PendingCommandsEmptied.Add([this] { OnPendingCommandsEmptied(); }).Detach();
    versionListToken_ = VersionListCheck::Changed().Add([] { SessionRestart::Restart(true, true); }).Detach();
    timedOutToken_ = SocketTimedEvents::TimedOut().Add([this](const TimedEvent&) { OnTimedOut(); }).Detach();
    subscribed_ = true;
    s.wasCreated = true;
}

void AuthSceneController::OnDestroy() {
    // During shutdown the world may already be gone, and S() could not be reached then.
    auto* w = Engine::World::CurrentOrNull();
    if (!w) return;
    Engine::Debug::SetLogEnabled(false);
    auto& s = S();
    // Another controller may have registered itself in its Awake by now; its entry must stay.
    if (s.instance.Get() == this) s.instance = nullptr;
    // This routine was started on CoroutineRunner, not on this behaviour, so StopAllCoroutines
    // below would not reach it.
    if (s.syncRoutine) Core::CoroutineRunner::StopAndClear(s.syncRoutine);
    StopAllCoroutines();
    // Still false if Awake never got as far as subscribing, in which case there are no tokens to
    // remove.
    if (!subscribed_) return;
    subscribed_ = false;
    AuthorizationManager::Authorized().Remove(authorizedToken_);
    AuthorizationManager::AccountBlocked().Remove(blockedToken_);
    if (offlineToken_) UI::AuthInterfaceController::GoOfflineRequested().Remove(offlineToken_);
    UI::AuthInterfaceController::ReconnectRequested().Remove(reconnectToken_);
    UI::AuthInterfaceController::StartAsNewPlayerRequested().Remove(newPlayerToken_);
    UI::AuthInterfaceController::CallSupportRequested().Remove(supportToken_);
    ProgressSyncManager::Instance().PendingCommandsEmptied.Remove(emptiedToken_);
    VersionListCheck::Changed().Remove(versionListToken_);
    SocketTimedEvents::TimedOut().Remove(timedOutToken_);
}

void AuthSceneController::Start() {
    if (Core::Defs::IsVerboseLogging && S().showLogWindow) S().showLogWindow();
    auto* socket = WebSocketManager::Instance();
    // Losses are reported only if a socket is already open at this point; a missing socket counts
    // as closed.
    ConnectionLostChecker::SetReportingEnabled(socket && socket->IsOpen());
    StopAllCoroutines();
    auto& auth = AuthorizationManager::Instance();
    using A = AuthorizationStates;
    // The three in-flight authorization states fold into Authorizing, and whatever is not listed
    // starts as Initial.
    switch (auth.State()) {
        case A::Authorized: SetState(AuthSceneState::Authorized); break;
        case A::AuthorizingWithHttp:
        case A::AuthorizingWithSessionKey:
        case A::WaitSocketAuthReponse: SetState(AuthSceneState::Authorizing); break;
        default: SetState(AuthSceneState::Initial); break;
    }
    // The order matters: a demo build skips authorization altogether, and a blocked account is
    // handled before an authorized state could start the walk.
    if (Core::Defs::IsDemoBuild()) {
        ResetSession();
        StartCoroutine(IdentityCheck());
    } else if (auth.IsAccountBlocked()) {
        OnAccountBlocked();
    } else if (S().state == AuthSceneState::Authorized) {
        // Authorization finished before this scene subscribed, so the walk is started by hand
        // instead of by the event.
        OnAuthorized();
    } else if (S().state == AuthSceneState::Authorizing) {
        // An attempt is already running, so only the connectivity probe is added; BeginAuthorizing
        // would restart the attempt.
        networkCheck_ = StartCoroutine(NetworkCheck());
    } else if (SessionRestart::AuthorizeOnStart()) {
        BeginAuthorizing();
    } else {
        InitialWithoutAuthorizeOnStart();
    }
}

void AuthSceneController::Update() {
    // The state test makes this fire once; without it the session would be reset on every frame
    // while the notice stays critical.
    if (ServerNotifications::Instance().IsCritical() && S().state != AuthSceneState::TechnicalWorks) {
        TechnicalWorks();
        return;
    }
    auto& auth = AuthorizationManager::Instance();
    auto* socket = WebSocketManager::Instance();
    using A = AuthorizationStates;
    // The stage is derived afresh each frame in the order of the connection: HTTP, opening the
    // socket, authorizing over it. The middle case is a socket that has an address but is neither
    // open nor closed. If none applies, the stage set by the routines stays.
    if (auth.State() == A::AuthorizingWithHttp) {
        SetStage(LoadingStage::AuthorizeHttp);
    } else if (socket && socket->Manager() && !socket->IsOpen() && socket->HasUrl() && !socket->IsClosed()) {
        SetStage(LoadingStage::OpenSocket);
    } else if (auth.State() == A::AuthorizingWithSessionKey || auth.State() == A::WaitSocketAuthReponse) {
        SetStage(LoadingStage::AuthorizeSocket);
    }
}

void AuthSceneController::OnApplicationPause(bool paused) {
    // VersionGate offers the optional update only while this flag is set.
    if (!paused) UI::NewVersionBanner::WasResumed() = true;
}

// ---- helpers ----

void AuthSceneController::SetState(AuthSceneState state) {
    auto& s = S();
    // Stored before the event is raised, so handlers that read State() see the new value. Every
    // panel is hidden here, so a caller that wants one visible must show it after this call; the
    // event is raised even when the state is unchanged.
    s.state = state;
    if (auto* ui = AuthInterface.Get()) ui->HideAll();
    if (s.StateChanged.HasHandlers()) s.StateChanged.Raise(state);
}

// Also brings the loading screen back after a HideLoading, for example once the player has
// answered a choice window.
void AuthSceneController::SetStage(LoadingStage stage) {
    if (auto* loading = LoadingUi::Instance()) loading->SetStage(stage);
    ShowLoading();
}

void AuthSceneController::ShowLoading() {
    if (auto* loading = LoadingUi::Instance()) loading->gameObject()->SetActive(true);
}

void AuthSceneController::HideLoading() {
    if (auto* loading = LoadingUi::Instance()) loading->gameObject()->SetActive(false);
}

// An action for a window that may outlive the scene: it runs only while this controller exists.
std::function<void()> AuthSceneController::Alive(std::function<void(AuthSceneController&)> action) {
    // The controller is handed to the action as an argument, so actions should use that and not
    // capture this, which would defeat the check.
    return [self = Engine::Ref<AuthSceneController>(this), action = std::move(action)] {
        if (auto* c = self.Get()) action(*c);
    };
}

Engine::Transform* AuthSceneController::BannerPoint() const {
    auto* ui = AuthInterface.Get();
    // Null when the interface is missing; callers pass it on to the banner and choice windows as
    // it is.
    return ui ? ui->UpdateBannerPoint.Get() : nullptr;
}

void AuthSceneController::ResetSession() {
    auto& auth = AuthorizationManager::Instance();
    auth.Pause();
    auth.SetSocketUrl("");
    if (auto* socket = WebSocketManager::Instance()) socket->Close();
    // A stored 2 or more also wipes the id and secret; 0, 1 or a missing key, which reads as 0,
    // keeps them.
    if (PrefsStorage::Instance().GetInt32OrDefault(AuthorizationManager::kGiftsKey, 0) > 1) {
        auth.SetUniqueId("");
        auth.SetSecret("");
    }
}

// ---- sign-in ----

void AuthSceneController::OnAuthorized() {
    auto& s = S();
    // Authorization can complete more than once; the earlier run is stopped so that two copies of
    // Synchronization do not wait side by side.
    if (s.syncRoutine) Core::CoroutineRunner::StopAndClear(s.syncRoutine);
    s.syncRoutine = Core::CoroutineRunner::Start(Synchronization());
}

void AuthSceneController::OnAccountBlocked() {
    // Comes first because SetState hides every panel, including the one shown next.
    SetState(AuthSceneState::Easy);
    if (auto* ui = AuthInterface.Get()) ui->ShowAccountBlocked();
    HideLoading();
}

// Runs beside the authorization attempt and stays silent if the probe succeeds. On failure it
// abandons the attempt and, after kNoNetworkDelay, shows the network problem.
Engine::Routine AuthSceneController::NetworkCheck() {
    probe_ = std::make_unique<InternetReachabilityProbe>(S().probeUrl.empty() ? InternetReachabilityProbe::Url
                                                                              : S().probeUrl);
    probe_->Run();
    while (!probe_->IsDone()) co_await Engine::NextFrame{};
    if (probe_->Success()) co_return;
    // Reporting goes off before ResetSession closes the socket, so this deliberate close is not
    // reported as a lost connection.
    ConnectionLostChecker::SetReportingEnabled(false);
    ResetSession();
    // Real time, so the 1.5 seconds pass even if the game's time scale is zero.
    co_await Engine::WaitForSecondsRealtime(kNoNetworkDelay);
    if (auto* ui = AuthInterface.Get()) ui->ShowProblem(UI::AuthInterfaceController::ProblemKind::NoNetworkConnection);
    HideLoading();
}

void AuthSceneController::BeginAuthorizing() {
    SetState(AuthSceneState::Authorizing);
    AuthorizationManager::Instance().Restart();
    // An older check left running could fail later and reset the session that was just restarted.
    if (networkCheck_) StopCoroutine(networkCheck_);
    networkCheck_ = StartCoroutine(NetworkCheck());
}

// Reached from Start when nothing is in flight and no automatic sign-in is wanted. A timeout or a
// login with the same id elsewhere is shown to the player first; otherwise authorization begins
// anyway.
void AuthSceneController::InitialWithoutAuthorizeOnStart() {
    auto& s = S();
    if (s.socketTimedOut) {
        if (auto* ui = AuthInterface.Get()) ui->ShowProblem(UI::AuthInterfaceController::ProblemKind::NoSocketConnection);
        HideLoading();
        // The flag is static and outlives the scene, so it is cleared once shown; otherwise every
        // later start would report the same timeout.
        s.socketTimedOut = false;
    } else if (ConnectionLostChecker::Reason() == LossReason::SameIDConnected) {
        if (auto* ui = AuthInterface.Get()) ui->ShowReconnect();
        HideLoading();
    } else {
        BeginAuthorizing();
    }
}

void AuthSceneController::OnTimedOut() {
    ResetSession();
    // Nothing is shown now: InitialWithoutAuthorizeOnStart reads the flag on a later Start.
    S().socketTimedOut = true;
}

// Serves both the critical server notice and the failed steps of the walk. The new state also
// makes routines that test their own state after a wait stop there. The problem panel has to
// follow SetState, which hides all panels.
void AuthSceneController::TechnicalWorks() {
    SetState(AuthSceneState::TechnicalWorks);
    HideLoading();
    if (auto* ui = AuthInterface.Get()) ui->ShowProblem(UI::AuthInterfaceController::ProblemKind::ServerMaintenance);
    ConnectionLostChecker::SetReportingEnabled(false);
    ResetSession();
}

// ---- buttons ----

void AuthSceneController::U_Reconnect() {
    // A blocked version gets the banner instead of a new attempt.
    if (VersionBlocker::IsBlocked()) {
        HideLoading();
        UI::NewVersionBanner::Show(BannerPoint());
        return;
    }
    BeginAuthorizing();
}

void AuthSceneController::U_GoOffline() {
    if (VersionBlocker::IsBlocked()) {
        UI::NewVersionBanner::Show(BannerPoint());
        return;
    }
    // There is no offline lobby to go to, so the offline flag stays as it is.
    Engine::Debug::LogError("Offline mode is not supported");
}

void AuthSceneController::U_StartAsNewPlayer() {
    if (auto* loader = Core::SceneLoader::Instance()) loader->LoadAfterBanScene();
}

void AuthSceneController::U_CallSupport() { Engine::Debug::LogError("Send email in support is not supported"); }

// ---- progress synchronisation ----

Engine::Routine AuthSceneController::Synchronization() {
    SetStage(LoadingStage::PullConfigs);
    while (!ConfigSystem::Instance().IsReceived()) co_await Engine::NextFrame{};
    SetStage(LoadingStage::ProgressStatus);
    while (!ProgressSyncSwitch::Answered()) co_await Engine::NextFrame{};
    // An answer without "enabled" counts as any other value: the cached commands.
    const int32_t enabled = ProgressSyncSwitch::Status().value_or(-1);
    if (enabled == 2) {
        StartCoroutine(DeviceCheck());
    } else if (enabled == 0) {
        // With 0 nothing is pulled from the server, so a first launch or a player who cleared
        // their own progress stops here instead of going on without it.
        if (FirstLaunchInfo::IsFirstLaunch() || SelfClearedProgress::Contains(MyPlayerInfo::PlayerId())) {
            TechnicalWorks();
        } else {
            StartCoroutine(IdentityCheck());
        }
    } else {
        StartCoroutine(CachedCommands());
    }
}

// Decides whose progress wins. If the last command came from another device the player chooses;
// otherwise local progress is uploaded, unless this install has not been launched yet or the
// player cleared it, when the server's slots are pulled.
Engine::Routine AuthSceneController::DeviceCheck() {
    SetStage(LoadingStage::DeviceOfLastIndex);
    auto& sync = ProgressSyncManager::Instance();
    while (!sync.LastCommandAnswered()) co_await Engine::NextFrame{};
    // A missing device id becomes an empty string and is treated like this device, so no choice is
    // offered.
    const std::string device = sync.LastCommandDeviceId().value_or(std::string());
    if (!device.empty() && device != SignInNeighbours::Current().DeviceUniqueId()) {
        ChooseProgressOfOtherDevice();
    } else if (FirstLaunchInfo::NotLaunchedYet() || SelfClearedProgress::Contains(MyPlayerInfo::PlayerId())) {
        SlotSynchronization();
    } else {
        StartCoroutine(UploadLocalProgress());
    }
}

Engine::Routine AuthSceneController::CachedCommands() {
    SetState(AuthSceneState::SendCachedCommands);
    SetStage(LoadingStage::CachedCommands);
    auto& sync = ProgressSyncManager::Instance();
    while (!sync.LastCommandAnswered()) co_await Engine::NextFrame{};
    // The state may have changed during the wait, for instance through TechnicalWorks in Update;
    // then nothing is resent.
    if (S().state != AuthSceneState::SendCachedCommands) {
        ProgressSyncManager::SetReplaceDone(true);
        co_return;
    }
    sync.ResendAfterLastConfirmed();
    // Nothing left to confirm: no emptied event will come.
    if (S().state == AuthSceneState::SendCachedCommands && sync.PendingCommands().empty()) SlotSynchronization();
}

void AuthSceneController::OnPendingCommandsEmptied() {
    // The event can come at other times too. SlotSynchronization changes the state at once, so a
    // second event does not start it again.
    if (S().state == AuthSceneState::SendCachedCommands) SlotSynchronization();
}

void AuthSceneController::SlotSynchronization() {
    // Set before the routine starts, since the routine stops after a wait if it finds any other
    // state.
    SetState(AuthSceneState::SynchronizeProgress);
    StartCoroutine(SlotSynchronizationRoutine());
}

// Asks which slots the server holds, then loads exactly those. Success leads to SlotCreation; a
// failure ends in the version banner or TechnicalWorks.
Engine::Routine AuthSceneController::SlotSynchronizationRoutine() {
    SetStage(LoadingStage::PullSlotsBeforeSync);
    auto names = Exchange().RequestSlotNames(MyPlayerInfo::PlayerId());
    co_await WaitTask(names);
    if (S().state != AuthSceneState::SynchronizeProgress) co_return;
    if (!names.IsCompletedSuccessfully()) {
        Engine::Debug::LogError("[AuthSceneController] the server's slot names did not arrive");
        TechnicalWorks();
        co_return;
    }
    SetStage(LoadingStage::ProgressSync);
    // Kept for SlotCreation, which then needs no second request for the same names.
    S().keptSlotNames = names.Result();
    auto load = Exchange().LoadSlots(names.Result());
    co_await WaitTask(load);
    if (S().state != AuthSceneState::SynchronizeProgress) co_return;
    // A cancelled or faulted task becomes a result that is not loaded, with code -1, so the code
    // below has one kind of failure to handle.
    const SlotLoadResult result = load.IsCompletedSuccessfully() ? load.Result() : SlotLoadResult{false, {}, -1};
    if (result.loaded) {
        StartCoroutine(SlotCreation());
        co_return;
    }
    // Dropped on failure so that a later walk does not build on this list.
    S().keptSlotNames.reset();
    // The server's progress is newer than this app can read, so only an update helps.
    if (result.reason == SlotLoadFailReason::ServerVersionIsGreater) {
        ForcedVersionGate();
    } else {
        TechnicalWorks();
    }
}

// Creates on the server the registered slots it does not yet hold. It uses the names left by
// SlotSynchronizationRoutine if there are any and requests them otherwise.
Engine::Routine AuthSceneController::SlotCreation() {
    auto& s = S();
    std::set<std::string> names;
    if (!s.keptSlotNames) {
        SetStage(LoadingStage::PullSlotsBeforeCreate);
        auto request = Exchange().RequestSlotNames(MyPlayerInfo::PlayerId());
        co_await WaitTask(request);
        if (!request.IsCompletedSuccessfully()) {
            TechnicalWorks();
            co_return;
        }
        names = request.Result();
    } else {
        names = std::move(*s.keptSlotNames);
        // Moving out of an optional leaves it engaged. Without the reset, the next call could take
        // the moved-from set for a real list and treat slots the server holds as missing.
        s.keptSlotNames.reset();
    }
    // The server's names are decimal strings, so ids are converted before comparing. With
    // registered ids 1, 2 and 3 and names "1" and "3", only 2 is missing.
    std::set<int32_t> missing;
    for (const auto& slot : ProgressSlotRegistry::Slots()) {
        const int32_t id = static_cast<int32_t>(slot->SlotId());
        if (!names.count(std::to_string(id))) missing.insert(id);
    }
    if (missing.empty()) {
        StartCoroutine(IdentityCheck());
        co_return;
    }
    SetStage(LoadingStage::CreateSlots);
    auto created = Exchange().CreateSlots(missing);
    co_await WaitTask(created);
    // A failed task counts as -1 and so falls to the last branch; 0 goes on and 1504 asks for a
    // newer app.
    const int32_t code = created.IsCompletedSuccessfully() ? created.Result() : -1;
    if (code == 0) {
        StartCoroutine(IdentityCheck());
    } else if (code == kErrorServerNeedsNewerApp) {
        ForcedVersionGate();
    } else {
        Engine::Debug::LogError("[AuthSceneController] create_slots answered " + std::to_string(code));
        TechnicalWorks();
    }
}

// Settles which account to go on with. The cases are tried in order and at most one window opens:
// a bound account found on first launch, a platform account that differs from the bound social
// one, then any other conflict the resolver reports. Without a conflict it goes straight to
// VersionGate.
Engine::Routine AuthSceneController::IdentityCheck() {
    SetState(AuthSceneState::ChooseId);
    const auto& links = SignInAccountLinks::Current();
    const std::string own = MyPlayerInfo::PlayerId();
    const std::string bound = links.BoundPlayerId();
    const std::string social = links.BoundSocialId();
    if (FirstLaunchInfo::IsFirstLaunch() && !bound.empty() && bound != own && social.empty()) {
        // The bound account replaces this one only when the player picks it.
        HideLoading();
        // Copied, because the callbacks run after this coroutine has ended.
        const std::string hash = links.BoundHash();
        ProgressConflictResolver::StartChoice(
            own, bound, Alive([](AuthSceneController& c) { c.VersionGate(); }),
            Alive([own, bound, hash](AuthSceneController& c) {
                c.SetStage(LoadingStage::RestartWithGameCenterId);
                // The message about the abandoned id is handed to the socket before the
                // credentials change; the switch follows kSwitchDelay, one second, later.
                if (auto* socket = WebSocketManager::Instance()) {
                    socket->Send("mark_id_unused", std::make_shared<Engine::Json>(Engine::Json{{"player_id", own}}));
                }
                c.StartCoroutine(c.SwitchToBoundAccount(bound, hash, kSwitchDelay));
            }),
            ProgressChoise::All, BannerPoint());
        co_return;
    }
    const std::string platform = links.PlatformSocialId();
    // Applies only when both social ids are known, they differ and no player id is bound.
    if (!social.empty() && !platform.empty() && platform != social && bound.empty()) {
        StartCoroutine(StartNewGameChoice());
        co_return;
    }
    if (ProgressConflictResolver::NeedsChoice()) {
        HideLoading();
        const std::string hash = links.BoundHash();
        // The second callback is not wrapped in Alive: it touches only AuthorizationManager and
        // its own copies, so it works even after this controller is gone.
        ProgressConflictResolver::StartChoice(
            own, bound, Alive([](AuthSceneController& c) { c.VersionGate(); }),
            [bound, hash] { AuthorizationManager::Instance().SetCredentials(bound, hash); }, ProgressChoise::All,
            BannerPoint());
        co_return;
    }
    VersionGate();
}

// The strings are taken by value so that the coroutine owns them through the delay; references
// could dangle by then.
Engine::Routine AuthSceneController::SwitchToBoundAccount(std::string id, std::string hash, float delay) {
    co_await Engine::WaitForSecondsRealtime(delay);
    AuthorizationManager::Instance().SetCredentials(id, hash);
}

Engine::Routine AuthSceneController::StartNewGameChoice() {
    const auto& links = SignInAccountLinks::Current();
    // Without a handler nobody can be asked, so the walk keeps the current account.
    if (!links.startNewGame) {
        VersionGate();
        co_return;
    }
    auto answer = links.startNewGame(BannerPoint());
    co_await WaitTask(answer);
    // A failed or cancelled question counts as Stay.
    if (!answer.IsCompletedSuccessfully() || answer.Result() == SignInAccountLinks::NewGameAnswer::Stay) {
        VersionGate();
        co_return;
    }
    // The walk ends here on purpose: the switch is requested and the connection dropped, and
    // VersionGate is not reached for the old account.
    IdentitySwitch::Request();
    AuthorizationManager::Instance().SetSocketUrl("");
    if (auto* socket = WebSocketManager::Instance()) socket->Close();
}

void AuthSceneController::ChooseProgressOfOtherDevice() {
    SetState(AuthSceneState::ChooseProgress);
    HideLoading();
    const std::string own = MyPlayerInfo::PlayerId();
    // Both ids are the player's own because the choice is between two progresses of one account.
    // The first callback uploads the local one, the second pulls the server's.
    ProgressConflictResolver::StartChoice(
        own, own, Alive([](AuthSceneController& c) { c.StartCoroutine(c.UploadLocalProgress()); }),
        Alive([](AuthSceneController& c) { c.SlotSynchronization(); }),
        ProgressChoise::Game, BannerPoint());
}

Engine::Routine AuthSceneController::UploadLocalProgress() {
    SetState(AuthSceneState::SendProgress);
    SetStage(LoadingStage::ReplaceProgress);
    auto upload = Exchange().ReplaceProgress();
    co_await WaitTask(upload);
    // If another step took over during the upload, the walk is not resumed from here.
    if (S().state == AuthSceneState::SendProgress) StartCoroutine(IdentityCheck());
}

// ---- version gate and completion ----

void AuthSceneController::ForcedVersionGate() {
    SetState(AuthSceneState::CheckAppVersion);
    UI::NewVersionBanner::SetIsForced(true);
    UI::NewVersionBanner::Show(BannerPoint());
    HideLoading();
}

// The last stop before Complete. A blocked version stops the walk for good, an optional update
// only interrupts it, and otherwise the lobby is loaded.
void AuthSceneController::VersionGate() {
    if (auto* loading = LoadingUi::Instance()) loading->SetPercent(100);
    ShowLoading();
    SetState(AuthSceneState::CheckAppVersion);
    if (VersionBlocker::IsBlocked()) {
        UI::NewVersionBanner::SetIsForced(true);
        UI::NewVersionBanner::Show(BannerPoint());
        HideLoading();
        return;
    }
    if (UI::NewVersionBanner::WasResumed() && UpdatesChecker::IsUpdateAvailable() &&
        UI::NewVersionBanner::CanShowOptional()) {
        UI::NewVersionBanner::IsOptionalShowing() = true;
        // The callback enters VersionGate again, so the block is checked once more before
        // Complete. At least one of the three conditions above must be false by then, or the
        // banner appears again.
        UI::NewVersionBanner::Show(BannerPoint(), Alive([](AuthSceneController& c) { c.VersionGate(); }));
        HideLoading();
        return;
    }
    Complete();
}

void AuthSceneController::Complete() {
    auto& s = S();
    // A demo build reaches this point without any slot exchange, so on first launch its slots are
    // prepared and saved here.
    if (Core::Defs::IsDemoBuild() && FirstLaunchInfo::NotLaunchedYet()) ProgressSlotRegistry::PrepareAndSaveAll();
    SetState(AuthSceneState::FullySynchronized);
    Core::Defs::SetIsOfflineMode(false);
    // Set before the event, so handlers that ask IsProgressSynchronized get true.
    s.isProgressSynchronized = true;
    auto& sync = ProgressSyncManager::Instance();
    // The handlers run between BeginChanges and EndChanges, which groups the changes they make
    // under AfterProgressSync.
    sync.BeginChanges(ProgressOperation::AfterProgressSync);
    if (s.ProgressSynchronized.HasHandlers()) s.ProgressSynchronized.Raise();
    sync.EndChanges();
    // Commands held while the progress was not ready go out now, before the flushing empty command.
    sync.FlushHeldCommands();
    sync.SendEmptyCommand();

    SetState(AuthSceneState::Empty);
    // Marked only now, since DeviceCheck, IdentityCheck and the demo preparation above still
    // depend on the launch state.
    FirstLaunchInfo::MarkLaunched();
    if (auto* loader = Core::SceneLoader::Instance()) {
        if (Core::Defs::IsDemoBuild()) loader->LoadLobbyQueued();
        else loader->LoadLobby();
    }
    // Handed to CoroutineRunner with lambdas that capture nothing, because loading the lobby can
    // destroy this controller. The loading screen stays until the loader is idle; a missing loader
    // counts as idle.
    Core::CoroutineRunner::RunWhen(
        [] {
            auto* loader = Core::SceneLoader::Instance();
            return !loader || loader->IsIdle();
        },
        [] {
            if (auto* loading = LoadingUi::Instance()) loading->gameObject()->SetActive(false);
        });
}

}  // namespace Quillory
