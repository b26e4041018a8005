/*
 * Checks the battle royale display on a simulated client, from its counters and revive countdown
 * through the dead state and the end of the match to the zone warnings and button wiring. The
 * tests act on the mode or the display inside the client's scope, then read label texts, the
 * active state of objects found by path and the reward windows the rig recorded. Timed checks step
 * the rig to just before and just after a limit, so they fix the delay from both sides.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/BattleRoyaleRoundStartUI.h"
#include "platform/localisation/Localization.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Button.h"

using namespace Quillory::Hud;
using Quillory::Match::GameMode;
using Quillory::Match::MatchResult;
using Quillory::Modes::ScoreType;
using Localisation::Localization;

namespace {

TEST(BattleRoyaleUI, TheCountersShowAlivePlayersTeamsOnlyInTeamMatchesAndKillsFromTheFirstLocalKill) {
    Testing::HudRig r;
    r.Join(0, 1, "me");
    auto* hud = r.huds[0];
    auto* mode = r.modes[0];
    r.rig.On(0, [&] {
        // One player in each of two teams makes this a solo match: two alive and no team counter.
        // The second member of team 2 added further down turns it into a team match, with three
        // players and two teams.
        mode->UpdateAliveTeams(1, "me", false);
        mode->UpdateAliveTeams(2, "b", false);
    });
    EXPECT_EQ(hud->playersAliveCountLabel->text(), "2");
    EXPECT_FALSE(r.Shown(0, "CommonInfo/UpInfoGrid/TeamsAlive")) << "a solo match never shows the team counter";
    EXPECT_FALSE(r.Shown(0, "CommonInfo/UpInfoGrid/KillsCounter"));
    r.rig.On(0, [&] { mode->AddScore("b", ScoreType::Kills, 1); });
    EXPECT_FALSE(r.Shown(0, "CommonInfo/UpInfoGrid/KillsCounter")) << "another player's kill";
    r.rig.On(0, [&] {
        mode->AddScore("me", ScoreType::Deaths, 1);
        // One call adds two kills, so a label reading "2" shows the score itself and not the
        // number of kill events.
        mode->AddScore("me", ScoreType::Kills, 2);
    });
    EXPECT_TRUE(r.Shown(0, "CommonInfo/UpInfoGrid/KillsCounter"));
    EXPECT_EQ(hud->myKillsCountLabel->text(), "2") << "the stored score";
    r.rig.On(0, [&] { mode->UpdateAliveTeams(2, "c", false); });  // a second player in team 2
    EXPECT_TRUE(r.Shown(0, "CommonInfo/UpInfoGrid/TeamsAlive"));
    EXPECT_EQ(hud->teamsAliveCountLabel->text(), "2");
    EXPECT_EQ(hud->playersAliveCountLabel->text(), "3");
}

TEST(BattleRoyaleUI, TheReviveCountdownTextsAndTheDeadStateWithItsExit) {
    Testing::HudRig r;
    r.Join(0, 1, "me");
    auto* hud = r.huds[0];
    // The first argument says whether the countdown is the local player's own: false puts the
    // given name in front of the text, true uses another text without a name.
    r.rig.On(0, [&] { hud->ShowRespawnTimer(false, 10, "Kit"); });
    EXPECT_TRUE(r.Shown(0, "RespawnTimer"));
    r.rig.On(0, [&] {
        EXPECT_EQ(hud->respawningTimerLabel->text(), "Kit " + Localization::Format("key_0460", 10));
        // While the countdown for "Kit" is up, another teammate's is ignored, but the local
        // player's own replaces it, and a time of 0 hides the timer.
        hud->ShowRespawnTimer(false, 12, "Tom");
        EXPECT_EQ(hud->respawningTimerLabel->text(), "Kit " + Localization::Format("key_0460", 10)) << "ignored";
        hud->ShowRespawnTimer(true, 7, "me");
        EXPECT_EQ(hud->respawningTimerLabel->text(), Localization::Format("key_0459", 7));
        hud->ShowRespawnTimer(true, 0, "me");
    });
    EXPECT_FALSE(r.Shown(0, "RespawnTimer"));

    // The local player's death shows the exit and the dead panel; its respawn hides the exit.
    r.rig.Spawn(0, {0, 0, 0});
    r.rig.hub.Step(3);
    auto& me = r.rig.Of(0, r.rig.hub.Client(0).LocalActor());
    ASSERT_TRUE(me.IsLocalPlayer());
    r.rig.On(0, [&] { me.Kill(); });
    r.rig.hub.Step(2);
    EXPECT_TRUE(r.Shown(0, "ExitGameButton"));
    EXPECT_TRUE(r.Shown(0, "DeadUI"));
    r.rig.On(0, [&] { hud->HideMatchControls(); });
    EXPECT_FALSE(r.Shown(0, "ExitGameButton"));
    EXPECT_FALSE(r.Shown(0, "DeadUI"));
    // Showing the alive controls after the dead state has to take the exit button away again.
    r.rig.On(0, [&] { hud->ShowDeadState(); hud->ShowAliveControls(); });
    EXPECT_FALSE(r.Shown(0, "ExitGameButton"));
}

TEST(BattleRoyaleUI, TheEndShowsTheWinnersForThreeSecondsThenOpensTheRewardWindowWithThePlace) {
    struct Case {
        const char* what;
        int32_t winner;
        bool commonScore;
        bool banner;
        bool window;
    };
    // A winner of -1 means no winning team, so the reward window opens at once. The last row has
    // no score for "me", so the banner still plays, but an error is logged in place of the window.
    for (const Case c : {Case{"a winning team", 1, true, true, true}, Case{"no winner: no banner, no wait", -1, true, false, true},
                         Case{"no place for the local player: the error ends in the lobby", 1, false, true, false}}) {
        Testing::HudRig r;
        r.Join(0, 1, "me");
        // Puts "a" in team 1 and "b" in team 2, so a banner for team 1 has to leave out "b".
        for (const char* id : {"a", "b"}) r.rig.Spawn(0, {0, 0, 0}, {true, std::string(id), id[0] == 'a' ? 1 : 2, std::string(id)});
        r.rig.hub.Step(3);
        auto* hud = r.huds[0];
        Quillory::Modes::BaseGameModeController::ScoreTable scores;
        // The display takes the local player's place from the common score, so the 4 stored here
        // comes back as place 4.
        if (c.commonScore) scores["me"][ScoreType::CommonScore] = {"me", ScoreType::CommonScore, 4};
        r.rig.On(0, [&] { hud->StartEndOfMatch(MatchResult::Defeat, c.winner, 2, scores); });
        r.rig.hub.Step(1);
        EXPECT_EQ(hud->WinnersBannerText().has_value(), c.banner) << c.what;
        if (c.banner) {
            EXPECT_TRUE(r.Shown(0, "MatchEndLabel")) << c.what;
            r.rig.On(0, [&] {
                EXPECT_EQ(*hud->WinnersBannerText(), "a " + Localization::Get("key_0462")) << "only team 1's player";
            });
            EXPECT_TRUE(r.rewardWindows.empty()) << c.what;
            // With the single step before it this is just under three seconds, so the window must
            // still be closed; the next 0.2 s carries it past.
            r.Seconds(2.9);
            EXPECT_TRUE(r.rewardWindows.empty()) << c.what;
            r.Seconds(0.2);
        }
        if (c.window) {
            // The team figure repeats the third argument of StartEndOfMatch, not the local
            // player's team, which is 1.
            EXPECT_EQ(r.rewardWindows, (std::vector<std::string>{"0: result 2 place 4 team 2"})) << c.what;
            ASSERT_TRUE(hud->RewardWindowOpened().has_value());
            EXPECT_EQ(hud->RewardWindowOpened()->place, 4);
        } else {
            EXPECT_TRUE(r.rewardWindows.empty()) << c.what;
            EXPECT_TRUE(r.rig.hub.World(0).HasLineContaining("Error on getting battle rewards!:")) << c.what;
        }
    }
}

TEST(BattleRoyaleUI, ZoneWarningsPlayTheEdgesTweensOutsideTrainingOnly) {
    for (const GameMode m : {GameMode::BattleRoyale, GameMode::BattleRoyaleTraining}) {
        // Each mode gets its own rig, so the warning count starts from 0 both times.
        Testing::HudRig r(1, m);
        r.Join(0, 1, "me");
        auto* hud = r.huds[0];
        r.rig.On(0, [&] {
            auto selection = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
            selection->GameMode = m;
            Quillory::Modes::GlobalGameModeInfo::SetCommonSelection(selection);
            // A second point 10 units along z warns on the Down edge, and one along x, further
            // down, on the Left edge.
            hud->ShowZoneWarning({0, 0, 0}, {0, 0, 10});
        });
        if (m == GameMode::BattleRoyaleTraining) {
            EXPECT_EQ(hud->ZoneWarningsPlayed(), 0) << "training shows no zone warnings";
            continue;
        }
        EXPECT_EQ(hud->ZoneWarningsPlayed(), 1);
        EXPECT_EQ(hud->LastWarningEdge(), ScreenEdge::Down);
        EXPECT_TRUE(hud->downWarningZone->enabled()) << "the first warning plays the edge's first tween";
        EXPECT_FALSE(hud->downWarningZoneSecTween->enabled());
        r.rig.On(0, [&] { hud->ShowZoneWarning({0, 0, 0}, {10, 0, 0}); });
        EXPECT_EQ(hud->ZoneWarningsPlayed(), 1) << "within the spacing";
        // The call just before came too soon and was dropped without being queued, as the count is
        // still 1; after 5.1 s the same call is accepted.
        r.Seconds(5.1);
        r.rig.On(0, [&] { hud->ShowZoneWarning({0, 0, 0}, {10, 0, 0}); });
        EXPECT_EQ(hud->ZoneWarningsPlayed(), 2);
        EXPECT_EQ(hud->LastWarningEdge(), ScreenEdge::Left);
        // The left edge has not warned before, yet it plays its second tween, so "first" counts
        // over the whole display and not per edge.
        EXPECT_TRUE(hud->leftWarningZoneSecTween->enabled()) << "every later warning plays the second tween";
        EXPECT_FALSE(hud->leftWarningZone->enabled());
    }
}

}  // namespace

namespace {

// Walks the tree depth first, a parent before its children, and adds to out without clearing it.
// The transform must not be null.
void CollectButtons(Engine::Transform* t, std::vector<Gui::Button*>& out) {
    if (auto* b = t->gameObject()->GetComponent<Gui::Button>()) out.push_back(b);
    for (auto* child : t->children()) CollectButtons(child, out);
}

// Every button of the shipped display calls a method that its target answers.
TEST(BattleRoyaleUI, EveryButtonOfTheShippedDisplayReachesItsHandler) {
    Testing::HudRig r;
    r.Join(0, 1, "me");
    std::vector<Gui::Button*> buttons;
    CollectButtons(r.huds[0]->transform(), buttons);
    ASSERT_GE(buttons.size(), 6u) << "exit, heal, next, previous, like and the spectator's exit";
    r.rig.On(0, [&] {
        for (auto* b : buttons) {
            // Activates the button and all its ancestors before each click, inside the loop,
            // because many panels start hidden and an earlier click may have hidden another.
            for (auto* t = b->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
            // A failed ASSERT leaves just the lambda: the remaining buttons are skipped, but the
            // log check below still runs. It also guards the read of the first call that follows.
            ASSERT_FALSE(b->clickCalls.empty()) << b->name();
            EXPECT_NE(b->clickCalls[0].target.Get(), nullptr) << b->name();
            b->Click();
        }
    });
    EXPECT_FALSE(r.rig.hub.World(0).HasLineContaining("nothing answers the click method"));
}

}  // namespace
