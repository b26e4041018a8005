#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The template classes of the screen adaptation, registered by class name.
class UiScreenComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI
