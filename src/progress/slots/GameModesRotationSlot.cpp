/*
 * Stores a rotation entry per game-mode position and converts the entries to and from JSON.
 * Positions are numbers at the interface but text in the map, which lets loaded keys go in without
 * parsing. Single writes, merges and loads all end in the same map.
 */
#include "progress/slots/GameModesRotationSlot.h"

#include "progress/slots/base/SlotValue.h"

namespace Quillory {

using Engine::Json;

std::optional<SlotRotation> GameModesRotationSlot::GetSlotRotation(int32_t position) const {
    // Must match the key format of SetSlotRotation: position 2 is stored under "2".
    const auto it = entries_.find(std::to_string(position));
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void GameModesRotationSlot::SetSlotRotation(int32_t position, const SlotRotation& entry) {
    entries_.insert_or_assign(std::to_string(position), entry);
}

void GameModesRotationSlot::Merge(const Entries& entries) {
    for (const auto& [key, entry] : entries) entries_.insert_or_assign(key, entry);
}

Json GameModesRotationSlot::ToTree(const Entries& entries) {
    Json tree = Json::object();
    for (const auto& [key, entry] : entries) tree[key] = Json{{"r", entry.Rotation}, {"d", entry.UpdateDay}};
    return tree;
}

void GameModesRotationSlot::ApplyDictionary(const Json& dictionary) {
    // Entries are gathered aside and moved in at the end, so a conversion that throws leaves the
    // current ones untouched. The exception passes on to the caller. If "s" is missing or is not
    // an object, the slot ends up empty.
    Entries entries;
    if (const auto s = dictionary.find("s"); s != dictionary.end() && s->is_object()) {
        for (auto it = s->begin(); it != s->end(); ++it) {
            if (!it.value().is_object()) continue;
            const auto r = it.value().find("r");
            const auto d = it.value().find("d");
            // A missing "r" or "d" counts as 0, so {"r": 3} loads as rotation 3, day 0.
            entries.insert_or_assign(it.key(), SlotRotation{r == it.value().end() ? 0 : SlotValue::ToInt32(*r),
                                                            d == it.value().end() ? 0 : SlotValue::ToInt32(*d)});
        }
    }
    entries_ = std::move(entries);
}

}  // namespace Quillory
