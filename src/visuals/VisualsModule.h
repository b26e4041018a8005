#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Registers the character visuals' template classes.
class VisualsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
