#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}

namespace Quillory::Match {

// The template classes of the scene traps; the doors' test of the battle-royale zone; the traps as
// the bots read them.
class MatchTrapsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory::Match
