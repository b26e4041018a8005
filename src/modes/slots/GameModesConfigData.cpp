/*
 * Reads the configuration document into two dictionaries and resolves them into a slot list whose
 * slots point at shared mode entries. from_json fills _slotsInfo and _gameModes, then Resolve
 * links and empties them, so later users work with Slots alone. Writing goes the other way and
 * rebuilds both dictionaries from Slots.
 */
#include "modes/slots/GameModesConfigData.h"

#include <charconv>
#include <stdexcept>

#include "modes/slots/BuildScenes.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Debug.h"
#include "platform/localisation/Localization.h"

namespace Quillory::GameModesSelection {

using Engine::Json;

void GameModesConfigData::Resolve(const SceneCheck& isBuildScene) {
    // The list is rebuilt from the dictionaries, which this method empties at its end; a second
    // call without refilling them leaves no slots.
    Slots.clear();
    for (auto& [name, entry] : _gameModes) {
        entry->Name = name;
        // The document carries no display texts: a mode's title and its map's name are the
        // localisation entries named after them, when the tables have them.
        if (entry->TitleKey.empty() && Localisation::Localization::Has(kTitleKeyPrefix + name))
            entry->TitleKey = kTitleKeyPrefix + name;
        if (entry->DescriptionKey.empty() && Localisation::Localization::Has(kMapKeyPrefix + entry->Map))
            entry->DescriptionKey = kMapKeyPrefix + entry->Map;
        // Without a scene check no entry stays available.
        if (entry->IsAvailable && !(isBuildScene && isBuildScene(entry->Map))) {
            Engine::Debug::LogWarning("[GameModesConfigData.Resolve] mode \"" + name + "\" names the map \"" +
                                      entry->Map + "\", which is not a scene of this build: not available");
            entry->IsAvailable = false;
        }
    }
    for (auto& [index, slot] : _slotsInfo) {
        // The dictionary key wins over the "i" read inside the slot.
        slot->Index = index;
        slot->Modes.clear();
        for (const auto& name : slot->GameModes) {
            const auto it = _gameModes.find(name);
            // Slots share the entry and do not copy it, so two slots naming one mode point at the
            // same object.
            if (it != _gameModes.end()) slot->Modes.push_back(it->second);
        }
        Slots.push_back(slot);
    }
    _slotsInfo.clear();
    _gameModes.clear();
}

std::optional<int64_t> GameModesConfigData::ParseStartDate(const std::string& text) {
    const auto date = Engine::DateTime::ParseExact(text, "dd.MM.yyyy/HH:mm", Engine::DateTimeKind::Utc);
    if (!date) return std::nullopt;
    return (date->Ticks() - Engine::DateTime::UnixEpochTicks) / Engine::TimeSpan::TicksPerSecond;
}

void from_json(const Json& j, GameModesConfigData& data) {
    if (!j.is_object()) throw std::invalid_argument("the GameModes document is not an object");
    GameModesConfigData r;
    if (const auto si = j.find("si"); si != j.end() && !si->is_null()) {
        if (!si->is_object()) throw std::invalid_argument("\"si\" is not an object");
        for (auto it = si->begin(); it != si->end(); ++it) {
            int32_t index = 0;
            const std::string& key = it.key();
            const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            // The whole key must be a number, so "1a" is refused and not taken as slot 1.
            if (ec != std::errc() || ptr != key.data() + key.size()) {
                throw std::invalid_argument("slot key \"" + key + "\" is not an integer");
            }
            auto slot = std::make_shared<GameModeSlotConfig>();
            from_json(it.value(), *slot);
            // Keys that parse to the same number, such as "1" and "01", leave one slot: the later
            // one.
            r._slotsInfo.insert_or_assign(index, std::move(slot));
        }
    }
    if (const auto mi = j.find("mi"); mi != j.end() && !mi->is_null()) {
        if (!mi->is_object()) throw std::invalid_argument("\"mi\" is not an object");
        for (auto it = mi->begin(); it != mi->end(); ++it) {
            auto entry = std::make_shared<GameModeSlotInfo>();
            from_json(it.value(), *entry);
            r._gameModes.insert_or_assign(it.key(), std::move(entry));
        }
    }
    if (const auto t = j.find("t"); t != j.end() && !t->is_null()) {
        const auto start = t->is_string() ? GameModesConfigData::ParseStartDate(t->get<std::string>()) : std::nullopt;
        if (!start) throw std::invalid_argument("start date " + t->dump() + " is not dd.MM.yyyy/HH:mm");
        r.StartDate = *start;
    }
    // Resolving happens on the local object, so the caller's data is replaced only by a complete,
    // linked configuration.
    r.Resolve(&BuildScenes::Contains);
    data = std::move(r);
}

void to_json(Json& j, const GameModesConfigData& data) {
    Json si = Json::object();
    Json mi = Json::object();
    for (const auto& slot : data.Slots) {
        si[std::to_string(slot->Index)] = *slot;
        // Entries are keyed by name, so one shared by several slots is written once. An entry that
        // no slot lists is not written.
        for (const auto& entry : slot->Modes) mi[entry->Name] = *entry;
    }
    const auto date = Engine::DateTime::FromTicks(
        Engine::DateTime::UnixEpochTicks + data.StartDate * Engine::TimeSpan::TicksPerSecond, Engine::DateTimeKind::Utc);
    j = Json{{"si", std::move(si)}, {"mi", std::move(mi)}, {"t", date.ToString("dd.MM.yyyy/HH:mm")}};
}

}  // namespace Quillory::GameModesSelection
