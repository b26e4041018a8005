#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Registers the rendering aids' components for templates.
class RenderingModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
