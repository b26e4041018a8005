#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The template classes of the screen adaptation, registered by class name.
class UiScreenModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI
