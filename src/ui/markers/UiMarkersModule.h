#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Markers {

// The template classes of the notification markers, registered by class name.
class UiMarkersModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Markers
