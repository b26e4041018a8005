#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The shop screen's template classes.
struct ShopUIModule {
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
