#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "matchbase/GameMode.h"
#include "platform/engine/Json.h"

namespace Quillory::GameModesSelection {

using Match::GameMode;

// A mode entry: what a mode slot offers and what every mode selection of the game holds.
// JSON keys: "n", "gm", "m", "a", "tcn", "p", "awb", "bss", "tbm", "ago"; the title and description
// keys are not serialised, so entries read from the configuration have none.
class GameModeSlotInfo {
public:
    std::string Name;
    Match::GameMode GameMode = Match::GameMode::None;
    std::string TitleKey;
    std::string DescriptionKey;
    std::string Map;
    bool IsAvailable = false;
    int32_t TeamSize = 0;
    int32_t PlayersCount = 0;
    bool AloneWithBots = false;
    bool BrSpecificSpawn = false;
    bool TestBotsMap = false;
    int32_t AdditionalGameModeOption = 0;

    // The game's copy of an entry (its copy constructor): only the mode, the map, both keys, the
    // team size and the player count; the name, the flags and the option keep their defaults.
    // Kept as the game has it; callers that copy a selection this way re-read the rest from its
    // slot. A plain C++ copy keeps every field, as sharing the entry did.
    static GameModeSlotInfo Copy(const GameModeSlotInfo& other);

    // The localised title or description; none when its key is empty.
    std::optional<std::string> Title() const;
    std::optional<std::string> Description() const;
    void SetTitleKey(std::string key) { TitleKey = std::move(key); }
    void SetDescriptionKey(std::string key) { DescriptionKey = std::move(key); }

    bool operator==(const GameModeSlotInfo&) const = default;
};

// The mode's name as JSON writes it, and the reader of a name or a number.
std::optional<GameMode> GameModeFromJson(const Engine::Json& value);

void to_json(Engine::Json& j, const GameModeSlotInfo& info);
void from_json(const Engine::Json& j, GameModeSlotInfo& info);

}  // namespace Quillory::GameModesSelection
