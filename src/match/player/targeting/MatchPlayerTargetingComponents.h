#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The template classes of the player actor's targeting library.
class MatchPlayerTargetingComponents {
  public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
