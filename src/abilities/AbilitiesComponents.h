#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// The template names and fields of the ability framework's own components.
class AbilitiesComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Abilities
