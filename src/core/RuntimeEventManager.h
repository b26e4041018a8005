#pragma once
#include "core/DontDestroySingletonBehavior.h"
#include "core/PauseEventSource.h"

namespace Quillory {

// Relays the application's pause and resume to subscribers that are not scene components.
class RuntimeEventManager : public Core::DontDestroySingletonBehavior<RuntimeEventManager>, public Core::PauseEventSource {
public:
    void OnApplicationPause(bool paused) override { RaisePause(paused); }
};

}  // namespace Quillory
