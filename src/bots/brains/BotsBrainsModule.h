#pragma once

namespace Engine {
class World;
}

namespace BotAI {

// The brains each mode's bots think with, and what the gem-grab brains read of the mode.
class BotsBrainsModule {
public:
    static void Wire(Engine::World& world);
};

}  // namespace BotAI
