#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace BotAI {

// The template classes of the bot AI, registered by class name.
class BotsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace BotAI
