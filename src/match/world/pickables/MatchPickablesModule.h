#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}

namespace Quillory::Match {

// The pickable items, their manager, the generators and their registry; an ability pickup reaching
// the abilities receiver and the killed player's gems thrown by the manager.
class MatchPickablesModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory::Match
