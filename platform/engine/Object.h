#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/WorldTable.h"

namespace Engine {

class World;

// Base of everything the world's object table tracks (game objects and components).
// Identity is an index plus a generation, so handles to destroyed objects read as null.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual const std::string& name() const = 0;
    World* world() const { return world_; }
    WorldId worldId() const { return worldId_; }
    uint32_t slotIndex() const { return index_; }
    uint32_t slotGeneration() const { return generation_; }
    int64_t GetInstanceID() const { return (static_cast<int64_t>(generation_) << 32) | index_; }
    // True once destruction has been requested (the object still exists until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }
    // True while its destruction runs (hooks are being called); a second destroy is ignored.
    bool IsBeingDestroyed() const { return destroyPass_ != 0; }

private:
    friend class World;
    World* world_ = nullptr;
    WorldId worldId_;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
    uint32_t destroyPass_ = 0;  // the destruction that claimed this object, 0 while none has
    bool destroyRequested_ = false;
};

}  // namespace Engine
