/*
 * Converts a mode entry to and from JSON with short keys. Both functions must use the same keys,
 * or a written entry loses fields when read back.
 */
#include "modes/GameModeSlotInfo.h"

namespace Quillory::Modes {

void to_json(Engine::Json& j, const GameModeSlotInfo& info) {
    j = Engine::Json{{"n", info.Name},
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

void from_json(const Engine::Json& j, GameModeSlotInfo& info) {
    auto read = [&j](const char* key, auto& field) {
        // A null value counts as missing, so the field keeps what it held before the call.
        if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(field);
    };
    read("n", info.Name);
    // The enum travels as a number. Starting from the current mode means an entry without "gm"
    // leaves it unchanged.
    int32_t mode = static_cast<int32_t>(info.GameMode);
    read("gm", mode);
    info.GameMode = static_cast<Match::GameMode>(mode);
    read("m", info.Map);
    read("a", info.IsAvailable);
    read("tcn", info.TeamSize);
    read("p", info.PlayersCount);
    read("awb", info.AloneWithBots);
    read("bss", info.BrSpecificSpawn);
    read("tbm", info.TestBotsMap);
    read("ago", info.AdditionalGameModeOption);
}

}  // namespace Quillory::Modes
