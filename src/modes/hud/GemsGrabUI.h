/*
 * Declares a HUD component with three ways in: the engine calls Awake and OnDestroy, buttons
 * arrive by name through InvokeClick, and the IGemsGrabUI methods start timers and deliver scores.
 * Register binds the public references and colours, while the private handlers follow player
 * events. Both teams share one drawing method, which receives its widgets in a TeamBar. Totals sit
 * in a per-world Statics struct, so the static getters need no HUD object.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modes/IGemsGrabUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}
namespace CombatConstructionSystem {
class IDamageDealer;
}
namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory::Hud {

class BattleRoyaleSpectatorUiController;
class GemsGrabInGameAbilitiesUI;
class GemsGrabMatchResultsUI;
class GemsGrabRoundStartUI;

// The gems-grab heads-up display: the two team gem bars, the local kill count, the dead screen
// with its respawn button, the pre-start and end-of-round timers and the end text; it holds the
// mode's round-start, results and ability screens.
class GemsGrabUI : public Engine::Behaviour, public Gui::ClickTarget, public Modes::IGemsGrabUI {
public:
    using MatchResult = Match::MatchResult;
    using PlayerBaseEntity = Match::PlayerBaseEntity;
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kKills = "Kills: ";
    static constexpr const char* kRespawn = "RESPAWN";
    static constexpr const char* kCountdown = "COUNTDOWN";
    static constexpr const char* kRoundStarted = "ROUND STARTED!";
    static constexpr const char* kDraw = "DRAW!";
    static constexpr const char* kMyTeamWon = "MY TEAM WON";
    static constexpr const char* kEnemyTeamWon = "ENEMY TEAM WON";
    // Counted down one second at a time, so the respawn button unlocks about four seconds after
    // death.
    static constexpr int32_t kRespawnSeconds = 4;
    // Seconds for which the end text stands alone before the results screen opens.
    static constexpr float kResultsDelay = 3.0f;

    // The totals last shown, per world (the bots read them).
    struct Statics {
        // Replaced only after the new totals are drawn; until then it is the old value against
        // which a rise is detected.
        int32_t MyTeamGems = 0;
        int32_t EnemyTeamGems = 0;
    };
    static int32_t MyTeamGems();
    static int32_t EnemyTeamGems();

    // Own team, then the enemy team.
    Engine::Ref<Gui::UITexture> myTeamGemBar;
    Engine::Ref<Gui::Label> myTeamGemCount;
    // The game object of the first tweener is the full display itself: whether it is active tells
    // if the team is shown as having ten gems or more. The second is restarted along with it and
    // may be unset.
    Engine::Ref<Tweening::UITweener> myTeamFullCristalsBarTweener, myTeamFullCristalsColorBarTweener;
    std::vector<Engine::Ref<Tweening::UITweener>> myTeamPickUpTweeners;
    Engine::Ref<Gui::UITexture> enemyTeamGemBar;
    Engine::Ref<Gui::Label> enemyTeamGemCount;
    Engine::Ref<Tweening::UITweener> enemyTTeamFullCristalsBarTweener, enemyTTeamFullCristalsColorBarTweener;
    std::vector<Engine::Ref<Tweening::UITweener>> enemyTeamPickUpTweeners;
    Engine::Ref<Gui::Label> myNickName, myKillsCount;
    // Timers.
    Engine::Ref<Gui::Label> endRoundCountdownText, endRoundTimer;
    // Restarted for each second of the end-of-round countdown, not during the pre-start timer.
    Engine::Ref<Tweening::UITweener> endRoundTimerTweener;
    Gui::Color defaultTimerColor = Gui::Color::White();
    // Used for the last five seconds of the end-of-round countdown.
    Gui::Color lastSecondsTimerColor{1, 0, 0, 1};
    // The end of the game.
    Engine::Ref<Gui::Label> endGameResultLabel;
    Gui::Color endGameDrawColor = Gui::Color::White();
    Gui::Color endGameMyTeamWonColor{0, 0, 1, 1};
    Gui::Color endGameEnemyTeamWonColor{1, 0, 0, 1};
    // The dead screen.
    Engine::Ref<Engine::GameObject> deadUI;
    Engine::Ref<Gui::Label> respawnButtonLabel;
    Engine::Ref<Gui::UITexture> respawnButton;
    // Its enabled state is the only record of whether respawning is unlocked;
    // IsRespawnButtonEnabled reads it and gives false when it is unset.
    Engine::Ref<Engine::Behaviour> respawnButtonCollider;
    Gui::Color activeRespawnButtonCollor = Gui::Color::White();
    Gui::Color deactivateRespawnButtonCollor = Gui::Color::Grey();
    // Sub-screens and groups.
    Engine::Ref<GemsGrabInGameAbilitiesUI> abilitiesUI;
    Engine::Ref<GemsGrabMatchResultsUI> matchResultsUI;
    Engine::Ref<GemsGrabRoundStartUI> roundStartUI;
    Engine::Ref<Engine::GameObject> commonInfoUI, gemTeamCounerUI;
    Engine::Ref<Tweening::UITweener> myPlayerKilledTextureTweener;
    Engine::Ref<Engine::GameObject> healMeButton;
    Engine::Ref<BattleRoyaleSpectatorUiController> _gemsDevSpectatorUi;

    // IGemsGrabUI.
    void StartEndRoundCountdown(float seconds) override;
    void StopEndRoundCountdown() override;
    void StartPreStartTimer(float seconds) override;
    void StartEndGame(MatchResult result) override;
    void ShowRoundStart() override;
    void OnScoreChanged(const std::string& playerId, Modes::ScoreType type, int32_t amount) override;

    // One routine serves both timers: preStart blanks the digits and adds the round-started text
    // at the end.
    Engine::Routine TimerRoutine(float seconds, bool preStart);
    Engine::Routine EndGameRoutine(MatchResult result);
    // Draws without storing, so a direct call changes the bar but not what MyTeamGems() returns.
    void ShowMyTeamGems(int32_t n);
    void ShowEnemyTeamGems(int32_t n);
    void ShowDeadScreen();
    void RespawnButtonClick();
    void CameraClick();
    void Exit();
    void SwitchDevFireButtonState() {}
    void HealUpMyPlayer() {}

    bool IsEndRoundCountdownRunning() const { return endRoundCountdown_.IsRunning(); }
    bool IsRespawnButtonEnabled() const;

    void Awake() override;
    void OnDestroy() override;
    bool InvokeClick(std::string_view method) override;

private:
    // The widgets of one team, gathered for a single ShowTeamGems call.
    struct TeamBar {
        Engine::Ref<Gui::UITexture> bar;
        Engine::Ref<Gui::Label> count;
        Engine::Ref<Tweening::UITweener> fullPosition, fullAlpha;
        // Borrowed from the HUD's own vector and dereferenced without a test, so it must not be
        // null.
        const std::vector<Engine::Ref<Tweening::UITweener>>* pickUps;
    };
    void ShowTeamGems(const TeamBar& bar, int32_t n, int32_t stored);
    void OnAnyPlayerKilled(PlayerBaseEntity* victim, CombatConstructionSystem::IDamageDealer* killer);
    void OnAnyPlayerRespawned(PlayerBaseEntity* entity);
    void OnAnyPlayerSpawned(PlayerBaseEntity* entity);
    Engine::Routine RespawnCountdownRoutine();
    void Unsubscribe();

    // Covers the end-of-round countdown only; it blocks a second start and allows a stop.
    Engine::RoutineHandle endRoundCountdown_;
    // Kept so that a new death can stop the previous countdown.
    Engine::RoutineHandle respawnCountdown_;
    bool subscribed_ = false;
    // Separate from subscribed_ because this handler is removed early, at the first own spawn.
    bool spawnedSubscribed_ = false;
    // Separate because the mode controller can be absent in Awake while the player events are
    // still subscribed.
    bool scoreSubscribed_ = false;
};

}  // namespace Quillory::Hud
