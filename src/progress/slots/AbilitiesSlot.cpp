/*
 * Keeps a set of equipped ability ids for each cat, converts it to a JSON tree for the slot's
 * data, and rebuilds it from such a tree. Ids keep their insertion order in both directions.
 */
#include "progress/slots/AbilitiesSlot.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "progress/slots/base/SlotValue.h"

namespace Quillory {

Engine::Json AbilitiesSlot::Data() {
    Engine::Json tree = Engine::Json::object();
    for (const auto& [cat, ids] : equipped_) {
        Engine::Json list = Engine::Json::array();
        for (int32_t id : ids) list.push_back(id);
        tree[std::to_string(cat)] = std::move(list);
    }
    return tree;
}

bool AbilitiesSlot::Equip(int32_t catId, int32_t abilityId) { return equipped_[catId].insert(abilityId).second; }

bool AbilitiesSlot::Unequip(int32_t catId, int32_t abilityId) {
    const auto it = equipped_.find(catId);
    // The lookup comes first so that an unknown cat gains no empty entry. Erasing goes through
    // operator[] because the map's iterators give const access to values.
    return it != equipped_.end() && equipped_[catId].erase(abilityId) > 0;
}

AbilitiesSlot::AbilitySet AbilitiesSlot::GetAbilities(int32_t catId) const {
    const auto it = equipped_.find(catId);
    return it == equipped_.end() ? AbilitySet() : it->second;
}

void AbilitiesSlot::ApplyDictionary(const Engine::Json& dictionary) {
    // Loading replaces the old contents, even when reading then fails; ids inserted before an
    // exception are kept.
    equipped_.clear();
    bool read = false;
    try {
        for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
            if (!it.value().is_array()) continue;
            const int32_t cat = SlotValue::KeyToInt32(it.key());
            for (const auto& e : it.value()) {
                const int32_t id = SlotValue::ToInt32(e);
                equipped_[cat].insert(id);
                read = true;
            }
        }
        if (!read && !dictionary.empty()) Engine::Debug::LogError("Parsing AbilitiesSlotError: Incorrect data format!");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Parsing AbilitiesSlotError: ") + e.what());
    }
}

}  // namespace Quillory
