#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UIStyleSystem {

// The template classes of the interface styles, registered by class name.
class UiStylesComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace UIStyleSystem
