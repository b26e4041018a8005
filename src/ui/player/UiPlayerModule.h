#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The template classes of the player screens, registered by class name.
class UiPlayerModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
