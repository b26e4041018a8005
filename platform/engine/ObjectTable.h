#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/WorldTable.h"

namespace Engine {

class Object;

// One world's objects by slot. A slot's generation grows when its object goes, so a handle naming
// an older generation reads as null and is never followed.
class ObjectTable {
public:
    explicit ObjectTable(WorldId world) : world_(world) {}

    WorldId world() const { return world_; }

    Object* Resolve(uint32_t index, uint32_t generation) const {
        return Holds(index, generation) ? objects_[index] : nullptr;
    }
    // Whether the slot still holds the object of that generation: what a handle that knows its
    // object asks, from the generations alone.
    bool Holds(uint32_t index, uint32_t generation) const {
        return index < generations_.size() && generations_[index] == generation;
    }
    // The slot taken and its generation.
    void Add(Object* obj, uint32_t& index, uint32_t& generation);
    void Remove(const Object* obj, uint32_t index);
    size_t LiveCount() const { return generations_.size() - free_.size(); }

    // The table of the world current on this thread (set with it), or null. Nearly every handle
    // read belongs to that world, and this lets it resolve without a call.
    static const ObjectTable* Current() { return current_; }
    static void SetCurrent(const ObjectTable* table) { current_ = table; }

private:
    WorldId world_;
    // By slot, apart: nearly every handle read asks only the generation, sixteen slots a cache line.
    std::vector<uint32_t> generations_;
    std::vector<Object*> objects_;
    std::vector<uint32_t> free_;
    static inline constinit thread_local const ObjectTable* current_ = nullptr;
};

}  // namespace Engine
