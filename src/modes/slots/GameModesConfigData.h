#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "modes/slots/GameModeSlotConfig.h"
#include "modes/GameModeSlotInfo.h"
#include "platform/engine/Json.h"

namespace Quillory::GameModesSelection {

using Match::GameMode;
using Modes::GameModeSlotInfo;

// The GameModes remote configuration: {"si": {index: slot}, "mi": {name: mode entry},
// "t": "dd.MM.yyyy/HH:mm"}. Read, then resolved: every slot knows its mode entries.
class GameModesConfigData {
public:
    using SceneCheck = std::function<bool(const std::string&)>;
    // The localisation keys of an entry's title ("mode_" and its name) and of its map's name ("map_"
    // and the map).
    static constexpr const char* kTitleKeyPrefix = "mode_";
    static constexpr const char* kMapKeyPrefix = "map_";

    std::vector<std::shared_ptr<GameModeSlotConfig>> Slots;
    // The day from which rotations are counted, in Unix seconds (UTC).
    int64_t StartDate = 0;

    // Names the entries after their keys, gives them the title and map keys the localisation has, lists the slots in reading order with their entries (names
    // that are not entries are skipped) and empties the read dictionaries. An entry whose map is not a
    // scene of the build is made unavailable and logged: its name would become the scene to load.
    void Resolve(const SceneCheck& isBuildScene);

    // "dd.MM.yyyy/HH:mm" as UTC Unix seconds; none for any other text.
    static std::optional<int64_t> ParseStartDate(const std::string& text);

    tsl::ordered_map<int32_t, std::shared_ptr<GameModeSlotConfig>> _slotsInfo;
    tsl::ordered_map<std::string, std::shared_ptr<GameModeSlotInfo>> _gameModes;
};

// Reads and resolves against the build's scene list.
void from_json(const Engine::Json& j, GameModesConfigData& data);
// The resolved form written back: each slot with its index and each listed entry once.
void to_json(Engine::Json& j, const GameModesConfigData& data);

}  // namespace Quillory::GameModesSelection
