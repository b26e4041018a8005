#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The template classes of the player object's assembly.
class MatchPlayerConfiguratorComponents {
  public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
