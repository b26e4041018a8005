/*
 * Holds one pause event behind a singleton component: the engine callback raises it, and handlers
 * added from elsewhere receive the flag.
 */
#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Infrastructure::WebSocket {

// Relays pause and resume; creates itself on first use and persists across scene loads.
class LifetimeEventsRaiser : public Engine::Behaviour {
public:
    struct Statics {
        Engine::Ref<LifetimeEventsRaiser> instance;
    };

    static LifetimeEventsRaiser* Instance();

    // The returned token is what the token form of RemovePauseHandler needs, so a caller that will
    // unsubscribe must keep it.
    Engine::Event<bool>::Token AddPauseHandler(std::function<void(bool)> handler) { return pause_.Add(std::move(handler)); }
    void AddPauseHandler(const Engine::EventKey& key, std::function<void(bool)> handler) {
        pause_.Add(key, std::move(handler));
    }
    void RemovePauseHandler(Engine::Event<bool>::Token token) { pause_.Remove(token); }
    void RemovePauseHandler(const Engine::EventKey& key) { pause_.Remove(key); }

    // One event serves both directions: true is passed on for pause, false for resume.
    void OnApplicationPause(bool paused) override {
        if (pause_.HasHandlers()) pause_.Raise(paused);
    }

private:
    Engine::Event<bool> pause_;
};

}  // namespace Infrastructure::WebSocket
