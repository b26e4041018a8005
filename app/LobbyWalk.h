#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bootstrap/ClientStart.h"
#include "platform/engine/Json.h"

class TrainingRoad;
class WalkClient;

namespace Engine {
class World;
}
namespace Gui {
class InputField;
}

// Runs a script of taps, swipes and typing on the lobby's real widget tree once the lobby has
// started, and prints one line per step: the current slide, the windows in front and the header.
// A step whose feature does not exist yet prints as skipped.
class LobbyWalk {
public:
    enum class Outcome { Running, Finished, Failed };
    // The clients a step may name ("client"); "A" is the world the walk is stepped with, the others
    // are the walk's own (WalkClient), started with the start options given to SetClientStart.
    static constexpr const char* kMainClient = "A";

    LobbyWalk();
    ~LobbyWalk();
    LobbyWalk(LobbyWalk&&) noexcept;
    LobbyWalk& operator=(LobbyWalk&&) noexcept;

    // The script: {"steps": [{"do": ..., ...}, ...]}; none with the reason when it is malformed.
    static std::optional<LobbyWalk> Load(const std::string& file, std::string& error);
    static std::optional<LobbyWalk> FromJson(const Engine::Json& script, std::string& error);

    // How the walk starts its other clients: each gets the folder "client-<name>" inside the given
    // data folder. Without it, their steps print as skipped.
    void SetClientStart(const Bootstrap::ClientStart& start) { clientStart_ = start; }
    // The clients the steps name besides the main one.
    const std::vector<std::string>& OtherClients() const { return otherClients_; }

    // Once per frame, after the main world's step; the walk steps its other clients itself.
    Outcome Step(Engine::World& world);
    const std::string& Reason() const { return reason_; }
    int64_t Frames() const { return frames_; }
    int32_t Passed() const { return passed_; }
    int32_t Skipped() const { return skipped_; }
    // Passed steps that called the game's code instead of acting through the widget tree, and how
    // many of them were the walk's grants.
    int32_t Direct() const { return direct_; }
    int32_t Grants() const { return grants_; }
    static bool CallsCodeDirectly(const Engine::Json& step);
    static bool IsGrant(const Engine::Json& step);
    const std::vector<std::string>& Lines() const { return lines_; }

    // What the walk prints of the lobby: slide, windows and header.
    static std::string Describe();

private:
    struct StepState {
        int64_t frames = 0;
        bool started = false;
        bool sawNone = false;
        int32_t clicks = 0;
        int32_t phase = 0;   // the chest step's progress
        int32_t issued = 0;  // rewards printed so far
        std::string pending;  // why the step is still waiting
        std::shared_ptr<bool> done;  // set by a callback the step waits for
        std::string before;          // what the step saw when it started
        std::shared_ptr<std::string> text;  // an answer the step waits for
        bool startChecked = false;          // a swipe starts away from its target
        int32_t held = 0;                   // frames the finger has been down
        float fingerX = 0.0f, fingerY = 0.0f, fingerStep = 0.0f;
        std::function<void()> cleanup;      // undoes what the step registered
        std::shared_ptr<void> kept;         // what the step watches, kept alive until it ends
    };
    // Starts or continues the current step: true when it is done (passed, skipped or failed).
    bool RunStep(const Engine::Json& step, StepState& state, std::string& verdict);
    void Print(const std::string& line);
    // The finger's steps: a swipe of the carousel made of drags, and text typed into an input.
    bool RunSwipeStep(const Engine::Json& step, StepState& state, std::string& verdict);
    bool RunTypeStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // A list dragged by a finger until the step's target can be tapped.
    bool RunDragStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The text with "{id of A}" and "{id of B}" replaced by the ids those clients' headers show.
    std::string WithPlayerIds(std::string text);
    // A typed nickname with a listed word: masked in the field, and masked in what the server got.
    bool CheckMaskedNickname(Gui::InputField& field, const std::string& text, StepState& st, std::string& verdict);
    // The chest steps: tokens granted for a lobby chest, and the open chest tapped through.
    bool RunChestStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The characters slide's steps: the gallery, a character tapped, its card, a level bought and
    // seen in the server's log, the character selected.
    bool RunCharactersStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The profile steps: the own profile, the trophies board with the local row, the review prompt.
    bool RunProfileStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The task steps: the tasks the manager runs from the quests document, then the points they gained.
    bool RunTasksStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The task manager's steps: its gate, the walk's grant past it, the day's tasks, a refresh.
    bool RunTaskManagerStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The trophy road and gifts steps: trophies granted, the road printed, a reached reward claimed
    // from its cell (a second tap refused), the day's gifts printed and the available one opened.
    // Trophies for the selected character, as a match's reward gives them (inside the caller's
    // batch); the character's name, or empty without a selected character.
    static std::string GrantSelectedCatTrophies(int32_t count);
    bool RunProgressionStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The tutorials that started when the lobby was shown, with their current steps.
    // The tutorials started with the lobby, and the training tutorial's entry screen tapped.
    bool RunTutorialStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The training entry screen's play button tapped, and the training match it starts followed to
    // its result and back to the lobby.
    bool RunTrainingStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The clan steps: the clans level granted and the clans board.
    bool RunClansStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The party steps between two clients: the invitation, the squad and its chat, the common search
    // and its stop, leaving. What one client's step learns for another's is kept in shared_.
    bool RunPartyStep(const Engine::Json& step, StepState& state, std::string& verdict);
    static bool IsPartyAction(const std::string& action);
    bool RunFriendsStep(const Engine::Json& step, StepState& state, std::string& verdict);
    static bool IsFriendsAction(const std::string& action);
    // The developer build's steps: the log console, the bot settings panel, the log files.
    bool RunDevStep(const Engine::Json& step, StepState& state, std::string& verdict);
    static bool IsDevAction(const std::string& action);
    // The social screens' steps: what a window shows.
    bool RunSocialStep(const Engine::Json& step, StepState& state, std::string& verdict);
    static bool IsSocialAction(const std::string& action);
    bool FriendsWindowStep(const Engine::Json& step, StepState& state, std::string& verdict);
    bool ClanChatAcceptStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The ranked battles played through the battle button against the realtime service's bots, and
    // the rewards providers as the battles left them.
    bool RunBattlesStep(const Engine::Json& step, StepState& state, std::string& verdict);
    static bool IsBattlesAction(const std::string& action);
    bool ClanMemberMenuStep(const Engine::Json& step, StepState& state, std::string& verdict);
    bool ClanRoleStep(const Engine::Json& step, StepState& state, std::string& verdict);
    // The world of a named client; null when it is not running.
    Engine::World* ClientWorld(const std::string& name);
    void StartClients();

    Engine::World* main_ = nullptr;  // the world of the current Step call
    std::optional<Bootstrap::ClientStart> clientStart_;
    std::vector<std::string> otherClients_;
    std::map<std::string, std::unique_ptr<WalkClient>> clients_;
    bool clientsStarted_ = false;
    std::map<std::string, std::string> shared_;
    // The match each client is playing, by client: the training match, the ranked battles' and the
    // squad's.
    std::map<std::string, std::unique_ptr<TrainingRoad>> roads_;

    std::vector<Engine::Json> steps_;
    size_t index_ = 0;
    StepState state_;
    std::string reason_;
    int64_t frames_ = 0;
    int32_t passed_ = 0;
    int32_t skipped_ = 0;
    int32_t direct_ = 0;
    int32_t grants_ = 0;
    bool failed_ = false;
    std::vector<std::string> lines_;
};
