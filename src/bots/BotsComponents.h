#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace BotAI {

// The template classes of the bot AI, registered by class name.
class BotsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace BotAI
