#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Anthill::AI {

// The template classes of the goal planner's agents, registered by class name.
class BotsPlannerModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Anthill::AI
