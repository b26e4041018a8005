#include "platform/engine/ObjectTable.h"

#include "platform/engine/SlotGrowth.h"

namespace Engine {

void ObjectTable::Add(Object* obj, uint32_t& index, uint32_t& generation) {
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        ReserveSlots(entries_, entries_.size() + 1);
        entries_.push_back(Entry{});
    }
    entries_[index].ptr = obj;
    generation = entries_[index].generation;
}

void ObjectTable::Remove(const Object* obj, uint32_t index) {
    if (index >= entries_.size()) return;
    Entry& e = entries_[index];
    if (e.ptr != obj) return;
    e.ptr = nullptr;
    ++e.generation;
    free_.push_back(index);
}

}  // namespace Engine
