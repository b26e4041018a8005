#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Modes {

// Registers the template classes of the match start window.
class ModesStartModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Modes
