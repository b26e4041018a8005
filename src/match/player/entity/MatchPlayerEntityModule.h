#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The template classes of the player actor's entity.
class MatchPlayerEntityModule {
  public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
