#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/WorldTable.h"

namespace Engine {

// The live object in a world other than the current one, or null (also when the world is gone).
Object* ResolveObjectElsewhere(WorldId world, uint32_t index, uint32_t generation);

// The live object in that world's table slot, or null (also when the world is gone).
inline Object* ResolveObject(WorldId world, uint32_t index, uint32_t generation) {
    // The current world is alive while it is current.
    const ObjectTable* t = ObjectTable::Current();
    if (t && t->world() == world) [[likely]] return t->Resolve(index, generation);
    return ResolveObjectElsewhere(world, index, generation);
}

// Whether that world's table slot still holds the object of that generation: the read of a handle
// that keeps its target's address.
inline bool ObjectAlive(WorldId world, uint32_t index, uint32_t generation) {
    const ObjectTable* t = ObjectTable::Current();
    if (t && t->world() == world) [[likely]] return t->Holds(index, generation);
    return ResolveObjectElsewhere(world, index, generation) != nullptr;
}

// Weak handle to a world object: reads as null once the target or its world is destroyed.
// It names both by slot and generation, so a stale handle is detected and never followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(static_cast<T*>(other.Get()));
    }

    T* Get() const {
        if (world_.generation == 0) return nullptr;
        return ObjectAlive(world_, index_, generation_) ? cached_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { *this = Ref(); }

private:
    void Assign(T* target) {
        if (!target) return;
        const Object* o = target;
        world_ = o->worldId();
        index_ = o->slotIndex();
        generation_ = o->slotGeneration();
        cached_ = target;
    }
    WorldId world_;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
    T* cached_ = nullptr;
};

// Engine equality: a destroyed object counts as null. Only for a pointer read since the last hook
// ran: a hook may free the object, so code that calls one keeps a Ref and tests that instead.
template <class T>
bool IsAlive(const T* obj) {
    return obj && ObjectAlive(obj->worldId(), obj->slotIndex(), obj->slotGeneration());
}

}  // namespace Engine
