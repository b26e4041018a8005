#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

// Tables indexed by object slot grow by a quarter rather than doubling: every client world holds
// thousands of slots, and a doubled table keeps up to half of its memory unused for good.
template <class T>
void ReserveSlots(std::vector<T>& v, size_t needed) {
    if (needed <= v.capacity()) return;
    v.reserve(std::max(needed, v.capacity() + v.capacity() / 4 + 16));
}

// Makes v[slot] valid, filling any new slots with `fill`.
template <class T>
void GrowToSlot(std::vector<T>& v, size_t slot, const T& fill = T{}) {
    if (slot < v.size()) return;
    ReserveSlots(v, slot + 1);
    v.resize(slot + 1, fill);
}

}  // namespace Engine
