/*
 * Reads the tutorials' configuration from JSON, from the storage object down through the config to
 * the single entries; each level's get calls the reader of the level below.
 */
#include "tutorial/TutorialSettings.h"

#include "platform/engine/Debug.h"

namespace Quillory {

void TutorialSettings::RebuildCaption() {
    // UpgradeCat with order 3 and priority 1 gives "UpgradeCat : 3 : 1".
    caption = TutorialIdName(TutorialId) + " : " + std::to_string(_order) + " : " + std::to_string(_priority);
}

namespace {

// Takes an enumerator as a number or as a name: for TutorialId, 8 and "UpgradeCat" give the same
// value.
template <class E>
void ReadEnum(const Engine::Json& j, const char* key, E& out, E (*fromName)(const std::string&, bool&)) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (auto n = Engine::IntegerOf<int32_t>(*it)) {
        out = static_cast<E>(*n);
    } else if (it->is_string()) {
        bool found = false;
        const E v = fromName(it->get<std::string>(), found);
        // An unknown name leaves the default in place instead of overwriting it with the None that
        // fromName returns.
        if (found) out = v;
    }
}

void ReadInt(const Engine::Json& j, const char* key, int32_t& out) {
    if (auto it = j.find(key); it != j.end()) {
        if (auto n = Engine::IntegerOf<int32_t>(*it)) out = *n;
    }
}

}  // namespace

void from_json(const Engine::Json& j, TutorialSettings& s) {
    if (!j.is_object()) return;
    ReadEnum(j, "TutorialId", s.TutorialId, &TutorialIdFromName);
    ReadEnum(j, "StartTriggerType", s.StartTriggerType, &TutorialStartTriggerTypeFromName);
    if (auto it = j.find("_enabled"); it != j.end() && it->is_boolean()) s._enabled = it->get<bool>();
    if (auto it = j.find("StartPlaces"); it != j.end() && it->is_array()) {
        // Elements that are not strings are passed over; the others keep their order.
        for (const auto& p : *it)
            if (p.is_string()) s.StartPlaces.push_back(p.get<std::string>());
    }
    if (auto it = j.find("GameConditionSettings"); it != j.end() && it->is_array()) {
        for (const auto& c : *it) {
            if (c.is_object()) s.GameConditionSettings.push_back(c.get<GameConditionSettings>());
        }
    }
    ReadInt(j, "_order", s._order);
    ReadInt(j, "_priority", s._priority);
    // Comes last because the caption is made from the id, order and priority read above; a caption
    // in the JSON is not read.
    s.RebuildCaption();
}

void from_json(const Engine::Json& j, TutorialsConfig& c) {
    if (!j.is_object()) return;
    const auto it = j.find("TutorialsSettings");
    if (it == j.end() || !it->is_array()) return;
    for (const auto& e : *it) {
        // The entry reader returns at once for anything but an object, so without this check a
        // stray value would be added as an enabled entry with the id None.
        if (!e.is_object()) {
            Engine::Debug::LogError("[TutorialsSettingsStorage] an entry that is no object is left out: " + e.dump());
            continue;
        }
        c.TutorialsSettings.push_back(e.get<TutorialSettings>());
    }
}

void from_json(const Engine::Json& j, TutorialsSettingsStorageData& d) {
    if (!j.is_object()) return;
    // Replaces the whole config; a value that is not an object gives an empty list.
    if (auto it = j.find("config"); it != j.end()) d.config = it->get<TutorialsConfig>();
}

}  // namespace Quillory
