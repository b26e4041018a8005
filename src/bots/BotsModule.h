#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}

namespace BotAI {

// The template classes of the bot AI, registered by class name; the bots' controllers, manager and
// senses wired to the match around them.
class BotsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace BotAI
