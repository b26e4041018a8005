/*
 * Converts mode entries to and from their short JSON keys and looks up their display texts. The
 * Read helpers treat an absent or null key as the default and throw on a value of the wrong type.
 * GameModeFromJson reports an unknown mode as none, and from_json turns that into an exception, so
 * a faulty entry is never half read.
 */
#include "modes/slots/GameModeSlotInfo.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "platform/localisation/Localization.h"

namespace Quillory::GameModesSelection {

using Engine::Json;

namespace {

// The only modes the reader accepts, whether given by name or by number. A new enum value must be
// added here and the array size raised, or entries that use it are refused.
constexpr std::array<std::pair<const char*, GameMode>, 8> kModeNames{{
    {"None", GameMode::None},
    {"TeamDeathmatch", GameMode::TeamDeathmatch},
    {"Deathmatch", GameMode::Deathmatch},
    {"GemsGrab", GameMode::GemsGrab},
    {"BattleRoyale", GameMode::BattleRoyale},
    {"BattleRoyaleTest", GameMode::BattleRoyaleTest},
    {"FirstStepsTutorial", GameMode::FirstStepsTutorial},
    {"BattleRoyaleTraining", GameMode::BattleRoyaleTraining},
}};

// Booleans arrive as true/false or as 0/1.
bool ReadFlag(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number_integer() || it->is_number_unsigned()) return it->get<int64_t>() != 0;
    throw std::invalid_argument(std::string("\"") + key + "\" is not a flag");
}

int32_t ReadInt(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return 0;
    // Any JSON number passes this check, a fractional one included.
    if (!it->is_number()) throw std::invalid_argument(std::string("\"") + key + "\" is not a number");
    return it->get<int32_t>();
}

std::string ReadText(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

std::optional<std::string> Localised(const std::string& key) {
    if (key.empty()) return std::nullopt;
    return Localisation::Localization::Get(key);
}

}  // namespace

// Name, IsAvailable, AloneWithBots, BrSpecificSpawn, TestBotsMap and AdditionalGameModeOption are
// not carried over, so a copy of an available entry reads as unavailable. A new field is left out
// as well until it is added here.
GameModeSlotInfo GameModeSlotInfo::Copy(const GameModeSlotInfo& o) {
    GameModeSlotInfo c;
    c.GameMode = o.GameMode;
    c.Map = o.Map;
    c.TitleKey = o.TitleKey;
    c.DescriptionKey = o.DescriptionKey;
    c.TeamSize = o.TeamSize;
    c.PlayersCount = o.PlayersCount;
    return c;
}

std::optional<std::string> GameModeSlotInfo::Title() const { return Localised(TitleKey); }
std::optional<std::string> GameModeSlotInfo::Description() const { return Localised(DescriptionKey); }

std::optional<GameMode> GameModeFromJson(const Json& value) {
    if (value.is_string()) {
        for (const auto& [name, mode] : kModeNames) {
            // The comparison is exact, including case: "deathmatch" finds no mode.
            if (value.get<std::string>() == name) return mode;
        }
        return std::nullopt;
    }
    if (value.is_number_integer() || value.is_number_unsigned()) {
        const int64_t n = value.get<int64_t>();
        for (const auto& [name, mode] : kModeNames) {
            // The number is compared with the listed values and not cast to the enum, so a number
            // outside the table gives none.
            if (static_cast<int64_t>(mode) == n) return mode;
        }
    }
    return std::nullopt;
}

void to_json(Json& j, const GameModeSlotInfo& info) {
    j = Json{{"n", info.Name},
             {"gm", static_cast<int32_t>(info.GameMode)},
             {"m", info.Map},
             {"a", info.IsAvailable},
             {"tcn", info.TeamSize},
             {"p", info.PlayersCount},
             {"awb", info.AloneWithBots},
             {"bss", info.BrSpecificSpawn},
             {"tbm", info.TestBotsMap},
             {"ago", info.AdditionalGameModeOption}};
}

void from_json(const Json& j, GameModeSlotInfo& info) {
    if (!j.is_object()) throw std::invalid_argument("a mode entry is not an object");
    GameModeSlotInfo r;
    r.Name = ReadText(j, "n");
    // An absent or null mode stays None, while a mode that is present but unknown throws.
    if (const auto gm = j.find("gm"); gm != j.end() && !gm->is_null()) {
        const auto mode = GameModeFromJson(*gm);
        if (!mode) throw std::invalid_argument("unknown game mode " + gm->dump());
        r.GameMode = *mode;
    }
    r.Map = ReadText(j, "m");
    r.IsAvailable = ReadFlag(j, "a");
    r.TeamSize = ReadInt(j, "tcn");
    r.PlayersCount = ReadInt(j, "p");
    r.AloneWithBots = ReadFlag(j, "awb");
    r.BrSpecificSpawn = ReadFlag(j, "bss");
    r.TestBotsMap = ReadFlag(j, "tbm");
    r.AdditionalGameModeOption = ReadInt(j, "ago");
    // The target changes only after every field has been read.
    info = std::move(r);
}

}  // namespace Quillory::GameModesSelection
