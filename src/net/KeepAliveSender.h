#pragma once
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Quillory {

// Sends "keepalive" whenever the client becomes authorised and every 600 s of scaled time after.
class KeepAliveSender {
public:
    struct Statics {
        Engine::RoutineHandle countdown;
    };
    static constexpr float kCountdownSeconds = 600.0f;

    KeepAliveSender();
    ~KeepAliveSender();
    KeepAliveSender(const KeepAliveSender&) = delete;
    KeepAliveSender& operator=(const KeepAliveSender&) = delete;

    // Stops the running countdown and starts a new one on the world's routines.
    void RestartCountdown();

private:
    void OnAuthorized();
    static void SendKeepAlive();
    static Engine::Routine Countdown();

    Engine::Event<>::Token token_ = 0;
};

}  // namespace Quillory
