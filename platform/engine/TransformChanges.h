#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Transform;

// The watched transforms that changed (themselves or an ancestor) since they were last taken, by
// object slot: what follows transforms (physics bodies) re-reads only those. A transform is
// reported when it goes from fresh to stale, so it must be read (made fresh) when it is taken.
class TransformChanges {
public:
    // Watches the transform's slot once more (on) or once less; a watched slot that changes is kept.
    void Watch(const Transform* t, bool on);
    // Keeps the transform's slot as changed; a slot nobody watches is ignored.
    void Changed(const Transform* t);
    // Calls f(slot) for each slot changed since the last call, then forgets them.
    template <class F>
    void Take(F&& f);
    bool Any() const { return !changed_.empty(); }

private:
    std::vector<uint16_t> watchers_;  // by slot
    std::vector<uint8_t> queued_;     // by slot
    std::vector<uint32_t> changed_;
    // The list last taken, emptied and kept so that taking, several times a frame, allocates nothing.
    std::vector<uint32_t> spare_;
};

template <class F>
void TransformChanges::Take(F&& f) {
    // A take from inside f finds no spare and works as before; only a capacity is lost.
    std::vector<uint32_t> slots = std::move(spare_);
    slots.clear();
    slots.swap(changed_);
    for (uint32_t s : slots) {
        queued_[s] = 0;
        f(static_cast<size_t>(s));
    }
    slots.clear();
    spare_ = std::move(slots);
}

}  // namespace Engine
