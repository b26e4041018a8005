#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The template classes of the scene flow and the scene helpers, registered by class name.
class CoreSceneComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Core
