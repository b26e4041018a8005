#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Modes {

// The game modes' scene components.
class ModesModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Modes
