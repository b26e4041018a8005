#pragma once

#include "core/singletons/DontDestroySingletonBehavior.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Modes {

// Carries a pending developer restart from a match back to the lobby, across scene loads.
class DevRestartGameController : public Core::DontDestroySingletonBehavior<DevRestartGameController> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    bool AsOwner() const { return asOwner_; }
    bool RestartRequested() const { return restartRequested_; }
    void RequestRestart(bool asOwner) {
        asOwner_ = asOwner;
        restartRequested_ = true;
    }
    void ClearRestart() {
        asOwner_ = false;
        restartRequested_ = false;
    }

private:
    bool asOwner_ = false;
    bool restartRequested_ = false;
};

}  // namespace Quillory::Modes
