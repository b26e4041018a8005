#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The template classes of the sound controllers, registered by class name.
class CoreSoundsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Core
