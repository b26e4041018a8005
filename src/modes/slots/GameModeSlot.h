#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "modes/GameModeSlotInfo.h"
#include "platform/engine/DateTime.h"

namespace Quillory::GameModesSelection {

using Match::GameMode;
using Modes::GameModeSlotInfo;

// A mode slot as the lobby shows it: its position, the next moment its mode changes (UTC) and the
// mode it shows. Immutable after construction.
class GameModeSlot {
public:
    GameModeSlot(int32_t index, Engine::DateTime date, std::shared_ptr<const GameModeSlotInfo> info);

    int32_t Index() const { return index_; }
    const Engine::DateTime& Date() const { return date_; }
    const GameModeSlotInfo& Info() const { return *info_; }
    const std::shared_ptr<const GameModeSlotInfo>& SharedInfo() const { return info_; }

    Match::GameMode GameMode() const { return info_->GameMode; }
    // The localised title or description of the mode; none when its key is empty.
    std::optional<std::string> Title() const;
    std::optional<std::string> Description() const;
    const std::string& Map() const { return info_->Map; }
    bool IsAvailable() const { return info_->IsAvailable; }
    bool AloneWithBots() const { return info_->AloneWithBots; }
    bool BrSpecificSpawn() const { return info_->BrSpecificSpawn; }
    int32_t TeamSize() const { return info_->TeamSize; }
    const std::optional<std::string>& MarkerTag() const { return markerTag_; }

    // Whole seconds from 1970 (floored); kept once positive, computed anew otherwise.
    int64_t DateUnixSeconds() const;
    // The date minus the server time (or its estimate), never below zero; none while no server time
    // is known.
    std::optional<int64_t> TimeLeft() const;
    // The same against a given server time in Unix seconds.
    std::optional<int64_t> TimeLeftAt(int64_t nowSeconds) const;

private:
    int32_t index_;
    Engine::DateTime date_;
    std::shared_ptr<const GameModeSlotInfo> info_;
    std::optional<std::string> markerTag_;
    mutable int64_t dateUnixSeconds_ = 0;
};

}  // namespace Quillory::GameModesSelection
