#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The shop screen's template classes.
struct ShopUIComponents {
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
