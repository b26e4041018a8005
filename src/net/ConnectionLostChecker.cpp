/*
 * Polls the socket once per frame, records why a connection was lost and chooses between a quiet
 * sign-in and a session restart. Awake claims the per-world instance and subscribes to the
 * expired-session event, whose handler can set the reason while the socket is still open. On a
 * closed frame Update offers the loss to QuietAuthorization first and falls back to
 * CheckConnectionLost. The reason and both reporting flags live in the world's statics, so the
 * static accessors need no instance.
 */
#include "net/ConnectionLostChecker.h"

#include "net/QuietAuthorization.h"
#include "net/ServerEvents.h"
#include "net/SessionRestart.h"
#include "net/SignInNeighbours.h"
#include "net/SocketConnectionInfo.h"
#include "net/SocketDataUtils.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
ConnectionLostChecker::Statics& S() { return Engine::World::Current().Statics<ConnectionLostChecker>(); }
}  // namespace

ConnectionLostChecker* ConnectionLostChecker::Instance() { return S().instance.Get(); }
LossReason ConnectionLostChecker::Reason() { return S().reason; }
void ConnectionLostChecker::SetReason(LossReason reason) { S().reason = reason; }
bool ConnectionLostChecker::HasBeenOpen() { return S().hasBeenOpen; }
bool ConnectionLostChecker::ReportingEnabled() { return S().reportingEnabled; }
void ConnectionLostChecker::SetReportingEnabled(bool on) {
    S().reportingEnabled = on;
    S().hasBeenOpen = false;
}
bool ConnectionLostChecker::InMatch() { return SignInNeighbours::Current().InMatch(); }
bool ConnectionLostChecker::PoorMatchConnection() { return SignInNeighbours::Current().PoorMatchConnection(); }

bool ConnectionLostChecker::JustClosed() const { return SocketConnectionInfo::IsClosed() && !wasClosed_; }

void ConnectionLostChecker::Awake() {
    if (S().instance) {
        // Set before Destroy so that Update and OnDestroy return early here and leave the first
        // instance's state and subscription alone.
        duplicate_ = true;
        world()->Destroy(gameObject());
        return;
    }
    S().instance = this;
    S().reason = LossReason::None;
    world()->DontDestroyOnLoad(gameObject());
    expired_ = WebSocketCallback([](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
        int32_t reason = 0;
        // Another value, or no "reason" at all, changes nothing here; the next closed frame then
        // turns None into SimpleLoss.
        if (SocketDataUtils::TryGetValue(data, "reason", reason) && reason == 1)
            S().reason = LossReason::SameIDConnected;
    });
    WebSocketCallbacks::AddCallback(std::string(ServerEvents::ExpiredSession), expired_);
}

void ConnectionLostChecker::OnDestroy() {
    if (duplicate_) return;
    WebSocketCallbacks::RemoveCallback(std::string(ServerEvents::ExpiredSession), expired_);
    if (S().instance.Get() == this) S().instance = nullptr;
}

void ConnectionLostChecker::Update() {
    if (duplicate_) return;
    const bool open = SocketConnectionInfo::IsOpen();
    const bool closed = !open;
    auto& s = S();
    if (open && !wasOpen_) {
        s.hasBeenOpen = false;
        s.reportingEnabled = true;
        s.reason = LossReason::None;
    }
    if (open) s.hasBeenOpen = true;
    if (closed) {
        // Replaces None alone, so a SameIDConnected recorded before the socket closed survives.
        if (s.reason == LossReason::None) s.reason = LossReason::SimpleLoss;
        auto* quiet = QuietAuthorization::Instance();
        if (quiet && quiet->CanStart()) quiet->Start();
        else CheckConnectionLost();
    }
    // Stored last: CanStart, called above, asks JustClosed, which still needs the previous frame's
    // wasClosed_.
    wasOpen_ = open;
    wasClosed_ = closed;
}

void ConnectionLostChecker::CheckConnectionLost() {
    auto& s = S();
    auto& n = SignInNeighbours::Current();
    const bool sceneInitialized = n.signInSceneInitialized && n.signInSceneInitialized();
    // A socket that has not opened yet, as during start-up, does not count as a loss.
    if (!s.hasBeenOpen || !sceneInitialized || !s.reportingEnabled) return;
    const bool sameId = s.reason == LossReason::SameIDConnected;
    const bool busy = QuietAuthorization::IsBusy();
    // A same-id loss overrides the other conditions. Otherwise suppression, a running quiet
    // sign-in or a match on a good connection holds the restart back, and the test repeats on
    // later closed frames.
    if (sameId || (!suppressed_ && !busy && (!InMatch() || PoorMatchConnection()))) {
        suppressed_ = false;
        // Once per loss: reporting resumes when the socket has opened again.
        SetReportingEnabled(false);
        SessionRestart::Restart(true, false);
    }
}

void ConnectionLostChecker::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ConnectionLostChecker>("ConnectionLostChecker");
}

}  // namespace Quillory
