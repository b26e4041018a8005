/*
 * Stamps an object and all its ancestors with a rising clock on each change, so one comparison at
 * a subtree's root tells whether anything below it changed since a mark.
 */
#include "platform/engine/HierarchyChanges.h"

#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/SlotGrowth.h"
#include "platform/engine/Transform.h"

namespace Engine {

void HierarchyChanges::Stamp(uint32_t slot, uint64_t now) {
    // The first clock value past 4294967295 copies all stamps to the wide table, which is used
    // from then on.
    if (!wide_ && now > std::numeric_limits<uint32_t>::max()) {
        wideStamps_.assign(narrowStamps_.begin(), narrowStamps_.end());
        narrowStamps_ = {};
        wide_ = true;
    }
    if (wide_) {
        GrowToSlot<uint64_t>(wideStamps_, slot, 0);
        wideStamps_[slot] = now;
    } else {
        GrowToSlot<uint32_t>(narrowStamps_, slot, 0);
        narrowStamps_[slot] = static_cast<uint32_t>(now);
    }
}

void HierarchyChanges::Changed(const GameObject* go) {
    // Advancing first makes the new stamp exceed every mark already taken: a mark of 5 sees stamp
    // 6 as a change, a mark of 6 does not.
    const uint64_t now = ++clock_;
    for (; go; go = go->transform() && go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        Stamp(go->slotIndex(), now);
}

bool HierarchyChanges::ChangedSince(const GameObject& root, uint64_t mark) const {
    const uint32_t slot = root.slotIndex();
    // A slot beyond the table was never stamped, so it counts as unchanged.
    if (wide_) return slot < wideStamps_.size() && wideStamps_[slot] > mark;
    return slot < narrowStamps_.size() && narrowStamps_[slot] > mark;
}

}  // namespace Engine
