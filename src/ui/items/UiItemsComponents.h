#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the item views, registered by class name.
class UiItemsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
