#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Mobs {

// Registers the template classes of the mobs.
class MobsComponents {
  public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Mobs
