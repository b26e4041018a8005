/*
 * Gives tip types their names and reads a tip's settings from JSON, tolerating absent or mistyped
 * fields.
 */
#include "tutorial/TipSettings.h"

namespace Quillory {

std::string TipTypeName(TipType type) {
    switch (type) {
        case TipType::None: return "None";
        case TipType::NearZone: return "NearZone";
        case TipType::InZone: return "InZone";
        case TipType::InGrass: return "InGrass";
        case TipType::Trap: return "Trap";
        case TipType::TrapButton: return "TrapButton";
        case TipType::KillPlayer: return "KillPlayer";
        case TipType::LeftPlayers5: return "LeftPlayers5";
        case TipType::LeftPlayers1: return "LeftPlayers1";
    }
    // Reached by values outside the enum, which from_json can produce as it casts the number
    // unchecked: 42 gives "42".
    return std::to_string(static_cast<int32_t>(type));
}

void from_json(const Engine::Json& j, TipSettings& s) {
    // Resetting first makes old contents of s irrelevant: a non-object gives plain defaults, and a
    // field of the wrong type, such as maxShowCount as a string, stays at its default of 1.
    s = TipSettings{};
    if (!j.is_object()) return;
    const auto num = [&](const char* key) { return j.contains(key) && j.at(key).is_number(); };
    if (num("tipType")) s.tipType = static_cast<TipType>(j.at("tipType").get<int32_t>());
    if (num("maxShowCount")) s.maxShowCount = j.at("maxShowCount").get<int32_t>();
    if (num("showCooldown")) s.showCooldown = j.at("showCooldown").get<float>();
    if (num("showTime")) s.showTime = j.at("showTime").get<float>();
    if (j.contains("localizationKey") && j.at("localizationKey").is_string())
        s.localizationKey = j.at("localizationKey").get<std::string>();
}

}  // namespace Quillory
