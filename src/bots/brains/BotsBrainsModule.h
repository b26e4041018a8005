#pragma once

namespace Engine {
class World;
}

namespace BotAI {

// The brains each mode's bots think with.
class BotsBrainsModule {
public:
    static void Wire(Engine::World& world);
};

}  // namespace BotAI
