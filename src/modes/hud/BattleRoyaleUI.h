/*
 * Declares a display that is driven from three sides. The engine calls Awake, Start and OnDestroy,
 * the bound mode raises counter events and calls the public Show and Hide methods, and buttons
 * arrive by name through InvokeClick. Scene objects come in through the public references, any of
 * which may be empty. The private part keeps the bound mode, the local player and the state of the
 * countdown, the zone warnings and the end sequence, and the getters expose the outcome.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "modes/BaseGameModeController.h"
#include "modes/hud/RespawnCountdown.h"
#include "modes/hud/ZoneWarnings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}
namespace Quillory::Abilities {
class BaseInGameAbilitiesUI;
}
namespace Quillory::AbilitySystem::UI {
class OneAbillityBRInGameAbilitiesUI;
}
namespace Quillory::Modes {
class BattleRoyaleGameModeController;
}

namespace Quillory::Hud {

class BattleRoyaleRoundStartUI;
// Implemented in BattleRoyaleWatchModeUiController.cpp, despite the different file name.
class BattleRoyaleSpectatorUiController;

// The battle-royale heads-up display: alive players and teams, the local player's kills, the
// revive countdown, the zone's edge warnings, the dead panel with its exit, the prepare-to-start
// label, and at the end the winners banner followed by the reward window.
class BattleRoyaleUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    using MatchResult = Match::MatchResult;
    using ScoreTable = Modes::BaseGameModeController::ScoreTable;
    static void Register(Engine::ComponentRegistry& registry);

    // Time between showing the winners banner and opening the rewards; it does not apply when
    // there is no winning team.
    static constexpr float kBannerSeconds = 3.0f;

    // The reward step belongs to the shop and rewards subsystem above the modes: it computes the
    // rewards for the match result and opens the window (result None) under the parent; it may
    // throw, which ends in the lobby.
    struct Links {
        std::function<void(Engine::Transform* parent, MatchResult result, int32_t place, int32_t smallestTeamSize)>
            openRewardWindow;
    };
    // Per-world fallback: Awake copies the default into links when the display has no link of its
    // own.
    struct Statics {
        Links defaults;
    };

    // The arguments of a reward window that opened without an exception. The playersInTeams value
    // of the match end is stored as smallestTeamSize.
    struct RewardWindow {
        MatchResult result;
        int32_t place;
        int32_t smallestTeamSize;
    };

    Engine::Ref<Engine::GameObject> commonInfoContainer;
    // At most one of the two ability interfaces is switched on once Awake has chosen, provided
    // oneabilitiyUI is set.
    Engine::Ref<Abilities::BaseInGameAbilitiesUI> abilitiesUI;
    Engine::Ref<AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI> oneabilitiyUI;
    Engine::Ref<BattleRoyaleRoundStartUI> roundStartUI;
    Engine::Ref<Gui::Label> playersAliveCountLabel;
    Engine::Ref<Gui::Grid> upInfoGrid;
    Engine::Ref<Engine::GameObject> teamsAliveCount;
    Engine::Ref<Gui::Label> teamsAliveCountLabel;
    Engine::Ref<Gui::Label> matchEndLabel;
    Engine::Ref<Gui::Label> respawningTimerLabel;
    Engine::Ref<Engine::GameObject> localRespawnFinalPartText;
    Engine::Ref<Engine::GameObject> myKillsCountContainer;
    Engine::Ref<Gui::Label> myKillsCountLabel;
    Engine::Ref<Engine::GameObject> deadUIContainer;
    Engine::Ref<Engine::GameObject> exitGameButton;
    Engine::Ref<Engine::GameObject> prepareToStartLabel;
    // Gets its local player when that player spawns, and owns the exit button that
    // ShowSpectatorExit switches on.
    Engine::Ref<BattleRoyaleSpectatorUiController> _battleRoyaleSpectatorUiController;
    Engine::Ref<Engine::GameObject> matchResultsUI;
    Engine::Ref<Engine::GameObject> pauseButton;
    // Off by default, so zone warnings appear only where the scene data or code enables them.
    bool needShowZoneWarning = false;
    // Handed to ZoneWarnings as its spacing at every ShowZoneWarning call.
    float timeBtwCheckZone = 5.0f;
    // Each edge has two tweens; the warning's first flag selects between them, see TweenFor.
    Engine::Ref<Tweening::UITweener> upWarningZone, upWarningZoneSecTween;
    Engine::Ref<Tweening::UITweener> downWarningZone, downWarningZoneSecTween;
    Engine::Ref<Tweening::UITweener> leftWarningZone, leftWarningZoneSecTween;
    Engine::Ref<Tweening::UITweener> rightWarningZone, rightWarningZoneSecTween;
    Engine::Ref<Engine::GameObject> healMeButton;
    Links links;

    // Must be called before team counts and kills can show, since both read the bound mode.
    void BindModeController(Modes::BattleRoyaleGameModeController& mode);
    void OnRoundStarted();
    void ShowRespawnTimer(bool isLocalPlayer, int32_t seconds, const std::string& nickname);
    void ShowLocalRespawnFinalPart(bool shown);
    void HideMatchControls();
    void ShowPrepareToStart();
    void HidePrepareToStart();
    void ShowZoneWarning(glm::vec3 zoneCentre, glm::vec3 targetCentre);
    void ShowSpectatorExit();
    // Started by the mode's match end.
    void StartEndOfMatch(MatchResult result, int32_t winnerTeam, int32_t playersInTeams, const ScoreTable& scores);
    void ExitGame();
    void HealUpMyPlayer() {}

    void SetAlivePlayersCount(int32_t count);
    void SetAliveTeamsCount(int32_t count);
    void OnScoreChanged(const std::string& playerId, Modes::ScoreType type, int32_t amount);
    void ShowDeadState();
    void ShowAliveControls();

    // What the display shows, for the run's report and the tests.
    const std::optional<std::string>& WinnersBannerText() const { return banner_; }
    // Empty until the rewards have opened; it stays empty when the sequence ended in the lobby.
    const std::optional<RewardWindow>& RewardWindowOpened() const { return reward_; }
    bool IsEndOfMatchRunning() const { return endRoutine_.IsRunning(); }
    int32_t ZoneWarningsPlayed() const { return warningsPlayed_; }
    std::optional<ScreenEdge> LastWarningEdge() const { return lastEdge_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Returns whether the name was recognised.
    bool InvokeClick(std::string_view method) override;

private:
    // Keeps its own copy of the scores across the banner's wait.
    Engine::Routine EndOfMatchRoutine(MatchResult result, int32_t winnerTeam, int32_t playersInTeams, ScoreTable scores);
    void OpenRewards(MatchResult result, int32_t playersInTeams, const ScoreTable& scores);
    void OnAnyPlayerSpawned(Match::PlayerBaseEntity* entity);
    void OnAnyCombatBanChanged(Match::PlayerBaseEntity* entity);
    void RepositionGrid();
    void ShowAbilityInterfaceOfReceiver();
    void SetChooserShown(bool shown);
    Tweening::UITweener* TweenFor(ScreenEdge edge, bool first) const;

    // Null until BindModeController; SetAliveTeamsCount then hides the counter and OnScoreChanged
    // ignores kills.
    Engine::Ref<Modes::BattleRoyaleGameModeController> mode_;
    // Null until the local player has spawned; needed to remove its handlers in OnDestroy.
    Engine::Ref<Match::PlayerBaseEntity> local_;
    RespawnCountdown countdown_;
    ZoneWarnings warnings_;
    // Lets StartEndOfMatch stop a sequence still in progress; the routine clears it at its end.
    Engine::RoutineHandle endRoutine_;
    // Written only when a winning team exists, and not cleared by a later sequence without one.
    std::optional<std::string> banner_;
    std::optional<RewardWindow> reward_;
    int32_t warningsPlayed_ = 0;
    std::optional<ScreenEdge> lastEdge_;
    // True while the spawn handler is attached, so it is removed exactly once.
    bool spawnedSubscribed_ = false;
};

}  // namespace Quillory::Hud
