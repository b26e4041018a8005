#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the economy, registered by class name.
class EconomyModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
