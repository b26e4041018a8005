#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The template classes of the gestures, scrolling and slides, registered by class name.
class UiInputComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI
