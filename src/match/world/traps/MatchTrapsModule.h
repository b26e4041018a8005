#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// The template classes of the scene traps.
class MatchTrapsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
