#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::GameModesSelection {

// Registers the template classes of the mode window.
class ModesScreensModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::GameModesSelection
