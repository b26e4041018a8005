#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "matchbase/GameMode.h"
#include "platform/engine/Event.h"
#include "progress/sync/ProgressOperation.h"

namespace Quillory::Match {

enum class MatchResult : int32_t { None = 0, Victory = 1, Defeat = 2, Draw = 3 };

// The local player's lifetime statistics, kept in the player-statistics progress slot and updated
// from match events.
class PlayerStatistics {
public:
    static constexpr const char* Trophies = "t";
    static constexpr const char* SeasonTrophies = "st";
    static constexpr const char* RankedBattles = "b";
    static constexpr const char* AllBattles = "bt";
    static constexpr const char* Victories = "v";
    static constexpr const char* Defeats = "d";
    static constexpr const char* Kills = "k";
    static constexpr const char* Deaths = "dt";
    static constexpr const char* BattlePassFlag = "fbp";
    static constexpr const char* SelectedCharacterFlag = "ssc";
    static constexpr const char* ReviewState = "ru";
    static constexpr int32_t kCountedEndMatches = 7;

    // Where the values live and where their changes go; UseProgress wires the progress slot.
    struct Links {
        std::function<std::optional<int32_t>(const std::string& key)> read;
        std::function<void(const std::string& key, int32_t value)> write;  // one statistic update each
        std::function<void(ProgressOperation)> beginBatch;
        std::function<void()> endBatch;
        std::function<void(const std::string& name)> analyticsEvent;
        std::function<int32_t()> currentTrophies;
    };
    struct Statics {
        Links links;
        Engine::Event<> changed;
        bool initialised = false;
    };
    static Links& GetLinks();
    static void UseProgress();
    // Subscribes once to the changes that move the statistics: trophy item changes and the slot's
    // own change report. The kill, selected-character and match-reward events call the On* handlers.
    static void Init();
    static Engine::Event<>& Changed();

    static int32_t Get(const char* key);
    static void Set(const char* key, int32_t value);

    static float KillDeathRatio();
    static float WinRate();
    static std::string RatioText(float ratio);

    static void OnMatchReward(MatchResult result, GameMode mode, const std::string& sceneName);
    static void OnPlayerKilled(bool killerIsPlayer, bool killerIsLocal, bool victimIsLocal);
    static void OnTrophiesChanged(int32_t trophies);
    static void OnSelectedCharacterChanged(const std::string& characterName);
    static void SetBattlePassFlag(int32_t value);

private:
    static int32_t Default(const char* key);
};

}  // namespace Quillory::Match
