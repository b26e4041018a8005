#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Registers the character visuals' template classes.
class VisualsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
