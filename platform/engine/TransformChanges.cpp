/*
 * Counts watchers per transform slot and queues a watched slot at most once until Take clears its
 * flag.
 */
#include "platform/engine/TransformChanges.h"

#include "platform/engine/SlotGrowth.h"
#include "platform/engine/Transform.h"

namespace Engine {

void TransformChanges::Watch(const Transform* t, bool on) {
    const size_t slot = t->slotIndex();
    GrowToSlot(watchers_, slot);
    GrowToSlot(queued_, slot);
    if (on) {
        ++watchers_[slot];
    } else if (watchers_[slot] > 0) {
        --watchers_[slot];
    }
}

void TransformChanges::Changed(const Transform* t) {
    const size_t slot = t->slotIndex();
    if (slot >= watchers_.size() || watchers_[slot] == 0 || queued_[slot]) return;
    queued_[slot] = 1;
    changed_.push_back(static_cast<uint32_t>(slot));
}

}  // namespace Engine
