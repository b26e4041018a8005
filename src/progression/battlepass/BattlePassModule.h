#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Quillory {

// The battle pass: its template classes and its wiring into the world.
struct BattlePassModule {
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory
