#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The template classes of the layout helpers, registered by class name.
class UiLayoutModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI
