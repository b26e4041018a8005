#pragma once
#include <cstdint>
#include <string>

#include "matchbase/GameMode.h"
#include "platform/engine/Json.h"

namespace Quillory::Modes {

// A mode entry: what a mode slot offers and what every mode selection holds. The JSON keys are
// those of the GameModes configuration; the title and description keys are not serialised.
struct GameModeSlotInfo {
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

    GameModeSlotInfo() = default;
    // The copy keeps the mode, the map, both keys and the two counts; the rest take their defaults.
    static GameModeSlotInfo CopyOf(const GameModeSlotInfo& other) {
        GameModeSlotInfo c;
        c.GameMode = other.GameMode;
        c.Map = other.Map;
        c.TitleKey = other.TitleKey;
        c.DescriptionKey = other.DescriptionKey;
        c.TeamSize = other.TeamSize;
        c.PlayersCount = other.PlayersCount;
        return c;
    }
    void SetTitleKey(std::string key) { TitleKey = std::move(key); }
    void SetDescriptionKey(std::string key) { DescriptionKey = std::move(key); }
};

void to_json(Engine::Json& j, const GameModeSlotInfo& info);
// Missing keys keep their defaults; a key of the wrong type is an error of the reader.
void from_json(const Engine::Json& j, GameModeSlotInfo& info);

}  // namespace Quillory::Modes
