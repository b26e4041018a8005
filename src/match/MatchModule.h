#pragma once

namespace Engine {
class World;
}

namespace Quillory::Match {

// The match client's own wiring: how its room, scene, player actor, controls and statistics answer
// one another and the client around them.
class MatchModule {
public:
    static void Wire(Engine::World& world);
};

}  // namespace Quillory::Match
