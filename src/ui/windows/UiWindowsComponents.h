#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The template classes of the standard windows, registered by class name.
class UiWindowsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI
