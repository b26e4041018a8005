#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Quillory {

// The tutorials: their template classes and their wiring into the world.
struct TutorialModule {
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory
