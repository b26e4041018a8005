#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Quillory {

// The task screens: their templates and the screen's open flag for the task manager.
class TasksUiModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory
