#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the economy, registered by class name.
class EconomyComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
