#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Modes {

// The game modes' scene components.
class ModesComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Modes
