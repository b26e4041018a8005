/*
 * Reads the chest-opening history from its stored form and writes it to a JSON form with full
 * member names. Parse first gathers the lists into a local table and copies them into the fields
 * once all have converted. ToJson writes other keys than Parse reads, so its output is not input
 * for Parse.
 */
#include "economy/chests/ChestOpensHistory.h"

#include <string>

#include <tsl/ordered_map.h>

#include "platform/engine/Debug.h"

namespace Quillory {

// Fields whose key is absent keep what they held, so call this on a fresh history. A value that is
// not an object counts as having no keys and returns true.
bool ChestOpensHistory::Parse(const Engine::Json& dictionary) {
    tsl::ordered_map<std::string, std::vector<int32_t>> table;
    try {
        if (dictionary.is_object()) {
            for (const auto& [name, value] : dictionary.items()) {
                if (!value.is_array()) continue;
                auto& list = table[name];
                list.clear();
                // The first number alone counts here: a "tco" list of 12 and 3 gives 12.
                if ((name == "tco" || name == "sccc") && !value.empty()) {
                    list.push_back(value.front().get<int32_t>());
                } else if (name == "os") {
                    for (const auto& e : value) list.push_back(e.get<int32_t>());
                }
            }
        }
    } catch (const std::exception&) {
        Engine::Debug::LogError("Error parsing chests opening history!");
        *this = ChestOpensHistory{};
        return false;
    }
    if (auto it = table.find("tco"); it != table.end() && !it->second.empty()) totalChestsOpened = it->second.front();
    // An empty "os" list does replace the sequence, unlike the two counters.
    if (auto it = table.find("os"); it != table.end()) listIssuingSequence = it->second;
    if (auto it = table.find("sccc"); it != table.end() && !it->second.empty()) {
        smallChestsCurrentCount = it->second.front();
    }
    return true;
}

Engine::Json ChestOpensHistory::ToJson() const {
    return Engine::Json{{"totalChestsOpened", totalChestsOpened},
                        {"listIssuingSequence", listIssuingSequence},
                        {"smallChestsCurrentCount", smallChestsCurrentCount},
                        {"smallChestsOpenedChanges", smallChestsOpenedChanges},
                        {"rareCatOpened", rareCatOpened},
                        {"superRareCatOpened", superRareCatOpened},
                        {"epicCatOpened", epicCatOpened},
                        {"mythicCatOpened", mythicCatOpened},
                        {"legendaryCatOpened", legendaryCatOpened}};
}

}  // namespace Quillory
