#pragma once
#include "core/singletons/DontDestroySingletonBehavior.h"
#include "core/singletons/PauseEventSource.h"

namespace Quillory {

// Relays the application's pause and resume to subscribers that are not scene components.
class RuntimeEventManager : public Core::DontDestroySingletonBehavior<RuntimeEventManager>, public Core::PauseEventSource {
public:
    void OnApplicationPause(bool paused) override { RaisePause(paused); }
};

}  // namespace Quillory
