#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modes/GameModeSlotInfo.h"
#include "platform/engine/Json.h"

namespace Quillory::GameModesSelection {

using Match::GameMode;
using Modes::GameModeSlotInfo;

// One slot of the GameModes configuration: the modes it rotates through and its daily change time.
// JSON: {"i": index, "m": [mode names], "t": "hh:mm:ss"}.
class GameModeSlotConfig {
public:
    int32_t Index = 0;
    std::vector<std::string> GameModes;
    std::string ChangeTimeOfDayStr;
    // The entries named by GameModes that the configuration has, resolved after reading.
    std::vector<std::shared_ptr<const GameModeSlotInfo>> Modes;

    // Seconds after midnight at which the slot changes mode, parsed on first use and kept. A text
    // that is not a time of day is logged and read as 00:00, so one bad slot never stops the others.
    int64_t ChangeTime() const;

    // "h:mm", "h:mm:ss" or "d.hh:mm:ss", as the standard time-span text; none otherwise.
    static std::optional<int64_t> ParseTimeOfDay(const std::string& text);

private:
    mutable std::optional<int64_t> changeTime_;
};

void from_json(const Engine::Json& j, GameModeSlotConfig& slot);
void to_json(Engine::Json& j, const GameModeSlotConfig& slot);

}  // namespace Quillory::GameModesSelection
