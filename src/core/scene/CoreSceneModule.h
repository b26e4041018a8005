#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The template classes of the scene flow and the scene helpers, registered by class name.
class CoreSceneModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Core
