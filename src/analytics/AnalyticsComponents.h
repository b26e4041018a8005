#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Analytics {

// Registers the analytics screen objects.
class AnalyticsComponents {
  public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Analytics
