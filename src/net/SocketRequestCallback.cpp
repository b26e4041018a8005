/*
 * Keeps one request going over the socket until a reply settles it. Send registers a reply handler
 * and listeners for lost authorization, account change and time-outs, then emits at once or waits
 * for authorization. Replies and time-outs are matched to the latest send by requestId_, where -1
 * means that none is outstanding. A time-out emits again at once, an error reply may do so after a
 * delay, and Stop undoes the subscriptions. Several handlers hold a shared pointer to the object,
 * so it must be owned by a shared_ptr, which Create ensures.
 */
#include "net/SocketRequestCallback.h"

#include <algorithm>

#include "net/AuthorizationState.h"
#include "net/SocketDataUtils.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "platform/engine/World.h"

namespace Quillory {

std::shared_ptr<SocketRequestCallback> SocketRequestCallback::Create(std::string eventName, SocketPayload payload) {
    return std::shared_ptr<SocketRequestCallback>(new SocketRequestCallback(std::move(eventName), std::move(payload)));
}

// The default time-out is read once here, so a later SetDefaultTimeout does not reach a request
// already built.
SocketRequestCallback::SocketRequestCallback(std::string eventName, SocketPayload payload)
    : eventName_(std::move(eventName)),
      payload_(payload ? std::move(payload) : std::make_shared<Engine::Json>(Engine::Json::object())),
      timeout_(SocketTimedEvents::DefaultTimeout()) {}

void SocketRequestCallback::Send() {
    // Drops what an earlier Send left behind, so calling Send twice does not double the
    // subscriptions.
    Stop();
    active_ = true;
    auto self = shared_from_this();
    auto& auth = AuthorizationState::Current();
    replyCallback_ = WebSocketCallback(
        [self](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) { self->OnReply(data); });
    WebSocketCallbacks::AddCallback(eventName_, replyCallback_);
    deauthorizedToken_ = auth.Deauthorized.Add([self] {
        // Forgetting the id first makes a late reply or time-out of the earlier send fail the
        // match.
        self->requestId_ = -1;
        self->SendWhenAuthorized();
    }).Detach();
    accountToken_ = auth.AccountChanged.Add([self] { self->Stop(); }).Detach();
    timedOutToken_ = SocketTimedEvents::TimedOut().Add([self](const TimedEvent& e) { self->OnTimedOut(e); }).Detach();
    SendWhenAuthorized();
}

void SocketRequestCallback::SendWhenAuthorized() {
    auto& auth = AuthorizationState::Current();
    // Losing authorization again while still waiting replaces the waiting subscription, so one
    // authorization leads to one emit.
    if (authorizedToken_) {
        auth.Authorized.Remove(authorizedToken_);
        authorizedToken_ = 0;
    }
    if (auth.IsAuthorized()) {
        Emit();
        return;
    }
    std::weak_ptr<SocketRequestCallback> weak = shared_from_this();
    authorizedToken_ = auth.Authorized.Add([weak] {
        auto self = weak.lock();
        if (!self) return;
        AuthorizationState::Current().Authorized.Remove(self->authorizedToken_);
        self->authorizedToken_ = 0;
        self->Emit();
    }).Detach();
}

void SocketRequestCallback::Emit() {
    if (!active_) return;
    WebSocketManager* m = WebSocketManager::Instance();
    requestId_ = m ? m->SendWithTimeout(eventName_, payload_, timeout_) : -1;
}

void SocketRequestCallback::OnReply(const Engine::Json* data) {
    int32_t id = 0;
    // The handler is registered by event name and also sees replies to other requests of that
    // name, hence the id check.
    if (!SocketDataUtils::TryGetValue(data, "req_id", id) || id != requestId_ || requestId_ < 0) return;
    int32_t errorCode = 0;
    // Any readable err_code counts as an error, 0 included. With resendOnError_ off, such a reply
    // ends the request just as a good one does.
    if (SocketDataUtils::TryGetValue(data, "err_code", errorCode) && resendOnError_) {
        // Backed off, so a server that keeps refusing is not flooded.
        requestId_ = -1;
        ResendLater();
        return;
    }
    Stop();
}

void SocketRequestCallback::OnTimedOut(const TimedEvent& e) {
    if (e.RequestId != requestId_ || requestId_ < 0) return;
    backoff_ = kFirstBackoff;
    Emit();
}

void SocketRequestCallback::ResendLater() {
    const float delay = backoff_;
    // With the present constants, successive error replies wait 1, 2, 4, 8, 16, then 30 seconds
    // each, until a time-out resets the delay.
    backoff_ = std::min(backoff_ * 2.0f, kMaxBackoff);
    auto& routines = Engine::World::Current().Routines();
    if (resend_) routines.Stop(resend_);
    resend_ = routines.Start(Delayed(weak_from_this(), delay), nullptr);
}

Engine::Routine SocketRequestCallback::Delayed(std::weak_ptr<SocketRequestCallback> self, float seconds) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    if (auto s = self.lock()) {
        // The wait is over, so the handle is cleared before a later Stop or ResendLater can act on
        // it.
        s->resend_ = Engine::RoutineHandle();
        s->Emit();
    }
}

void SocketRequestCallback::Stop() {
    // The subscriptions hold this object; keep it alive to the end of the call.
    auto keep = shared_from_this();
    active_ = false;
    Engine::World* world = Engine::World::CurrentOrNull();
    if (!world) return;
    auto& auth = AuthorizationState::Current();
    if (replyCallback_) WebSocketCallbacks::RemoveCallback(eventName_, replyCallback_);
    replyCallback_ = WebSocketCallback();
    if (deauthorizedToken_) auth.Deauthorized.Remove(deauthorizedToken_);
    if (accountToken_) auth.AccountChanged.Remove(accountToken_);
    if (authorizedToken_) auth.Authorized.Remove(authorizedToken_);
    if (timedOutToken_) SocketTimedEvents::TimedOut().Remove(timedOutToken_);
    deauthorizedToken_ = accountToken_ = authorizedToken_ = timedOutToken_ = 0;
    if (resend_) world->Routines().Stop(resend_);
    resend_ = Engine::RoutineHandle();
}

}  // namespace Quillory
