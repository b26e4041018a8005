/*
 * Sends a keepalive on each authorisation event and then from a countdown routine. The countdown's
 * handle sits in the world's statics, so a new authorisation replaces the running countdown.
 */
#include "net/KeepAliveSender.h"

#include "net/AuthorizationState.h"
#include "net/ServerEvents.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory {

KeepAliveSender::KeepAliveSender() {
    token_ = AuthorizationState::Current().Authorized.Add([this] { OnAuthorized(); }).Detach();
}

KeepAliveSender::~KeepAliveSender() {
    // The world may already be gone at shutdown, and the event is reached through it.
    if (Engine::World::CurrentOrNull()) AuthorizationState::Current().Authorized.Remove(token_);
}

void KeepAliveSender::OnAuthorized() {
    SendKeepAlive();
    RestartCountdown();
}

void KeepAliveSender::SendKeepAlive() {
    // Refused sends (not open, not authorised) are dropped by the socket client.
    if (auto* m = WebSocketManager::Instance()) m->SendEmpty(std::string(ServerEvents::Keepalive));
}

void KeepAliveSender::RestartCountdown() {
    auto& world = Engine::World::Current();
    auto& s = world.Statics<KeepAliveSender>();
    // Without this stop, each new authorisation would add another countdown and multiply the
    // messages.
    if (s.countdown) world.Routines().Stop(s.countdown);
    s.countdown = world.Routines().Start(Countdown(), nullptr);
}

Engine::Routine KeepAliveSender::Countdown() {
    float remaining = kCountdownSeconds;
    for (;;) {
        co_await Engine::NextFrame{};
        remaining -= Engine::Time::deltaTime();
        if (remaining <= 0.0f) {
            SendKeepAlive();
            // Restarts from the full 600 s; an overshoot, say remaining at -0.02, is not carried
            // over.
            remaining = kCountdownSeconds;
        }
    }
}

}  // namespace Quillory
