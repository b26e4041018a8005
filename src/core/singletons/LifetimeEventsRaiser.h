#pragma once
#include "core/singletons/PauseEventSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Infrastructure::WebSocket {

// Relays pause and resume; creates itself on first use and persists across scene loads.
class LifetimeEventsRaiser : public Engine::Behaviour, public Core::PauseEventSource {
public:
    struct Statics {
        Engine::Ref<LifetimeEventsRaiser> instance;
    };

    static LifetimeEventsRaiser* Instance();

    void OnApplicationPause(bool paused) override { RaisePause(paused); }
};

}  // namespace Infrastructure::WebSocket
