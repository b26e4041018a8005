#pragma once
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

// A weak handle to an object of a world its holder already names (the block's own world, or an
// index's): it keeps the slot and generation but not the world, a third smaller than a Ref. The
// kit holds a few hundred of these per player copy, and a kit never links across worlds.
template <class T>
class CombatLocalRef {
public:
    // Null unless the target lives in that world.
    void Set(T* target, Engine::WorldId world) {
        *this = CombatLocalRef();
        if (!target) return;
        const Engine::Object* o = target;
        if (world.generation == 0 || !(o->worldId() == world)) return;
        index_ = o->slotIndex();
        generation_ = o->slotGeneration();
        cached_ = target;
    }
    void Reset() { *this = CombatLocalRef(); }
    // The live target, or null once it (or the world) is gone; world is the one it was set with.
    T* Get(Engine::WorldId world) const {
        if (!cached_) return nullptr;
        return Engine::ObjectAlive(world, index_, generation_) ? cached_ : nullptr;
    }
    bool IsSet() const { return cached_ != nullptr; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
    T* cached_ = nullptr;
};

}  // namespace CombatConstructionSystem
