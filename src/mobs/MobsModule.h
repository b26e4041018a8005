#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Mobs {

// Registers the template classes of the mobs.
class MobsModule {
  public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Mobs
