#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Modes {

// Registers the template classes of the match start window.
class ModesStartComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Modes
