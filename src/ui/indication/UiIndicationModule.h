#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The template classes of the indication steps, registered by class name.
class UiIndicationModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI
