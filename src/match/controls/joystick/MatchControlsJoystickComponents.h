#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The template classes of the match's on-screen stick.
class MatchControlsJoystickComponents {
  public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
