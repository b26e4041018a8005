#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// The template names and fields of the ability framework's own components.
class AbilitiesModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Abilities
