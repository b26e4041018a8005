#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The match world's scene components.
class MatchWorldModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
