#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The template classes of the shared singletons, registered by class name.
class CoreSingletonsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Core
