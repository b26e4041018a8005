#pragma once
#include <functional>

#include "core/DontDestroySingletonBehavior.h"
#include "engine/Event.h"

namespace Quillory {

// Relays the application's pause and resume to subscribers that are not scene components.
class RuntimeEventManager : public Core::DontDestroySingletonBehavior<RuntimeEventManager> {
public:
    Engine::Event<bool>::Token AddPauseHandler(std::function<void(bool)> handler) { return pause_.Add(std::move(handler)); }
    void AddPauseHandler(const Engine::EventKey& key, std::function<void(bool)> handler) {
        pause_.Add(key, std::move(handler));
    }
    void RemovePauseHandler(Engine::Event<bool>::Token token) { pause_.Remove(token); }
    void RemovePauseHandler(const Engine::EventKey& key) { pause_.Remove(key); }

    void OnApplicationPause(bool paused) override {
        if (pause_.HasHandlers()) pause_.Raise(paused);
    }

private:
    Engine::Event<bool> pause_;
};

}  // namespace Quillory
