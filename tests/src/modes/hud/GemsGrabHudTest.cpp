/*
 * Runs the gems-grab display on one simulated client and checks its team bars, timers, dead
 * screen, results, round start, ability purchases and gem badge. GemsHud prepares the world, lets
 * the mode build the display from its template and spawns the bots; the tests then set scores on
 * the mode or call the display, and read labels and active states back by path. PointsRig adds an
 * abilities controller on top of it for the purchase tests. Scene work goes through On, while
 * Seconds moves time forward, mostly to moments between whole seconds so that a single frame can't
 * decide a check.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "abilities/AbilitiesModule.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/volumes/StartRoundCameraPoints.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/hud/GemsGrabInGameAbilitiesUI.h"
#include "modes/hud/GemsGrabMatchResultsUI.h"
#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/PlayerAbility.h"
#include "matchbase/IDamageDealer.h"
#include "modes/GemsGrabInGameAbiltiesReceiving.h"
#include <map>
#include <cmath>
#include "matchbase/RealtimeRpcCode.h"
#include "platform/realtime/RealtimeClient.h"
#include "modes/hud/GemCounterUI.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Sprite.h"
#include "modes/hud/GemsGrabRoundStartUI.h"
#include "modes/hud/GemsGrabUI.h"
#include "modes/hud/ModesHudModule.h"
#include "modes/hud/StatsTableController.h"
#include "modes/hud/StatsTableItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/ToolkitComponents.h"
#include "src/match/player/entity/PlayerRig.h"

using namespace Quillory::Hud;
using Quillory::Match::GameMode;
using Quillory::Match::MatchResult;
using Quillory::Match::PlayerBaseEntity;
using Quillory::Modes::GemsGrabGameModeController;
using Quillory::Modes::ScoreType;

namespace {

// One client: "me" of `team` with its bot "mate", and the enemies "e1", "e2" of the other team;
// the gems-grab mode builds the shipped display from its template.
struct GemsHud {
    Testing::PlayerRig rig{1};
    // Both pointers belong to the client's world and stay null until the constructor has built the
    // mode; hud is also null if the mode made no display.
    GemsGrabGameModeController* mode = nullptr;
    GemsGrabUI* hud = nullptr;
    // Filled by the callbacks set in the constructor, one line of text per reward window or
    // profile opened, so the tests compare whole lines.
    std::vector<std::string> rewards;
    std::vector<std::string> profiles;
    int32_t team;

    // Order matters here: the component types and the data root are set up before the mode is
    // initialised, because that is when the display is built from its template. Players come last,
    // so the display is there when they appear. Without enemies the other team stays empty.
    explicit GemsHud(int32_t localTeam = 1, bool enemies = true) : team(localTeam) {
        rig.ClientState(0).mode = GameMode::GemsGrab;
        EXPECT_TRUE(rig.Join(0, team, "me"));
        const int32_t other = team == 1 ? 2 : 1;
        rig.On(0, [&] {
            auto& w = rig.hub.World(0).world();
            w.resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
            Gui::RegisterToolkitComponents(w.Registry());
            Tweening::RegisterTweenComponents(w.Registry());
            Quillory::Abilities::AbilitiesModule::RegisterTypes(w.Registry());
            ModesHudModule::RegisterTypes(w.Registry());
            w.CreateGameObject("CoroutineRunner")->AddComponent<Core::CoroutineRunner>();
            auto& d = Quillory::Modes::BaseGameModeController::S().defaults;
            d.localPlayerId = [] { return std::string("me"); };
            // Reads the member through this on each call, so the fixture must not move while the
            // world is alive.
            d.localTeam = [this] { return team; };
            auto& t = w.Statics<StatsTableController>().defaults;
            t.localTeam = [this] { return team; };
            t.localAccountId = [] { return std::string("me"); };
            t.openProfile = [this](Engine::GameObject*, const std::string& id, const std::string& name) {
                profiles.push_back(id + " " + name);
            };
            auto& res = w.Statics<GemsGrabMatchResultsUI>().defaults;
            // Packs its arguments into text instead of working out rewards, so a test can see what
            // the results screen passed in. Result 1, one per team and place 2 would give "1/1/2".
            res.calculateRewards = [](MatchResult r, int32_t perTeam, int32_t place) {
                return std::any(std::to_string(static_cast<int>(r)) + "/" + std::to_string(perTeam) + "/" +
                                std::to_string(place));
            };
            res.openRewardWindow = [this](Engine::Transform*, MatchResult, int32_t place, const std::any& r) {
                // The any_cast must name the exact type stored by calculateRewards above; another
                // type would throw.
                rewards.push_back(std::any_cast<std::string>(r) + " at " + std::to_string(place));
            };
            auto* go = w.CreateGameObject("GameMode");
            go->AddComponent<Realtime::RealtimeView>()->SetViewID(2);
            mode = go->AddComponent<GemsGrabGameModeController>();
            mode->Initialize(false);
            // UiObject is checked first, so a template that fails to load leaves hud null, which
            // the first test reports.
            hud = mode->UiObject() ? mode->UiObject()->GetComponent<GemsGrabUI>() : nullptr;
        });
        rig.Spawn(0, {0, 0, 0});
        // The braces describe a bot with its id, team and shown name; scores are set by the id
        // "mate", while labels show "Mate".
        rig.Spawn(0, {1, 0, 0}, {true, "mate", team, "Mate"});
        if (enemies) {
            rig.Spawn(0, {0, 0, 9}, {true, "e1", other, "Enemy1"});
            rig.Spawn(0, {1, 0, 9}, {true, "e2", other, "Enemy2"});
        }
        rig.hub.Step(4);
    }
    PlayerBaseEntity& Me() { return rig.Of(0, rig.hub.Client(0).LocalActor()); }
    // Looks below the display's root and returns null for an unknown path, so a direct dereference
    // in a test also claims that the path exists.
    Engine::GameObject* Find(const std::string& path) {
        auto* t = hud->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Null covers both a missing object and an object without that component.
    template <class T>
    T* Get(const std::string& path) {
        auto* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    std::string Text(const std::string& path) {
        auto* l = Get<Gui::Label>(path);
        return l ? l->text() : "<none>";
    }
    void Seconds(double s) {
        // Counts 60 steps a second, rounded to the nearest, so 0.2 s is 12 steps.
        for (int f = 0; f < static_cast<int>(s * 60 + 0.5); ++f) rig.hub.Step();
    }
    template <class F>
    void On(F f) {
        rig.On(0, f);
    }
};

TEST(GemsGrabHud, TheTemplateBindsEveryScreen) {
    GemsHud h;
    ASSERT_NE(h.hud, nullptr);
    EXPECT_TRUE(h.hud->abilitiesUI && h.hud->matchResultsUI && h.hud->roundStartUI && h.hud->deadUI &&
                h.hud->endRoundTimer && h.hud->myTeamFullCristalsBarTweener && h.hud->respawnButtonCollider);
    EXPECT_TRUE(h.hud->abilitiesUI);
    EXPECT_TRUE(h.hud->matchResultsUI);
    EXPECT_TRUE(h.hud->roundStartUI);
    EXPECT_TRUE(h.hud->respawnButtonCollider);
    EXPECT_TRUE(h.hud->endRoundCountdownText);
    // The template has three slots a side although the fixture fills two; the round start test
    // relies on the spare one being hidden.
    ASSERT_EQ(h.hud->roundStartUI->myTeamCharacters.size(), 3u);
    EXPECT_TRUE(h.hud->roundStartUI->myTeamCharacters[2].characterName);
    EXPECT_TRUE(h.hud->matchResultsUI->statsTable);
}

TEST(GemsGrabHud, TeamBarsRecountEveryPlayerAndTheFullBarShowsFromTenGems) {
    struct Step {
        const char* who;
        int32_t gems;
        int32_t mine, enemy;
        bool full, pickUpPlayed;
    };
    GemsHud h;
    auto* pickUp = h.hud->myTeamPickUpTweeners.at(0).Get();
    auto* bar = h.hud->myTeamGemBar.Get();
    auto* full = h.hud->myTeamFullCristalsBarTweener->gameObject();
    // Each step sets a player's gems outright, so the team total is a fresh sum: 5 and 4 make 9,
    // then "mate" at 5 makes 10 and switches to the full bar. Setting "me" to 5 again changes
    // nothing and plays nothing, and dropping to 9 brings the normal bar back.
    for (const Step s : {Step{"me", 5, 5, 0, false, true}, Step{"mate", 4, 9, 0, false, true},
                         Step{"e1", 3, 9, 3, false, false}, Step{"mate", 5, 10, 3, true, true},
                         Step{"me", 5, 10, 3, true, false}, Step{"me", 4, 9, 3, false, false},
                         Step{"mate", 0, 4, 3, false, false}}) {
        // Switched off before each step, so finding it on afterwards proves that this step played
        // it.
        pickUp->SetEnabled(false);
        h.On([&] { h.mode->SetScore(s.who, ScoreType::CurrentGems, s.gems); });
        const std::string at = std::string(s.who) + "=" + std::to_string(s.gems);
        EXPECT_EQ(GemsGrabUI::MyTeamGems(), s.mine) << at;
        EXPECT_EQ(h.rig.hub.World(0).world().Statics<GemsGrabUI>().EnemyTeamGems, s.enemy) << at;
        EXPECT_EQ(h.Text("GemTeamCounter/MyTeam/Count"), std::to_string(s.mine)) << at;
        // Each gem fills a tenth of the bar, up to the whole: 4 gems give 0.4 and 10 give 1.
        EXPECT_FLOAT_EQ(bar->fillAmount(), std::min(1.0f, s.mine * 0.1f)) << at;
        EXPECT_EQ(full->activeSelf(), s.full) << at;
        EXPECT_EQ(bar->gameObject()->activeSelf(), !s.full) << at;
        EXPECT_EQ(pickUp->enabled(), s.pickUpPlayed) << at;
    }
    EXPECT_EQ(h.Text("GemTeamCounter/EnemyTeam/Count"), "3");
}

TEST(GemsGrabHud, TheLocalKillCountShowsWithItsPrefix) {
    GemsHud h;
    h.On([&] {
        // The teammate's 7 kills must not reach the label, which follows the local player alone.
        h.mode->SetScore("mate", ScoreType::Kills, 7);
        h.mode->SetScore("me", ScoreType::Kills, 2);
    });
    EXPECT_EQ(h.Text("CommonInfo/Kills"), "Kills: 2");
}

TEST(GemsGrabHud, ThePreStartTimerRoundsUpAndAnnouncesTheStartForOneSecond) {
    GemsHud h;
    // 2.3 s is rounded up to 3 whole seconds, so the start text is still missing at 2.9 s, shows
    // at 3.1 s and is gone again at 4.1 s.
    h.On([&] { h.hud->StartPreStartTimer(2.3f); });
    EXPECT_EQ(h.Text("Timers/CountdownText"), GemsGrabUI::kCountdown);
    EXPECT_TRUE(h.Find("Timers/CountdownText")->activeSelf());
    EXPECT_EQ(h.Text("Timers/Timer"), "");
    h.Seconds(2.9);
    EXPECT_EQ(h.Text("Timers/Timer"), "") << "three seconds are counted";
    h.Seconds(0.2);
    EXPECT_EQ(h.Text("Timers/Timer"), GemsGrabUI::kRoundStarted);
    EXPECT_EQ(h.Text("Timers/CountdownText"), "");
    h.Seconds(1.0);
    EXPECT_EQ(h.Text("Timers/Timer"), "");
}

TEST(GemsGrabHud, TheEndOfRoundCountdownTurnsToTheLastSecondsColourAtFiveAndRunsOnce) {
    GemsHud h;
    h.On([&] {
        h.hud->StartEndRoundCountdown(8.0f);
        // If this call restarted the countdown, the first sample would read 30 and not 8.
        h.hud->StartEndRoundCountdown(30.0f);  // already running: ignored
    });
    auto* timer = h.hud->endRoundTimer.Get();
    std::vector<std::string> shown;
    h.Seconds(0.5);  // sampled between the seconds
    for (int i = 0; i < 8; ++i) {
        // Adds L for the last-seconds colour and D for any other, so one string checks number and
        // colour together; the change falls between 6 and 5.
        shown.push_back(timer->text() + (timer->color() == h.hud->lastSecondsTimerColor ? "L" : "D"));
        h.Seconds(1.0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"8D", "7D", "6D", "5L", "4L", "3L", "2L", "1L"}));
    // 8.5 s have passed by now, so the countdown has ended by itself and a new one may start.
    EXPECT_FALSE(h.hud->IsEndRoundCountdownRunning());
    h.On([&] {
        h.hud->StartEndRoundCountdown(3.0f);
        h.hud->StopEndRoundCountdown();
    });
    EXPECT_FALSE(h.Find("Timers/CountdownText")->activeSelf());
    h.On([&] { h.hud->StartEndRoundCountdown(3.0f); });
    EXPECT_TRUE(h.hud->IsEndRoundCountdownRunning()) << "after a stop a new countdown starts";
    EXPECT_EQ(timer->text(), "3");
    h.On([&] { h.hud->StopEndRoundCountdown(); });
    // A time from a bad stamp counts nothing and ends.
    for (float bad : {std::nanf(""), -4.0f, 1e30f}) {
        h.On([&] { h.hud->StartEndRoundCountdown(bad); });
        if (bad > 1e29f) {
            EXPECT_TRUE(h.hud->IsEndRoundCountdownRunning());
            EXPECT_EQ(timer->text(), "86400") << "capped at a day";
            h.On([&] { h.hud->StopEndRoundCountdown(); });
        } else {
            EXPECT_FALSE(h.hud->IsEndRoundCountdownRunning()) << bad;
        }
    }
}

TEST(GemsGrabHud, TheDeadScreenLocksTheRespawnButtonForFourSeconds) {
    GemsHud h;
    // Killing the local player's entity is enough to open the screen; the display is not called
    // directly.
    h.On([&] { h.Me().Kill(); });
    h.rig.hub.Step(1);
    EXPECT_TRUE(h.Find("DeadUI")->activeSelf());
    EXPECT_TRUE(h.Find("AbilitiesUI/Choose")->activeSelf()) << "the ability choice opens";
    std::vector<std::string> labels;
    h.Seconds(0.5);  // sampled between the seconds
    for (int i = 0; i < 4; ++i) {
        // The suffix records whether the button can be pressed, so "4-" is a locked button with
        // four seconds left. The samples fall at 0.5, 1.5, 2.5 and 3.5 s, and the checks after the
        // loop at 4.5 s, past the lock.
        labels.push_back(h.Text("DeadUI/RespawnButton/Label") + (h.hud->IsRespawnButtonEnabled() ? "+" : "-"));
        h.Seconds(1.0);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"4-", "3-", "2-", "1-"}));
    EXPECT_EQ(h.Text("DeadUI/RespawnButton/Label"), GemsGrabUI::kRespawn);
    EXPECT_TRUE(h.hud->IsRespawnButtonEnabled());
    // Respawning closes both the dead screen and the ability choice that opened with it, and
    // brings back the small ability bar at the top.
    h.On([&] { h.hud->RespawnButtonClick(); });
    EXPECT_FALSE(h.Find("DeadUI")->activeSelf());
    EXPECT_FALSE(h.Find("AbilitiesUI/Choose")->activeSelf());
    EXPECT_TRUE(h.Find("AbilitiesUI/Top")->activeSelf());
}

TEST(GemsGrabHud, TheEndTextFollowsTheResultAndTheResultsTableFollowsThreeSecondsLater) {
    struct Case {
        MatchResult result;
        const char* text;
    };
    for (const Case c : {Case{MatchResult::Draw, "DRAW!"}, Case{MatchResult::Victory, "MY TEAM WON"},
                         Case{MatchResult::Defeat, "ENEMY TEAM WON"}}) {
        GemsHud h;
        h.On([&] {
            // The scores put "mate" before "me", so the local place is 2, and "e1" has the highest
            // score of all, to show that the enemies still come after the local team.
            h.mode->SetScore("me", ScoreType::CommonScore, 10);
            h.mode->SetScore("mate", ScoreType::CommonScore, 50);
            h.mode->SetScore("e1", ScoreType::CommonScore, 300);
            h.mode->SetScore("e2", ScoreType::CommonScore, 20);
            h.mode->SetScore("e2", ScoreType::GemsPickedUp, 6);
            h.hud->StartEndGame(c.result);
        });
        EXPECT_EQ(h.Text("EndGameResult"), c.text);
        const auto colour = c.result == MatchResult::Draw      ? h.hud->endGameDrawColor
                            : c.result == MatchResult::Victory ? h.hud->endGameMyTeamWonColor
                                                               : h.hud->endGameEnemyTeamWonColor;
        EXPECT_EQ(h.hud->endGameResultLabel->color(), colour) << c.text;
        // The results table must stay hidden at 2.9 s and be up at 3.1 s.
        h.Seconds(2.9);
        auto* results = h.hud->matchResultsUI.Get();
        EXPECT_FALSE(results->gameObject()->activeSelf());
        h.Seconds(0.2);
        ASSERT_TRUE(results->gameObject()->activeSelf()) << c.text;
        EXPECT_EQ(h.Text("MatchResults/WonTeam"), c.text);
        std::vector<std::string> names;
        // The gems column shows gems picked up over the match, not gems held: "e2" was given 6 of
        // the former and reads "Enemy2 6".
        for (auto* row : results->statsTable->Rows()) names.push_back(row->nameLabel->text() + " " + row->gemsLabel->text());
        // The local team first, each side by score, bots included.
        ASSERT_GE(names.size(), 4u);
        EXPECT_EQ(names[0], "Mate 0");
        EXPECT_EQ(names[2], "Enemy1 0");
        EXPECT_EQ(names[3], "Enemy2 6");
        EXPECT_EQ(results->LocalPlayerPlace(), 2);
        h.On([&] {
            // A second Show while the screen is open must not add rows or change the place, hence
            // the four rows checked below.
            results->Show(c.result, "again", Gui::Color::White(), true);  // shown: ignored
            results->OkButtonClick();
        });
        EXPECT_EQ(results->statsTable->Rows().size(), 4u);
        // The text holds the result number, the per-team value 1 and the place 2 as packed by the
        // calculateRewards stub, then the place handed to the window itself.
        EXPECT_EQ(h.rewards, std::vector<std::string>{std::to_string(static_cast<int>(c.result)) + "/1/2 at 2"});
    }
}

TEST(GemsGrabHud, TheScoreTableOrdersLocalTeamFirstThenByScoreKeepingTiesAndTapsOpenOtherProfiles) {
    GemsHud h;
    StatsTableController* table = h.hud->matchResultsUI->statsTable.Get();
    h.On([&] {
        // The results screen is hidden by default and is opened here before rows are added.
        h.hud->matchResultsUI->gameObject()->SetActive(true);
        const int32_t other = h.team == 1 ? 2 : 1;
        // Added first and with the top score, this row still has to end up fourth, behind the
        // whole local team.
        table->AddRow("x1", "EnemyHigh", 0, 0, 0, 900, other, false);
        table->AddRow("a", "MateLow", 0, 0, 0, 5, h.team, false);
        // Ties with the local row at 30 and was added earlier, so it stays ahead, which puts "Me"
        // in place 2.
        table->AddRow("b", "TieFirst", 0, 0, 0, 30, h.team, false);
        table->AddRow("me", "Me", 0, 0, 0, 30, h.team, true);
        table->AddRow("x2", "EnemyLow", 0, 0, 0, 1, other, false);
        table->Sort();
    });
    std::vector<std::string> order;
    for (auto* row : table->Rows()) order.push_back(row->nameLabel->text());
    EXPECT_EQ(order, (std::vector<std::string>{"TieFirst", "Me", "MateLow", "EnemyHigh", "EnemyLow"}));
    EXPECT_EQ(table->LocalPlayerPlace(), 2);
    EXPECT_EQ(table->Rows()[0]->nameLabel->color(), Gui::Color(0, 0, 1, 1));
    EXPECT_EQ(table->Rows()[3]->nameLabel->color(), Gui::Color(1, 0, 0, 1));
    // The objects in the scene have to follow the sorted list, since the order on screen comes
    // from the siblings and not from the vector.
    EXPECT_EQ(table->Rows()[3]->transform()->GetSiblingIndex(), 3);
    h.On([&] {
        table->Rows()[1]->InvokeClick("U_ProfileShowClick");  // the local row: nothing
        // Taps an enemy's row, so its id and name are handed to openProfile, while the tap on the
        // local row leaves no entry.
        table->Rows()[3]->InvokeClick("U_ProfileShowClick");
    });
    EXPECT_EQ(h.profiles, std::vector<std::string>{"x1 EnemyHigh"});
    h.On([&] {
        table->Clear();
        table->AddRow("z", "Other", 0, 0, 0, 1, h.team, false);
        table->Sort();
    });
    EXPECT_EQ(table->LocalPlayerPlace(), 2) << "without a local row the place stays";
}

TEST(GemsGrabHud, TheRoundStartSweepsTheOwnHalfThenShowsTheVersusPanel) {
    struct Case {
        int32_t team;
        bool points;
        float from, to;
    };
    // Team 1 sweeps from z -10 to -20 and team 2 from 10 to 20. Without camera points the screen
    // logs a message and falls back to -15 and -30, even for team 2.
    for (const Case c : {Case{1, true, -10, -20}, Case{2, true, 10, 20}, Case{2, false, -15, -30}}) {
        GemsHud h(c.team);
        h.On([&] {
            if (!c.points) return;
            auto& w = h.rig.hub.World(0).world();
            auto* go = w.CreateGameObject("CameraPoints");
            // Stays inactive until both lists are filled, so the component does not become active
            // with empty lists.
            go->SetActive(false);
            auto* points = go->AddComponent<Quillory::Match::StartRoundCameraPoints>();
            // The order of this list sets the direction, as the sweep starts at a team's first
            // point and ends at its last.
            for (float z : {-10.0f, -20.0f, 10.0f, 20.0f}) {
                auto* p = w.CreateGameObject("P", go->transform());
                p->transform()->SetPosition({3, 0, z});
                (z < 0 ? points->firstTeamPoints : points->secondTeamPoints).emplace_back(p->transform());
            }
            go->SetActive(true);
        });
        auto* screen = h.hud->roundStartUI.Get();
        h.On([&] { h.hud->ShowRoundStart(); });
        EXPECT_EQ(screen->SweepStart().z, c.from) << c.team;
        EXPECT_EQ(screen->SweepEnd().z, c.to) << c.team;
        EXPECT_EQ(h.rig.hub.World(0).HasLine(GemsGrabRoundStartUI::kMissingPoints), !c.points);
        EXPECT_EQ(h.Text("RoundStart/MapPresentation/Rules"), GemsGrabRoundStartUI::kRules);
        // No camera here: the sweep ends at once and the versus panel shows.
        EXPECT_TRUE(h.Find("RoundStart/Vs")->activeSelf());
        EXPECT_FALSE(h.Find("AbilitiesUI")->activeSelf());
        EXPECT_FALSE(h.Find("GemTeamCounter")->activeSelf());
        // Slots count from 0, so "My1" is the second of the local team, and the slot called
        // "Enemy1" holds the player shown as "Enemy2".
        EXPECT_EQ(h.Text("RoundStart/Vs/My1/Name"), "Mate");
        EXPECT_EQ(h.Text("RoundStart/Vs/Enemy1/Name"), "Enemy2");
        EXPECT_TRUE(h.Get<Gui::Label>("RoundStart/Vs/My1/Name")->enabled());
        EXPECT_FALSE(h.Get<Gui::Label>("RoundStart/Vs/My2/Name")->enabled()) << "two a side: the third slot hides";
        EXPECT_FALSE(h.Get<Gui::UITexture>("RoundStart/Vs/Enemy2/Portrait")->enabled());
        // The versus panel is still up after 3.4 s and gone after 3.7 s; the parts hidden for the
        // round start come back with its end.
        h.Seconds(3.4);
        EXPECT_TRUE(h.Find("RoundStart/Vs")->activeSelf());
        h.Seconds(0.3);
        EXPECT_FALSE(h.Find("RoundStart/Vs")->activeSelf());
        EXPECT_TRUE(h.Find("AbilitiesUI")->activeSelf());
        EXPECT_TRUE(h.Find("CommonInfo")->activeSelf());
        EXPECT_TRUE(h.Find("GemTeamCounter")->activeSelf());
    }
}

}  // namespace

namespace {

// The smallest damage dealer the abilities controller can be given: its id and team match the
// fixture's local player, and it has no body in the scene.
class Owner : public CombatConstructionSystem::IDamageDealer {
public:
    std::string idDealer() const override { return "me"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return true; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
};

// The local player's abilities controller with ids 1..3 named A1..A3, bought with points.
struct PointsRig {
    GemsHud h;
    Owner owner;
    // Read through a callback on each query, so a test can kill or revive the owner in the middle
    // of a match by setting it.
    bool dead = false;
    std::map<std::string, int32_t> prices{{"A1", 30}, {"A3", 30}};  // A2 is absent: free
    Quillory::Abilities::PlayerAbilitiesController* ctrl = nullptr;
    GemsGrabInGameAbilitiesUI* ui = nullptr;

    // The links go in before Init, which already needs the names and the mode receiver, and the
    // spawn event is raised last, once the controller has its abilities.
    PointsRig() {
        using namespace Quillory::Abilities;
        h.On([&] {
            auto& r = BaseInGameAbiltiesReceiving::S();
            r.matchStartedEvent = [this] { return &h.mode->MatchStarted; };
            // Answers "Price" from the table and 0 for anything else. An ability missing from the
            // table therefore costs 0, which makes "A2" free.
            r.abilityValue = [this](const std::string& a, const std::string& v) {
                const auto it = prices.find(a);
                return v == "Price" && it != prices.end() ? it->second : 0;
            };
            auto* c = h.rig.hub.World(0).world().CreateGameObject("Abilities")->AddComponent<PlayerAbilitiesController>();
            c->owner = &owner;
            c->links.currentMode = [] { return GameMode::GemsGrab; };
            c->links.abilityName = [](int32_t id) { return "A" + std::to_string(id); };
            c->links.ownerIsLocalPlayer = [] { return true; };
            c->links.ownerDead = [this] { return dead; };
            c->links.addModeReceiver = [](PlayerAbilitiesController& p) -> BaseInGameAbiltiesReceiving* {
                return p.gameObject()->AddComponent<Quillory::Modes::GemsGrabInGameAbiltiesReceiving>();
            };
            // Returns a bare object carrying PlayerAbility, so no ability template has to be
            // loaded.
            c->links.instantiate = [this](const std::string& path, Engine::Transform* parent) {
                auto* root = h.rig.hub.World(0).world().CreateGameObject(path, parent);
                root->AddComponent<PlayerAbility>();
                return root;
            };
            c->Init({1, 2, 3});
            ctrl = c;
            ui = h.hud->abilitiesUI.Get();
            // Raised by hand to introduce the controller to the display, which fills its skill
            // buttons from it.
            BaseInGameAbilitiesUI::S().AnyPlayerSpawned.Raise(ctrl, true);
        });
    }
    int32_t Points() { return h.mode->GetScore("me", ScoreType::AbilitiesPoints); }
    // The index is the button's place after sorting by price, not the ability id: 0 is "A2", 1 is
    // "A1" and 2 is "A3".
    bool Usable(size_t i) { return ui->skillButtons[i].buttonCollider->enabled(); }
};

TEST(GemsGrabAbilities, PointsAccrueOnlyWhileTheMatchRunsAndTheOwnerLives) {
    PointsRig p;
    p.h.Seconds(3.0);
    EXPECT_EQ(p.Points(), 0) << "before the match";
    p.h.On([&] { p.h.mode->StartMatch(); });
    p.h.Seconds(10.0);
    // Points come in at about one a second. The range allows for where the first one falls within
    // the ten seconds.
    EXPECT_GE(p.Points(), 9);
    EXPECT_LE(p.Points(), 10);
    const int32_t alive = p.Points();
    p.dead = true;
    // The match is still running, so the points standing still can only come from the owner being
    // dead.
    p.h.Seconds(5.0);
    EXPECT_EQ(p.Points(), alive) << "no points while dead";
}

TEST(GemsGrabAbilities, ButtonsGoCheapestFirstAndStayLockedUntilAffordable) {
    PointsRig p;
    std::vector<std::string> order;
    for (const auto& b : p.ui->skillButtons) order.push_back(b.ID);
    EXPECT_EQ(order, (std::vector<std::string>{"A2", "A1", "A3"})) << "equal prices keep the equipped order";
    EXPECT_EQ(p.ui->maxPoints, 240);
    p.h.On([&] { p.ui->OpenChoosePanel(); });
    EXPECT_TRUE(p.Usable(0)) << "a free ability is always available";
    EXPECT_FALSE(p.Usable(1));
    EXPECT_FALSE(p.Usable(2));
    p.h.On([&] {
        // 40 points cover the price of 30 for both paid abilities. The panel is opened again
        // before the buttons are read.
        p.h.mode->AddScore("me", ScoreType::AbilitiesPoints, 40);
        p.ui->OpenChoosePanel();
    });
    EXPECT_TRUE(p.Usable(1));
    EXPECT_EQ(p.h.Text("AbilitiesUI/Top/Count"), "40");
    EXPECT_FLOAT_EQ(p.h.Get<Gui::UITexture>("AbilitiesUI/Top/Bar")->fillAmount(), 40.0f / 240.0f);
    EXPECT_FLOAT_EQ(p.h.Get<Gui::UITexture>("AbilitiesUI/Choose/Bar")->fillAmount(), 40.0f / 240.0f);
    // Outside team deathmatch only the last equipped ability is made: "A3", priced 30.
    p.h.On([&] { p.ui->ActivateAbility("A3"); });
    // 40 points less the price of 30.
    EXPECT_EQ(p.Points(), 10) << "bought at its price";
    EXPECT_TRUE(p.ui->IsAbilityInUse());
    EXPECT_FALSE(p.Usable(0)) << "the others lock while one is in use";
    EXPECT_FALSE(p.Usable(1));
    EXPECT_TRUE(p.Usable(2));
    p.h.On([&] { p.ui->ActivateAbility("A2"); });
    EXPECT_EQ(p.Points(), 10) << "one at a time";
    p.h.On([&] { p.ui->OnAbilityFinished("A3"); });
    EXPECT_FALSE(p.ui->IsAbilityInUse());
    // 10 points left and 500 more make 510. The bar is measured against 240 and stops at full,
    // while the label shows the whole sum.
    p.h.On([&] { p.h.mode->AddScore("me", ScoreType::AbilitiesPoints, 500); });
    EXPECT_FLOAT_EQ(p.h.Get<Gui::UITexture>("AbilitiesUI/Top/Bar")->fillAmount(), 1.0f);
    EXPECT_EQ(p.h.Text("AbilitiesUI/Top/Count"), "510") << "points beyond the bar still count";
}

// A copy's activation arrives as a state call; the receiver hears it once and charges once.
TEST(GemsGrabAbilities, AnActivationByStateCallIsChargedOnce) {
    PointsRig p;
    p.h.On([&] {
        p.h.mode->AddScore("me", ScoreType::AbilitiesPoints, 100);
        p.ctrl->SetAbilityState("A3", true);
    });
    // One charge of 30 leaves 70 of the 100 points; a second charge would leave 40.
    EXPECT_EQ(p.Points(), 70);
}

}  // namespace

namespace {

// The badge is assembled by hand with two thresholds, 3 and 6, each with its own sprite and
// particle effect, and then bound to "mate".
TEST(GemsGrabGemCounter, TheBadgeFollowsItsPlayersGemsAndLightsEachThresholdReached) {
    GemsHud h;
    GemCounterUI* counter = nullptr;
    std::vector<Particles::ParticleSystem*> fx;
    h.On([&] {
        auto& w = h.rig.hub.World(0).world();
        auto* root = w.CreateGameObject("Badge");
        counter = root->AddComponent<GemCounterUI>();
        auto* visual = w.CreateGameObject("Visual", root->transform());
        counter->visual = visual;
        counter->gemsCount = w.CreateGameObject("Count", visual->transform())->AddComponent<Gui::Label>();
        counter->crystal = w.CreateGameObject("Crystal", visual->transform())->AddComponent<Gui::Sprite>();
        for (int32_t at : {3, 6}) {
            GemCounterUI::GemsCountEffect e;
            e.gemsCount = at;
            e.gemSprite = "gem" + std::to_string(at);
            e.particles = w.CreateGameObject("Fx", visual->transform())->AddComponent<Particles::ParticleSystem>();
            fx.push_back(e.particles.Get());
            // Keeps the effects from starting by themselves, so one that plays was started by the
            // counter.
            fx.back()->main.playOnAwake = false;
            counter->countEffects.push_back(e);
        }
        counter->Init("mate");
    });
    struct Step {
        const char* who;
        ScoreType type;
        int32_t amount;
        bool visible;
        const char* label;
        bool low, high;
        const char* sprite;
    };
    // Another player's gems and other score types leave the badge alone. Four gems light the first
    // threshold, seven light both and take the higher sprite, five drop back to the first, and
    // zero hides the badge but leaves the last sprite in place.
    for (const Step s : {Step{"mate", ScoreType::CurrentGems, 2, true, "2", false, false, ""},
                         Step{"me", ScoreType::CurrentGems, 9, true, "2", false, false, ""},
                         Step{"mate", ScoreType::Kills, 9, true, "2", false, false, ""},
                         Step{"mate", ScoreType::CurrentGems, 4, true, "4", true, false, "gem3"},
                         Step{"mate", ScoreType::CurrentGems, 7, true, "7", true, true, "gem6"},
                         Step{"mate", ScoreType::CurrentGems, 5, true, "5", true, false, "gem3"},
                         Step{"mate", ScoreType::CurrentGems, 0, false, "0", false, false, "gem3"}}) {
        h.On([&] { h.mode->SetScore(s.who, s.type, s.amount); });
        const std::string at = std::string(s.who) + " " + std::to_string(s.amount);
        EXPECT_EQ(counter->visual->activeSelf(), s.visible) << at;
        EXPECT_EQ(counter->gemsCount->text(), s.label) << at;
        EXPECT_EQ(counter->countEffects[0].Active(), s.low) << at;
        EXPECT_EQ(counter->countEffects[1].Active(), s.high) << at;
        EXPECT_EQ(fx[0]->isPlaying(), s.low) << at;
        EXPECT_EQ(counter->crystal->spriteName(), s.sprite) << at;
    }
    h.On([&] { h.mode->SetScore("mate", ScoreType::CurrentGems, 7); });
    // Going from 7 to 8 crosses no threshold, so the effect stays stopped. Effects start on the
    // change from unlit to lit, and Refresh is the way to start them again.
    fx[0]->Stop();  // stopped behind the badge's back, as while hidden
    h.On([&] { h.mode->SetScore("mate", ScoreType::CurrentGems, 8); });
    EXPECT_FALSE(fx[0]->isPlaying()) << "staying above a threshold does not restart it";
    h.On([&] { counter->Refresh(); });
    EXPECT_TRUE(fx[0]->isPlaying()) << "a refresh restarts every reached threshold";
    EXPECT_TRUE(fx[1]->isPlaying());
}

}  // namespace

namespace {

TEST(GemsGrabHud, TheResultsButtonsRestartForEveryoneOrLeaveTheRoomForTheLobby) {
    GemsHud h;
    auto* results = h.hud->matchResultsUI.Get();
    std::vector<int> codes;
    int disconnects = 0;
    h.On([&] {
        // Listens to outgoing calls on this client and keeps the code of those sent to everyone
        // through the server, so other traffic does not disturb the check.
        Realtime::RealtimeClient::Of(h.rig.hub.World(0).world())
            .outgoingCall.Add([&](Realtime::RealtimeView&, uint8_t code, Realtime::RealtimeTarget target, int32_t,
                                  const Realtime::RealtimeList&) {
                if (target == Realtime::RealtimeTarget::AllViaServer) codes.push_back(code);
            }).Detach();
        // Counts instead of disconnecting, so the world stays usable for the remaining clicks.
        results->links.disconnect = [&] { ++disconnects; };
        // The handlers are reached by name, as the template's buttons do; the result says whether
        // the name was answered, and an unknown one gives false.
        EXPECT_TRUE(results->InvokeClick("RestartButtonClick"));
        EXPECT_TRUE(results->InvokeClick("ExitToLobbyButtonClick"));
        EXPECT_FALSE(results->InvokeClick("Nothing"));
    });
    // Exactly one start call is expected, so the exit click must not send another.
    EXPECT_EQ(codes, std::vector<int>{Quillory::Match::Code(Quillory::Match::RealtimeRpcCode::StartGameRPC)});
    EXPECT_EQ(disconnects, 1);
}

}  // namespace
