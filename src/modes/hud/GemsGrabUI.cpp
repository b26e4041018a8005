/*
 * Turns match events and calls from the mode into what the gems-grab screen shows. Awake
 * subscribes to score changes and to kills, respawns and spawns, and Unsubscribe undoes this with
 * the help of three flags. On a CurrentGems change OnScoreChanged adds up both teams afresh, draws
 * them through ShowTeamGems and only then stores the totals in the world's Statics, because the
 * drawing compares new with old. The local player's death leads to ShowDeadScreen and a countdown
 * routine that ends by unlocking the respawn button. Timers and the end text run as coroutines.
 * Widget references are tested before use, so an unset one is skipped.
 */
#include "modes/hud/GemsGrabUI.h"

#include <cmath>

#include "abilities/AbilityButtonFields.h"
#include "core/scene/SceneLoader.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "modes/BaseGameModeController.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/hud/BattleRoyaleWatchModeUiController.h"
#include "modes/hud/GemsGrabInGameAbilitiesUI.h"
#include "modes/hud/GemsGrabMatchResultsUI.h"
#include "modes/hud/GemsGrabRoundStartUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "ui/RefList.h"

namespace Quillory::Hud {

using Modes::ScoreType;

namespace {
void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// Rewinds before playing, so a tween that is halfway through or already finished runs its whole
// length again. Null is accepted, which lets callers pass unset references straight in.
void Restart(Tweening::UITweener* t) {
    if (!t) return;
    t->ResetToBeginning();
    t->PlayForward();
}
}  // namespace

// Reads the totals of the current world, so it can be called without holding the HUD object. The
// value is the last one stored by OnScoreChanged, or 0 after Awake.
int32_t GemsGrabUI::MyTeamGems() { return Engine::World::Current().Statics<GemsGrabUI>().MyTeamGems; }
int32_t GemsGrabUI::EnemyTeamGems() { return Engine::World::Current().Statics<GemsGrabUI>().EnemyTeamGems; }

void GemsGrabUI::Awake() {
    auto& s = world()->Statics<GemsGrabUI>();
    // The totals live in the world and not in this object, so a HUD created later in the same
    // world would otherwise start from its predecessor's numbers.
    s.MyTeamGems = 0;
    s.EnemyTeamGems = 0;
    // The mode may be absent here. The flag records whether the handler was really added, so that
    // Unsubscribe removes just what was set up.
    if (auto* mode = Modes::BaseGameModeController::Instance()) {
        mode->ScoreChanged.Add(this, &GemsGrabUI::OnScoreChanged).Detach();
        scoreSubscribed_ = true;
    }
    auto& entity = Match::PlayerBaseEntity::S();
    entity.AnyPlayerKilled.Add(this, &GemsGrabUI::OnAnyPlayerKilled).Detach();
    entity.AnyPlayerRespawned.Add(this, &GemsGrabUI::OnAnyPlayerRespawned).Detach();
    entity.AnyPlayerSpawned.Add(this, &GemsGrabUI::OnAnyPlayerSpawned).Detach();
    subscribed_ = true;
    spawnedSubscribed_ = true;
    if (myNickName) myNickName->SetText(Realtime::RealtimeClient::Of(*world()).NickName());
}

void GemsGrabUI::OnDestroy() { Unsubscribe(); }

void GemsGrabUI::Unsubscribe() {
    // Each flag is cleared before its handlers are removed, which makes a second call do nothing.
    // The score handler is dealt with first because it has its own flag and must not be skipped by
    // the early return below.
    if (scoreSubscribed_) {
        scoreSubscribed_ = false;
        if (auto* mode = Modes::BaseGameModeController::Instance()) mode->ScoreChanged.Remove(this, &GemsGrabUI::OnScoreChanged);
    }
    if (!subscribed_) return;
    subscribed_ = false;
    auto& entity = Match::PlayerBaseEntity::S();
    entity.AnyPlayerKilled.Remove(this, &GemsGrabUI::OnAnyPlayerKilled);
    entity.AnyPlayerRespawned.Remove(this, &GemsGrabUI::OnAnyPlayerRespawned);
    // OnAnyPlayerSpawned takes itself off after the first own entity, so this handler may already
    // be gone while the other two are still attached.
    if (spawnedSubscribed_) entity.AnyPlayerSpawned.Remove(this, &GemsGrabUI::OnAnyPlayerSpawned);
    spawnedSubscribed_ = false;
}

// ---- scores and bars ----

void GemsGrabUI::OnScoreChanged(const std::string& playerId, ScoreType type, int32_t amount) {
    // Here playerId and amount are only a trigger: both totals are recomputed from the full player
    // list. With 4 and 3 gems on the local team and 6 on the other, the result is 7 and 6. If the
    // target registry or the mode is missing, both totals become 0 and are shown and stored as
    // such.
    if (type == ScoreType::CurrentGems) {
        auto* mode = Modes::BaseGameModeController::Instance();
        int32_t mine = 0;
        int32_t enemy = 0;
        if (const auto* targets = Match::InGameTargets::Instance(); targets && mode) {
            for (const auto& [id, p] : targets->Players()) {
                auto* e = dynamic_cast<PlayerBaseEntity*>(p);
                // The registry can hold targets that are not players; the cast filters them out.
                if (!e) continue;
                const int32_t gems = mode->GetScore(e->PlayerId(), ScoreType::CurrentGems);
                if (e->IsLocalTeam()) {
                    mine += gems;
                } else {
                    enemy += gems;
                }
            }
        }
        // Draw first, store second. ShowTeamGems gets the stored value as the old total, so
        // storing first would make n equal to it and the pick-up tweens would never play.
        ShowMyTeamGems(mine);
        ShowEnemyTeamGems(enemy);
        auto& s = world()->Statics<GemsGrabUI>();
        s.MyTeamGems = mine;
        s.EnemyTeamGems = enemy;
        return;
    }
    if (type == ScoreType::Kills) {
        auto* mode = Modes::BaseGameModeController::Instance();
        const std::string me = mode && mode->links.localPlayerId ? mode->links.localPlayerId() : std::string();
        // The amount is shown as it comes and not added to anything: 3 gives "Kills: 3". Kills of
        // other players are ignored.
        if (playerId == me && myKillsCount) myKillsCount->SetText(kKills + std::to_string(amount));
    }
}

void GemsGrabUI::ShowMyTeamGems(int32_t n) {
    ShowTeamGems({myTeamGemBar, myTeamGemCount, myTeamFullCristalsBarTweener, myTeamFullCristalsColorBarTweener,
                  &myTeamPickUpTweeners},
                 n, world()->Statics<GemsGrabUI>().MyTeamGems);
}

void GemsGrabUI::ShowEnemyTeamGems(int32_t n) {
    ShowTeamGems({enemyTeamGemBar, enemyTeamGemCount, enemyTTeamFullCristalsBarTweener,
                  enemyTTeamFullCristalsColorBarTweener, &enemyTeamPickUpTweeners},
                 n, world()->Statics<GemsGrabUI>().EnemyTeamGems);
}

void GemsGrabUI::ShowTeamGems(const TeamBar& team, int32_t n, int32_t stored) {
    // Only a rise plays the pick-up tweens: going from 4 to 6 restarts them once, while a drop or
    // an unchanged total leaves them alone.
    if (n > stored) {
        for (const auto& t : *team.pickUps) Restart(t.Get());
    }
    Gui::UITexture* bar = team.bar.Get();
    if (auto* count = team.count.Get()) count->SetText(std::to_string(n));
    // Ten gems fill the bar, so 7 gems give 0.7.
    if (bar) bar->SetFillAmount(static_cast<float>(n) * 0.1f);
    Tweening::UITweener* position = team.fullPosition.Get();
    Tweening::UITweener* alpha = team.fullAlpha.Get();
    Engine::GameObject* full = position ? position->gameObject() : nullptr;
    // Without the position tweener there is no full display to switch to, and the ordinary bar
    // stays in use.
    if (!full) return;
    // The active state of the full display serves as memory, so the switch happens only on
    // crossing the limit. From 9 to 10 the full display appears, its tweens start and the bar is
    // hidden; from 10 to 12 nothing restarts; from 12 to 9 the other branch swaps them back.
    if (n > 9 && !full->activeSelf()) {
        full->SetActive(true);
        Restart(position);
        Restart(alpha);
        if (bar) bar->gameObject()->SetActive(false);
    } else if (n <= 9 && full->activeSelf()) {
        full->SetActive(false);
        position->FinishAtEnd();
        if (alpha) alpha->FinishAtEnd();
        if (bar) bar->gameObject()->SetActive(true);
    }
}

// ---- the dead screen ----

void GemsGrabUI::OnAnyPlayerKilled(PlayerBaseEntity* victim, CombatConstructionSystem::IDamageDealer*) {
    // The event fires for any player, but the dead screen concerns just the local one.
    if (!victim || !victim->IsLocalPlayer()) return;
    ShowDeadScreen();
    if (auto* panel = abilitiesUI.Get()) panel->OpenChoosePanel();
    if (auto* t = myPlayerKilledTextureTweener.Get()) {
        // The object has to be active before its tween is restarted below; the finish handler
        // switches it off again. That handler holds a Ref and tests it, since it runs later, when
        // the tweener may no longer exist.
        t->gameObject()->SetActive(true);
        Engine::Ref<Tweening::UITweener> ref = t;
        t->SetOnFinished([ref] {
            if (ref) ref->gameObject()->SetActive(false);
        });
        Restart(t);
    }
}

void GemsGrabUI::ShowDeadScreen() {
    SetActive(deadUI.Get(), true);
    if (respawnButtonCollider) respawnButtonCollider->SetEnabled(false);
    if (respawnButton) respawnButton->SetColor(deactivateRespawnButtonCollor);
    // A countdown from an earlier death is stopped first; otherwise two routines would write to
    // the same label, and the older one would unlock the button too early.
    if (respawnCountdown_.IsRunning()) StopCoroutine(respawnCountdown_);
    respawnCountdown_ = StartCoroutine(RespawnCountdownRoutine());
}

Engine::Routine GemsGrabUI::RespawnCountdownRoutine() {
    // With kRespawnSeconds at 4 the label shows 4, 3, 2 and 1 for a second each. The button is
    // unlocked only after the last wait.
    for (int32_t n = kRespawnSeconds; n >= 1; --n) {
        if (respawnButtonLabel) respawnButtonLabel->SetText(std::to_string(n));
        co_await Engine::WaitForSeconds{1.0f};
    }
    if (respawnButtonCollider) respawnButtonCollider->SetEnabled(true);
    if (respawnButtonLabel) respawnButtonLabel->SetText(kRespawn);
    if (respawnButton) respawnButton->SetColor(activeRespawnButtonCollor);
}

bool GemsGrabUI::IsRespawnButtonEnabled() const {
    return respawnButtonCollider && respawnButtonCollider->enabled();
}

void GemsGrabUI::RespawnButtonClick() {
    // The screen closes at once, without waiting for the respawn. OnAnyPlayerRespawned closes it
    // again, which is harmless and also covers a respawn that did not start from this button.
    SetActive(deadUI.Get(), false);
    if (auto* panel = abilitiesUI.Get()) panel->CloseChoosePanel();
    auto* mode = Modes::BaseGameModeController::Instance();
    // The link is tested before it is called, and the player it returns may be null; in either
    // case no respawn is requested.
    PlayerBaseEntity* me = mode && mode->links.localPlayer ? mode->links.localPlayer() : nullptr;
    if (mode && me) mode->RequestRespawn(me);
}

void GemsGrabUI::OnAnyPlayerRespawned(PlayerBaseEntity* entity) {
    if (!entity || !entity->IsLocalPlayer()) return;
    SetActive(deadUI.Get(), false);
    if (auto* panel = abilitiesUI.Get()) panel->CloseChoosePanel();
}

void GemsGrabUI::OnAnyPlayerSpawned(PlayerBaseEntity* entity) {
    // Spawns of other players return here without using up the subscription. The first entity that
    // IsMine clears the flag, removes the handler and sets up the spectator interface, so later
    // own spawns do not initialise it again.
    if (!entity || !entity->IsMine() || !spawnedSubscribed_) return;
    spawnedSubscribed_ = false;
    Match::PlayerBaseEntity::S().AnyPlayerSpawned.Remove(this, &GemsGrabUI::OnAnyPlayerSpawned);
    if (auto* spectator = _gemsDevSpectatorUi.Get()) spectator->Init(entity);
}

// ---- timers and the end ----

void GemsGrabUI::StartEndRoundCountdown(float seconds) {
    // A running countdown wins: a second call is ignored, even with a different number of seconds.
    // StopEndRoundCountdown has to come first to start afresh.
    if (endRoundCountdown_.IsRunning()) return;
    endRoundCountdown_ = StartCoroutine(TimerRoutine(seconds, false));
}

void GemsGrabUI::StopEndRoundCountdown() {
    if (!endRoundCountdown_.IsRunning()) return;
    StopCoroutine(endRoundCountdown_);
    // Resetting the handle makes a repeated stop return early.
    endRoundCountdown_ = {};
    if (endRoundCountdownText) endRoundCountdownText->gameObject()->SetActive(false);
}

// The handle is not kept, so StopEndRoundCountdown does not affect this timer and
// IsEndRoundCountdownRunning does not report it.
void GemsGrabUI::StartPreStartTimer(float seconds) { StartCoroutine(TimerRoutine(seconds, true)); }

void GemsGrabUI::StartEndGame(MatchResult result) { StartCoroutine(EndGameRoutine(result)); }

void GemsGrabUI::ShowRoundStart() {
    if (auto* screen = roundStartUI.Get()) screen->Show();
}

Engine::Routine GemsGrabUI::TimerRoutine(float seconds, bool preStart) {
    if (endRoundCountdownText) {
        endRoundCountdownText->gameObject()->SetActive(true);
        endRoundCountdownText->SetText(preStart ? kCountdown : "");
    }
    // Rounded up; a negative or non-finite wait counts nothing.
    int32_t n = std::isfinite(seconds) && seconds > 0 ? static_cast<int32_t>(std::ceil(std::min(seconds, 86400.0f))) : 0;
    // A wait of 7.2 starts at n = 8: 8, 7 and 6 appear in defaultTimerColor, 5 down to 1 in
    // lastSecondsTimerColor. The cap of 86400 applied above keeps the cast within int32_t.
    while (n >= 1) {
        if (endRoundTimer) {
            if (preStart) {
                endRoundTimer->SetText("");
            } else {
                endRoundTimer->SetText(std::to_string(n));
                endRoundTimer->SetColor(n > 5 ? defaultTimerColor : lastSecondsTimerColor);
                Restart(endRoundTimerTweener.Get());
            }
        }
        n -= 1;
        co_await Engine::WaitForSeconds{1.0f};
    }
    // Only the pre-start timer goes on to the round-started text, which stays for one second. The
    // end-of-round timer stops here and leaves its last digit on the label.
    if (!preStart) co_return;
    if (endRoundTimer) {
        endRoundTimer->SetText(kRoundStarted);
        endRoundTimer->SetColor(defaultTimerColor);
    }
    if (endRoundCountdownText) endRoundCountdownText->SetText("");
    co_await Engine::WaitForSeconds{1.0f};
    if (endRoundTimer) endRoundTimer->SetText("");
}

Engine::Routine GemsGrabUI::EndGameRoutine(MatchResult result) {
    // Removes a digit that the end-of-round timer may have left.
    if (endRoundTimer) endRoundTimer->SetText("");
    // The enemy's victory is the default, so a result that is neither Draw nor Victory is shown as
    // a loss.
    std::string text = kEnemyTeamWon;
    Gui::Color colour = endGameEnemyTeamWonColor;
    if (result == MatchResult::Draw) {
        text = kDraw;
        colour = endGameDrawColor;
    } else if (result == MatchResult::Victory) {
        text = kMyTeamWon;
        colour = endGameMyTeamWonColor;
    }
    if (endGameResultLabel) {
        endGameResultLabel->SetText(text);
        endGameResultLabel->SetColor(colour);
    }
    if (endRoundCountdownText) endRoundCountdownText->SetText("");
    // The text and colour are locals of the coroutine and outlive this wait, so the results screen
    // receives the same pair as the label.
    co_await Engine::WaitForSeconds{kResultsDelay};
    if (auto* results = matchResultsUI.Get()) results->Show(result, text, colour, true);
}

// ---- buttons ----

void GemsGrabUI::CameraClick() {
    if (auto* camera = Match::PlayerCameraController::instance()) camera->ToggleProjection();
}

void GemsGrabUI::Exit() {
    if (auto* loader = Core::SceneLoader::Instance()) loader->LoadLobby();
}

// Maps a method name to its handler. False means the name is unknown here; true means it was
// matched, not that the handler had an effect.
bool GemsGrabUI::InvokeClick(std::string_view method) {
    if (method == "RespawnButtonClick") {
        RespawnButtonClick();
    } else if (method == "CameraClick") {
        CameraClick();
    } else if (method == "Exit") {
        Exit();
    } else if (method == "SwitchDevFireButtonState") {
        SwitchDevFireButtonState();
    } else if (method == "HealUpMyPlayer") {
        HealUpMyPlayer();
    } else {
        return false;
    }
    return true;
}

void GemsGrabUI::Register(Engine::ComponentRegistry& registry) {
    using Self = GemsGrabUI;
    using Abilities::ReadColor;
    // Each string is the key under which a field is filled, separate from the C++ member name, so
    // renaming a member must leave its key alone. Colours are read from JSON through ReadColor,
    // and the tweener lists go through UI::RefList, because Reference binds a single object.
    registry.Register<Self>("GemsGrabUI")
        .Reference("myTeamGemBar", &Self::myTeamGemBar)
        .Reference("myTeamGemCount", &Self::myTeamGemCount)
        .Reference("myTeamFullCristalsBarTweener", &Self::myTeamFullCristalsBarTweener)
        .Reference("myTeamFullCristalsColorBarTweener", &Self::myTeamFullCristalsColorBarTweener)
        .Setter("myTeamPickUpTweeners", UI::RefList(&Self::myTeamPickUpTweeners))
        .Reference("enemyTeamGemBar", &Self::enemyTeamGemBar)
        .Reference("enemyTeamGemCount", &Self::enemyTeamGemCount)
        .Reference("enemyTTeamFullCristalsBarTweener", &Self::enemyTTeamFullCristalsBarTweener)
        .Reference("enemyTTeamFullCristalsColorBarTweener", &Self::enemyTTeamFullCristalsColorBarTweener)
        .Setter("enemyTeamPickUpTweeners", UI::RefList(&Self::enemyTeamPickUpTweeners))
        .Reference("myNickName", &Self::myNickName)
        .Reference("myKillsCount", &Self::myKillsCount)
        .Reference("endRoundCountdownText", &Self::endRoundCountdownText)
        .Reference("endRoundTimer", &Self::endRoundTimer)
        .Reference("endRoundTimerTweener", &Self::endRoundTimerTweener)
        .Setter("defaultTimerColor", [](Self& s, const Engine::Json& j) { s.defaultTimerColor = ReadColor(j); })
        .Setter("lastSecondsTimerColor", [](Self& s, const Engine::Json& j) { s.lastSecondsTimerColor = ReadColor(j); })
        .Reference("endGameResultLabel", &Self::endGameResultLabel)
        .Setter("endGameDrawColor", [](Self& s, const Engine::Json& j) { s.endGameDrawColor = ReadColor(j); })
        .Setter("endGameMyTeamWonColor", [](Self& s, const Engine::Json& j) { s.endGameMyTeamWonColor = ReadColor(j); })
        .Setter("endGameEnemyTeamWonColor",
                [](Self& s, const Engine::Json& j) { s.endGameEnemyTeamWonColor = ReadColor(j); })
        .Reference("deadUI", &Self::deadUI)
        .Reference("respawnButtonLabel", &Self::respawnButtonLabel)
        .Reference("respawnButton", &Self::respawnButton)
        .Reference("respawnButtonCollider", &Self::respawnButtonCollider)
        .Setter("activeRespawnButtonCollor",
                [](Self& s, const Engine::Json& j) { s.activeRespawnButtonCollor = ReadColor(j); })
        .Setter("deactivateRespawnButtonCollor",
                [](Self& s, const Engine::Json& j) { s.deactivateRespawnButtonCollor = ReadColor(j); })
        .Reference("abilitiesUI", &Self::abilitiesUI)
        .Reference("matchResultsUI", &Self::matchResultsUI)
        .Reference("roundStartUI", &Self::roundStartUI)
        .Reference("commonInfoUI", &Self::commonInfoUI)
        .Reference("gemTeamCounerUI", &Self::gemTeamCounerUI)
        .Reference("myPlayerKilledTextureTweener", &Self::myPlayerKilledTextureTweener)
        .Reference("healMeButton", &Self::healMeButton)
        .Reference("_gemsDevSpectatorUi", &Self::_gemsDevSpectatorUi);
}

}  // namespace Quillory::Hud
