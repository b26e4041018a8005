#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Quillory {

// The tasks: their template classes and their wiring into the world.
struct TasksModule {
    static void RegisterTypes(Engine::ComponentRegistry& registry);  // the library's template classes
    static void Wire(Engine::World& world);                          // this library's hooks, events, start-up entries
};

}  // namespace Quillory
