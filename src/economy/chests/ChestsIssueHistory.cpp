/*
 * Converts the chest history between its JSON document, the struct and a short three-key form.
 * FromJson and ToJson use the same nine member names, so a new counter has to be added to both,
 * while ThreeKeyForm goes one way and leaves six counters out.
 */
#include "economy/chests/ChestsIssueHistory.h"

namespace Quillory {

ChestsIssueHistory ChestsIssueHistory::FromJson(const Engine::Json& j) {
    ChestsIssueHistory h;
    // Anything but an object, JSON null included, yields the default history instead of an error.
    if (!j.is_object()) return h;
    auto read = [&](const char* key, int32_t& out) {
        if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<int32_t>();
    };
    read("totalChestsOpened", h.totalChestsOpened);
    if (auto it = j.find("listIssuingSequence"); it != j.end() && !it->is_null()) {
        h.listIssuingSequence = it->get<std::vector<int32_t>>();
    }
    read("smallChestsCurrentCount", h.smallChestsCurrentCount);
    read("smallChestsOpenedChanges", h.smallChestsOpenedChanges);
    read("rareCatOpened", h.rareCatOpened);
    read("superRareCatOpened", h.superRareCatOpened);
    read("epicCatOpened", h.epicCatOpened);
    read("mythicCatOpened", h.mythicCatOpened);
    read("legendaryCatOpened", h.legendaryCatOpened);
    return h;
}

Engine::Json ChestsIssueHistory::ToJson() const {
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

// Single counters become one-element lists to fit the map's value type: a total of 12, the
// sequence 0, 3, 0 and a current count of 2 give tco [12], os [0,3,0] and sccc [2]. The ordered
// map keeps this insertion order.
ChestsIssueHistory::ThreeKeys ChestsIssueHistory::ThreeKeyForm() const {
    ThreeKeys form;
    form["tco"] = {totalChestsOpened};
    form["os"] = listIssuingSequence;
    form["sccc"] = {smallChestsCurrentCount};
    return form;
}

}  // namespace Quillory
