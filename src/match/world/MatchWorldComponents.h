#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The match world's scene components.
class MatchWorldComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
