#pragma once
#include "core/singletons/DontDestroySingletonBehavior.h"
#include "core/singletons/PauseEventSource.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Relays the application's pause and resume to subscribers that are not scene components.
class RuntimeEventManager : public Core::DontDestroySingletonBehavior<RuntimeEventManager>, public Core::PauseEventSource {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void OnApplicationPause(bool paused) override { RaisePause(paused); }
};

}  // namespace Quillory
