#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The template classes of the platform input, registered by class name.
class CorePlatformModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Core
