#pragma once
#include <functional>

#include "platform/engine/Event.h"

namespace Core {

// The pause event of a component that relays the application's pause and resume (true when the
// application goes to the background).
class PauseEventSource {
public:
    Engine::Event<bool>::Token AddPauseHandler(std::function<void(bool)> handler) { return pause_.Add(std::move(handler)).Detach(); }
    void AddPauseHandler(const Engine::EventKey& key, std::function<void(bool)> handler) {
        pause_.Add(key, std::move(handler)).Detach();
    }
    void RemovePauseHandler(Engine::Event<bool>::Token token) { pause_.Remove(token); }
    void RemovePauseHandler(const Engine::EventKey& key) { pause_.Remove(key); }

protected:
    // Unguarded, as the game's static events are.
    void RaisePause(bool paused) {
        if (pause_.HasHandlers()) pause_.Raise(paused);
    }

private:
    Engine::Event<bool> pause_;
};

}  // namespace Core
