/*
 * Keeps the entries under integer keys in memory and under decimal text keys in the tree,
 * converting between the two in Data and ApplyDictionary.
 */
#include "progress/slots/base/IntKeyedDictionarySlot.h"

#include <exception>
#include <string>

#include "platform/engine/Debug.h"
#include "progress/slots/base/SlotValue.h"

namespace Quillory {

std::optional<Engine::Json> IntKeyedDictionarySlot::Get(int32_t key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

Engine::Json IntKeyedDictionarySlot::Data() {
    Engine::Json tree = Engine::Json::object();
    // Key 14 is written as "14", the form that ApplyDictionary reads back.
    for (const auto& [key, value] : entries_) tree[std::to_string(key)] = value;
    return tree;
}

void IntKeyedDictionarySlot::Clear() {
    entries_.clear();
    ++generation_;
}

void IntKeyedDictionarySlot::ApplyDictionary(const Engine::Json& dictionary) {
    entries_.clear();
    ++generation_;
    try {
        for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
            // If two key texts convert to the same number, the later one wins.
            entries_.insert_or_assign(SlotValue::KeyToInt32(it.key()), it.value());
        }
    } catch (const std::exception& e) {
        // Drops the entries read before the bad key, so no half-read dictionary remains. The
        // exception ends here and does not reach the guard in DictionarySlot::Apply.
        entries_.clear();
        Engine::Debug::LogError(std::string("[Slot] ") + Name() + " key is not a number: " + e.what());
    }
}

}  // namespace Quillory
