#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The template classes of the list scroll bars, registered by class name.
class UiListsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI
