#include "platform/engine/HierarchyChanges.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Engine {

void HierarchyChanges::Changed(const GameObject* go) {
    const uint64_t now = ++clock_;
    for (; go; go = go->transform() && go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        const uint32_t slot = go->slotIndex();
        if (slot >= stamps_.size()) stamps_.resize(slot + 1, 0);
        stamps_[slot] = now;
    }
}

bool HierarchyChanges::ChangedSince(const GameObject& root, uint64_t mark) const {
    const uint32_t slot = root.slotIndex();
    return slot < stamps_.size() && stamps_[slot] > mark;
}

}  // namespace Engine
