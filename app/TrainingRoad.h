#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MatchActivityReport.h"
#include "MatchHudReport.h"
#include "ModeMatchReport.h"

namespace Engine {
class World;
}

// The match road after the lobby: taps the lobby's training entry (or its battle button) as a finger
// would, then follows the match (the training scene loaded offline; for the battle, the matchmaking
// window until the game server's matchmaking names a room and the realtime service's room loads the
// map), runs it to its result, reads the result screen, goes back to the lobby by its button and
// reads the lobby's header, printing a line at each stage and one result line. A stage the program
// cannot reach yet stops the road with its reason.
class TrainingRoad {
public:
    enum class Outcome { Running, Finished, Failed };
    enum class Kind { Training, Battle };

    static constexpr const char* kEntryName = "TrainingButton";
    static constexpr const char* kBattleEntryName = "BattleButton";
    // The play button of the training tutorial's entry screen.
    static constexpr const char* kScreenPlayName = "PlayButton";
    // Real seconds the matchmaking window may take to get its room and the map to load.
    static constexpr double kMatchmakingSeconds = 120.0;

    // A battle may first pick a slot of the mode rotation by its mode name ("GemsGrab").
    explicit TrainingRoad(Kind kind = Kind::Training, std::string modeName = {})
        : kind_(kind), modeName_(std::move(modeName)), stage_(modeName_.empty() ? Stage::Entry : Stage::ChooseMode) {}
    // A battle whose search another step started (a squad's common search): the road follows it from
    // the found room's map loading on.
    void FollowFoundMatch(const std::string& map);
    // Game time a loaded match has to reach its result.
    static constexpr double kMatchSeconds = 600.0;
    // Game time a loaded match scene has to show its game-mode controller.
    static constexpr double kModeSeconds = 5.0;
    // Game time the display has after the result to show the winners and open the reward window.
    static constexpr double kRewardSeconds = 10.0;
    // Frames the lobby has to offer the entry, and the scene to follow the tap.
    static constexpr int64_t kWaitFrames = 600;

    // Once per frame, after the step.
    Outcome Step(Engine::World& world);
    const std::string& Reason() const { return reason_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    int64_t Frames() const { return frames_; }
    // Whether the entry has been tapped and the match it chose is known (its map), so a caller can
    // tell the tap from the match that follows it.
    bool MatchChosen() const { return !map_.empty() && stage_ != Stage::ChooseMode && stage_ != Stage::Entry; }
    const std::string& Map() const { return map_; }

private:
    // Frames the result screen has to finish its reveal, and the lobby to come back after it.
    static constexpr int64_t kResultFrames = 1800;

    enum class Stage { ChooseMode, Entry, Matchmaking, Loading, Match, Result, Lobby };
    Outcome StepChooseMode();
    Outcome StepMatchmaking(Engine::World& world);
    Outcome StepResult(Engine::World& world);
    std::string Label() const { return kind_ == Kind::Battle ? "match" : "training match"; }
    Outcome StepLobby();
    void PressRespawn();
    void Print(const std::string& line);
    // A line when the trainer tip banner shows a new text.
    void PrintTip();
    Outcome Fail(std::string reason);
    void Unsubscribe();

    Kind kind_;
    std::string modeName_;
    Stage stage_;
    // Choosing the mode: 0 the rotation unlocked, 1 the picker asked for, 2 the cell tapped.
    int chooseStep_ = 0;
    int32_t cellTaps_ = 0;
    // The matchmaking window as last printed, and the found room.
    bool windowShown_ = false;
    int32_t shownCount_ = -1;
    bool matchFound_ = false;
    uint64_t foundToken_ = 0;
    bool foundSubscribed_ = false;
    int32_t mode_ = 0;
    double matchmakingStart_ = 0.0;
    // The header before the match, and what the result screen said was paid.
    int32_t trophiesBefore_ = 0;
    int32_t tokensBefore_ = 0;
    std::string paidTrophies_ = "-";
    std::string paidTokens_ = "-";
    std::string resultLine_;
    int64_t frames_ = 0;
    int64_t stageFrames_ = 0;
    double matchStart_ = 0.0;
    std::string map_;
    // The mode selection before the tap: the entry's own selection replaces it.
    std::shared_ptr<const void> before_;
    bool subscribed_ = false;
    uint64_t finishedToken_ = 0;
    std::optional<int32_t> result_;
    int64_t matchFrames_ = 0;
    int32_t localKills_ = 0;
    bool roundStarted_ = false;
    bool pressedBack_ = false;
    bool respawnPressed_ = false;
    int32_t respawns_ = 0;
    bool okPressed_ = false;
    MatchHudReport hud_;
    ModeMatchReport modeReport_;
    MatchActivityReport activity_;
    bool tipShown_ = false;
    std::string tipText_;
    double resultAt_ = 0.0;
    std::string reason_;
    std::vector<std::string> lines_;
};
