#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::GameModesSelection {

// Registers the template classes of the mode window.
class ModesScreensComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::GameModesSelection
