#pragma once
#include <array>
#include <string_view>

#include "platform/engine/Json.h"
#include "progress/slots/BattlePassSaveData.h"

namespace Quillory {

// The battle-pass record as a compact-key tree, and the keys of the battle-pass command payloads.
class BattlePassSaveConverter {
public:
    static constexpr std::string_view kLastSeason = "l";
    static constexpr std::string_view kCurrentSeason = "c";
    static constexpr std::string_view kEndMarked = "m";
    static constexpr std::string_view kActive = "a";
    static constexpr std::string_view kFakeEnded = "f";
    static constexpr std::string_view kUnused = "p";
    static constexpr std::string_view kStartTime = "s";
    static constexpr std::string_view kEndTime = "e";
    static constexpr std::string_view kRewards = "r";
    static constexpr std::string_view kLevel = "l";
    static constexpr std::string_view kTrack = "t";
    static constexpr std::string_view kTime = "t";
    static constexpr std::array<std::string_view, 12> kKeys{kLastSeason, kCurrentSeason, kEndMarked, kActive,
                                                           kFakeEnded,  kUnused,        kStartTime, kEndTime,
                                                           kRewards,    kLevel,         kTrack,     kTime};

    // Zero numbers, clear flags and unset times are left out; "r" is always written.
    Engine::Json ToTree(const BattlePassSaveData& record) const;
    // Absent keys keep the initial values; throws when a present value cannot be converted.
    BattlePassSaveData FromTree(const Engine::Json& tree) const;
};

}  // namespace Quillory
