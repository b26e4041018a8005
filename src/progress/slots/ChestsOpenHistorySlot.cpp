/*
 * Loads and saves named lists of integers, one JSON array per key. A load starts from an empty
 * history and then applies a rule per key: "os" keeps its whole array, while "tco" and "sccc" keep
 * their first element. Data writes the lists back as they are held.
 */
#include "progress/slots/ChestsOpenHistorySlot.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "progress/slots/base/SlotValue.h"

namespace Quillory {

Engine::Json ChestsOpenHistorySlot::Data() {
    Engine::Json tree = Engine::Json::object();
    for (const auto& [key, list] : history_) tree[key] = list;
    return tree;
}

void ChestsOpenHistorySlot::ApplyDictionary(const Engine::Json& dictionary) {
    history_.clear();
    bool read = false;
    try {
        for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
            if (!it.value().is_array()) continue;
            const std::string& key = it.key();
            const auto& seq = it.value();
            // Creates the entry before looking at the contents, so an empty array still leaves an
            // empty list under its key.
            auto& list = history_[key];
            if (key == "tco" && !seq.empty()) {
                // With "tco": [7, 9] the stored list is [7].
                list.push_back(SlotValue::ToInt32(seq.front()));
            } else if (key == "os") {
                for (const auto& e : seq) list.push_back(SlotValue::ToInt32(e));
            } else if (key == "sccc" && !seq.empty()) {
                list.push_back(SlotValue::ToInt32(seq.front()));
            }
            read = true;
        }
        // An empty dictionary is a valid empty history; one with entries but no array among them
        // is reported.
        if (!read && !dictionary.empty()) Engine::Debug::LogError("Parsing ChestsOpenHistorySlotError: Incorrect data format!");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Parsing ChestsOpenHistorySlotError: ") + e.what());
    }
}

}  // namespace Quillory
