#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the item views, registered by class name.
class UiItemsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
