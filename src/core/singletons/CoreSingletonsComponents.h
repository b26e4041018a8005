#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The template classes of the shared singletons, registered by class name.
class CoreSingletonsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Core
