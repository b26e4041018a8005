#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The template classes of the player object's assembly.
class MatchPlayerConfiguratorModule {
  public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
