#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Markers {

// The template classes of the notification markers, registered by class name.
class UiMarkersComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Markers
