/*
 * Defines the kinds of score, their text form and the cell that holds one player's amount of one
 * kind. Names and numbers convert both ways, so a scores document may key its entries by either.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace Quillory::Modes {

enum class ScoreType : int32_t {
    Kills = 0,
    Flags = 1,
    CurrentGems = 2,
    GemsPickedUp = 3,
    Deaths = 4,
    AbilitiesPoints = 5,
    CommonScore = 6,
    Place = 7,
};

// Indexed by the enum's value, so the order must match ScoreType: index 4 is "Deaths".
constexpr std::array<std::string_view, 8> kScoreTypeNames{"Kills",  "Flags",           "CurrentGems", "GemsPickedUp",
                                                          "Deaths", "AbilitiesPoints", "CommonScore", "Place"};

inline std::string ScoreTypeName(ScoreType t) {
    // A negative value becomes a huge index here and so falls to the number form: -1 gives "-1".
    const auto i = static_cast<size_t>(t);
    return i < kScoreTypeNames.size() ? std::string(kScoreTypeNames[i]) : std::to_string(static_cast<int32_t>(t));
}

// A score-type key of a scores document: the name or the number; none for anything else.
inline std::optional<ScoreType> ParseScoreType(const std::string& key) {
    for (size_t i = 0; i < kScoreTypeNames.size(); ++i) {
        if (kScoreTypeNames[i] == key) return static_cast<ScoreType>(i);
    }
    // Three digits at most keep n within 999, so the sum below cannot overflow. "007" gives Place,
    // "8" gives none.
    if (key.empty() || key.size() > 3) return std::nullopt;
    int32_t n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n >= static_cast<int32_t>(kScoreTypeNames.size())) return std::nullopt;
    return static_cast<ScoreType>(n);
}

enum class CurrentGameState : int32_t {
    PrepareGame = 0,
    RoundInProgress = 1,
    EndRoundTimer = 2,
    EndRound = 3,
    AllPlayersReadyToStart = 4,
};

// One score cell.
struct ScoreContainer {
    std::string userID;
    ScoreType scoreType = ScoreType::Kills;
    int32_t amount = 0;

    void IncreaseAmount(int32_t n) { amount = static_cast<int32_t>(static_cast<int64_t>(amount) + n); }
    void SetAmount(int32_t n) { amount = n; }
    void ReduceAmount(int32_t n) {
        // The amount stops at zero: 3 reduced by 5 leaves 0.
        const int64_t left = static_cast<int64_t>(amount) - n;
        amount = left < 0 ? 0 : static_cast<int32_t>(left);
    }
};

}  // namespace Quillory::Modes
