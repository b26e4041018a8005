#pragma once

namespace Engine {
class World;
}

namespace BotAI {

// The brains each mode's bots think with, and what they read of the scene's traps, the mobs and
// the mode.
class BotsBrainsModule {
public:
    static void Wire(Engine::World& world);
};

}  // namespace BotAI
