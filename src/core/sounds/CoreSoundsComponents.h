#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The template classes of the sound controllers, registered by class name.
class CoreSoundsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Core
