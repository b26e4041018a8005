#pragma once
#include <cstdint>

namespace Engine {

class World;

// A world's identity in the process: a slot of the world table and the slot's generation.
struct WorldId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 names no world
    bool operator==(const WorldId&) const = default;
};

// The process-wide table of live worlds: the one piece of process-wide state. Handles (Ref, audio
// instances) may outlive their world, and a process may hold several worlds, so a handle names its
// world by slot and generation and asks here whether that world still exists instead of following
// a pointer to it. A slot is reused with a new generation, so a stale id never names a newer world.
// Adding and removing take a lock; a lookup takes none and the slots never move, so lookups are O(1)
// and stay valid while a world on another thread is added.
class WorldTable {
  public:
    static WorldId Add(World* world);
    // The id and every copy of it read as gone from now on.
    static void Remove(WorldId id);
    // The live world with this id, or null.
    static World* Find(WorldId id);
};

}  // namespace Engine
