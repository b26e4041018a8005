#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}

namespace Quillory::Match {

// The template classes of the player actor's companions library, and the developer fire button's
// stand-in target for the player controller.
class MatchPlayerCompanionsModule {
  public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory::Match
