/*
 * Hands out freed slots before growing, with generations_ and objects_ kept at equal length.
 */
#include "platform/engine/ObjectTable.h"

#include "platform/engine/SlotGrowth.h"

namespace Engine {

void ObjectTable::Add(Object* obj, uint32_t& index, uint32_t& generation) {
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(generations_.size());
        ReserveSlots(generations_, generations_.size() + 1);
        ReserveSlots(objects_, objects_.size() + 1);
        generations_.push_back(1);
        objects_.push_back(nullptr);
    }
    objects_[index] = obj;
    generation = generations_[index];
}

void ObjectTable::Remove(const Object* obj, uint32_t index) {
    // Removing an object twice finds null here, so its slot is not freed twice.
    if (index >= objects_.size() || objects_[index] != obj) return;
    objects_[index] = nullptr;
    // An object stored at generation 1 leaves the slot at 2, so handles naming 1 fail Holds.
    ++generations_[index];
    free_.push_back(index);
}

}  // namespace Engine
