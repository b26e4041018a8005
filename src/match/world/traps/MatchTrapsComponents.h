#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The template classes of the scene traps.
class MatchTrapsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
