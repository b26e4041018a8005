#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/SocketTimedEvents.h"
#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Quillory {

// A persistent request: sent as soon as the client is authorised, sent again when it times out,
// after every re-authorisation and (when asked) on an error reply, until a good reply arrives or the
// player account changes. Its subscriptions keep it alive until Stop.
class SocketRequestCallback : public std::enable_shared_from_this<SocketRequestCallback> {
public:
    static std::shared_ptr<SocketRequestCallback> Create(std::string eventName, SocketPayload payload = nullptr);

    float Timeout() const { return timeout_; }
    void SetTimeout(float seconds) { timeout_ = seconds; }
    bool ResendOnError() const { return resendOnError_; }
    void SetResendOnError(bool on) { resendOnError_ = on; }
    int32_t RequestId() const { return requestId_; }
    const std::string& EventName() const { return eventName_; }
    bool IsActive() const { return active_; }

    void Send();
    // Removes every subscription; the request is then inert.
    void Stop();

    // Error replies are re-sent after this delay, doubling up to the cap.
    static constexpr float kFirstBackoff = 1.0f;
    static constexpr float kMaxBackoff = 30.0f;

private:
    SocketRequestCallback(std::string eventName, SocketPayload payload);
    void SendWhenAuthorized();
    void Emit();
    void OnReply(const Engine::Json* data);
    void OnTimedOut(const TimedEvent& e);
    void ResendLater();
    static Engine::Routine Delayed(std::weak_ptr<SocketRequestCallback> self, float seconds);

    std::string eventName_;
    SocketPayload payload_;
    int32_t requestId_ = -1;
    float timeout_;
    bool resendOnError_ = false;
    bool active_ = false;
    float backoff_ = kFirstBackoff;

    WebSocketCallback replyCallback_;
    Engine::Event<>::Token deauthorizedToken_ = 0;
    Engine::Event<>::Token accountToken_ = 0;
    Engine::Event<>::Token authorizedToken_ = 0;
    Engine::Event<const TimedEvent&>::Token timedOutToken_ = 0;
    Engine::RoutineHandle resend_;
};

}  // namespace Quillory
