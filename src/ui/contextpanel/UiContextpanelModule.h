#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Sources::Scripts::Infrastructure {

// The template classes of the context panels, registered by class name.
class UiContextpanelModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Sources::Scripts::Infrastructure
