#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Analytics {

// Registers the analytics screen objects.
class AnalyticsModule {
  public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Analytics
