#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Registers the rendering aids' components for templates.
class RenderingComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
