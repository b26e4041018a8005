#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UIStyleSystem {

// The template classes of the interface styles, registered by class name.
class UiStylesModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace UIStyleSystem
