#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The template classes of the draw calls, registered by class name.
class UiDrawcallsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI
