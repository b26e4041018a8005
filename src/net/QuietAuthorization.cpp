/*
 * Decides when a quiet sign-in may run, starts it and follows a success with a progress check.
 * ConnectionLostChecker calls CanStart and Start from its Update; the events of
 * AuthorizationManager then start or stop the FollowUp routine.
 */
#include "net/QuietAuthorization.h"

#include "net/AuthorizationManager.h"
#include "net/ConnectionLostChecker.h"
#include "net/SignInNeighbours.h"
#include "net/WebSocketManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

bool QuietAuthorization::IsBusy() {
    auto* auth = AuthorizationManager::InstanceOrNull();
    if (!auth) return false;
    return auth->State() == AuthorizationStates::QuietAuth ||
           auth->State() == AuthorizationStates::WaitQuietAuthResponse;
}

bool QuietAuthorization::CanStart() const {
    if (IsBusy()) return false;
    auto& n = SignInNeighbours::Current();
    if (!(n.signInSceneInitialized && n.signInSceneInitialized())) return false;
    if (n.signInControllerExists && n.signInControllerExists()) return false;
    if (ConnectionLostChecker::Reason() == LossReason::SameIDConnected) return false;
    // In a match on a good connection this holds on any closed frame, so a failed attempt can be
    // repeated. Elsewhere only the frame of the closing qualifies, which gives one attempt per
    // loss.
    if (n.InMatch() && !n.PoorMatchConnection()) return true;
    auto* checker = ConnectionLostChecker::Instance();
    return checker && checker->JustClosed();
}

void QuietAuthorization::Start() {
    auto& n = SignInNeighbours::Current();
    if (n.clearResentFlag) n.clearResentFlag();
    AuthorizationManager::Instance().StartQuiet();
}

void QuietAuthorization::SingletonAwake() {
    succeeded_ = AuthorizationManager::QuietAuthorizationSucceeded().Add([this] { StartFollowUp(); }).Detach();
    failed_ = AuthorizationManager::QuietAuthorizationFailed().Add([this] { StopFollowUp(); }).Detach();
    deauthorized_ = AuthorizationManager::Deauthorized().Add([this] { StopFollowUp(); }).Detach();
    subscribed_ = true;
}

void QuietAuthorization::OnDestroy() {
    // Without a SingletonAwake there are no tokens to remove.
    if (!subscribed_) return;
    AuthorizationManager::QuietAuthorizationSucceeded().Remove(succeeded_);
    AuthorizationManager::QuietAuthorizationFailed().Remove(failed_);
    AuthorizationManager::Deauthorized().Remove(deauthorized_);
    subscribed_ = false;
}

void QuietAuthorization::StartFollowUp() {
    // Ends an earlier follow-up first, so two never act on the same progress.
    StopFollowUp();
    followUp_ = StartCoroutine(FollowUp());
}

void QuietAuthorization::StopFollowUp() {
    if (followUp_) StopCoroutine(followUp_);
    followUp_ = Engine::RoutineHandle();
}

Engine::Routine QuietAuthorization::FollowUp() {
    auto& n = SignInNeighbours::Current();
    // Waits until the answers are known and the switch holds a value; a switch of 0 counts as a
    // value. An unset hook keeps the routine waiting.
    while (!(n.progressAnswersKnown && n.progressAnswersKnown() && n.progressSyncSwitch && n.progressSyncSwitch()))
        co_await Engine::NextFrame{};
    const std::string bound = n.progressDeviceId ? n.progressDeviceId() : std::string();
    // An empty id means no device is bound, so it is not treated as a foreign one.
    if (!bound.empty() && bound != n.DeviceUniqueId()) {
        // Another device holds the progress: the next sign-in goes over HTTP.
        AuthorizationManager::Instance().SetSocketUrl(std::string());
        if (auto* ws = WebSocketManager::Instance()) ws->Close();
    } else if (n.progressSyncSwitch().value_or(0) != 0) {
        if (n.setProgressSwitchFlag) n.setProgressSwitchFlag();
    } else {
        if (n.resendPendingCommands) n.resendPendingCommands();
        if (n.queueEmptyCommand) n.queueEmptyCommand();
    }
    followUp_ = Engine::RoutineHandle();
}

void QuietAuthorization::Register(Engine::ComponentRegistry& registry) {
    registry.Register<QuietAuthorization>("QuietAuthorization");
}

}  // namespace Quillory
