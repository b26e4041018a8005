#pragma once

namespace Engine {
class World;
}

namespace BotAI {

// The per-ability bot behaviours and play-against logic, handed to the brain and the registry.
class BotsAbilitiesModule {
public:
    static void Wire(Engine::World& world);
};

}  // namespace BotAI
