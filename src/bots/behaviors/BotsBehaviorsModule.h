#pragma once

namespace Engine {
class World;
}

namespace BotAI {

// The sub-behaviours the battle-royale and tutorial brains switch between, and what they read of
// the mode and the grass.
class BotsBehaviorsModule {
public:
    static void Wire(Engine::World& world);
};

}  // namespace BotAI
