#pragma once
#include "core/singletons/DontDestroySingletonBehavior.h"

namespace Engine {
class ComponentRegistry;
}

namespace Economy {

// The purchase controller; it lives in the first scene and is initialised once at start-up.
class InAppController : public Core::DontDestroySingletonBehavior<InAppController> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Later calls do nothing.
    void Init();
    bool IsInitialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace Economy
