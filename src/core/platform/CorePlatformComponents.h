#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The template classes of the platform input, registered by class name.
class CorePlatformComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Core
