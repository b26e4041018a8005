#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The template classes of the shared widgets, registered by class name.
class UiWidgetsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI
