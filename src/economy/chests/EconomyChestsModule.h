#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the chests: the manager, the opening screen and the lobby chest views.
class EconomyChestsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
