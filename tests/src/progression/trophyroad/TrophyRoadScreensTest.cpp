/*
 * Checks what the player sees of the trophy road: the list of steps, the two season windows and
 * the lobby button, built on a world set up from the assets folder. The fixture's links still
 * record what the model wants to open, so the tests call Show on the views themselves. Documents
 * and trophies are set first, the model is synchronised where the ladder is needed, and the view
 * is then shown or refreshed and its objects are read back. The views are reached through their
 * static Instance, which the tests fetch after Show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TrophyRoadFixture.h"
#include "bootstrap/Bootstrap.h"
#include "economy/chests/ChestsManager.h"
#include "economy/chests/LobbyPopupsSequencer.h"
#include "progression/trophyroad/TrophyRoadClaimSeasonRewardView.h"
#include "progression/trophyroad/TrophyRoadElementView.h"
#include "progression/trophyroad/TrophyRoadEndSeasonView.h"
#include "progression/trophyroad/TrophyRoadManager.h"
#include "progression/trophyroad/TrophyRoadView.h"

using namespace Quillory;
using namespace Sources::Scripts::TrophyRoad;
using Engine::Json;

namespace {

// A missing object counts as not shown. Only the object's own flag is read, so a hidden parent
// makes no difference to the answer.
bool Shown(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }

// The shipped window templates over the fixture's documents.
class TrophyRoadScreensTest : public TrophyRoadFixture {
protected:
    void SetUp() override {
        // The world comes first and the fixture second, so the fixture's recorders are the last
        // thing written into the model's links.
        Bootstrap::SetUpWorld(tw.world(), std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        TrophyRoadFixture::SetUp();
        // Step 30 gives a cat here, unlike in the model tests, so that the list has a cell using
        // the big reward view. No seasons are set: each test chooses its own with WithSeasons.
        SetRewards(Json::parse(R"({"r": {"10": "1001:100", "30": "10002:1", "60": "2001:5"},
                                   "l": {"0": 1, "30": 2, "60": 4}, "th": 50})"));
    }
    void WithSeasons(const char* json) { SetSeasons(Json::parse(json)); }
    // Finds the cell by the reward it shows now, not by its place in the grid. Inactive cells and
    // cells without a reward are passed over, and a threshold no active cell shows gives null.
    TrophyRoadElementView* Element(int32_t threshold) {
        for (auto* view : TrophyRoadView::Instance()->wrapGrid->ElementViews()) {
            if (view->gameObject()->activeSelf() && view->Reward() && view->Reward()->Trophies() == threshold) return view;
        }
        return nullptr;
    }
    // Accepts the null that Element may return, so a cell that was not found reads as not
    // claimable. With several claim buttons the first one answers for the cell.
    static bool ClaimOn(TrophyRoadElementView* view) {
        return view && !view->claimBtns.empty() && view->claimBtns.front()->isEnabled();
    }
};

constexpr const char* kOneSeason = R"({"s": [{"i": 1, "s": "2024-01-01T00:00:00", "r": {"40": "2001:5"}}]})";
// At the fixture's clock the second season is still ahead, which gives the road a date to count
// down to. Its empty reward list adds no step.
constexpr const char* kTwoSeasons = R"({"s": [{"i": 1, "s": "2024-01-01T00:00:00", "r": {"40": "2001:5"}},
                                              {"i": 2, "s": "2025-01-01T00:00:00", "r": {}}]})";

// The trophies are set before the synchronisation, and 10 is claimed before the list is shown, so
// the cells meet every state at once: taken, claimable and still ahead. The four cells are the
// constant 10, 30 and 60 and the season's 40.
TEST_F(TrophyRoadScreensTest, TheRoadListShowsReachableTakenAndAheadCells) {
    WithSeasons(kOneSeason);
    SetTrophies(45);
    Model::OnProgressSynchronized();
    ASSERT_TRUE(Model::ClaimReward(10));
    TrophyRoadView::View::Show();
    tw.Step(3);
    auto* road = TrophyRoadView::Instance();
    ASSERT_NE(road, nullptr);
    ASSERT_TRUE(TrophyRoadView::View::IsShown());
    EXPECT_EQ(road->wrapGrid->ContentCount(), 4);
    EXPECT_TRUE(Shown(road->bgObj));  // revealed two frames after showing

    // With 45 trophies the marker stays on 40, a quarter of the way to 60. A league of 0 means
    // that no league starts at the step and its badge is hidden.
    struct Case {
        int32_t threshold;
        bool claim, taken, available, big, marker;
        int32_t league;
    } cases[] = {
        {10, false, true, false, false, false, 0},  // claimed; no league starts here
        {30, true, false, true, true, false, 2},    // reached, a cat: the big view
        {40, true, false, true, false, true, 0},    // the season's step, the marker on it
        {60, false, false, false, false, false, 4}, // ahead
    };
    for (const auto& c : cases) {
        auto* view = Element(c.threshold);
        ASSERT_NE(view, nullptr) << c.threshold;
        EXPECT_EQ(ClaimOn(view), c.claim) << c.threshold;
        EXPECT_EQ(view->trophiesLabel->text(), std::to_string(c.threshold));
        // A cell has both reward views and switches one off, so the hidden one is checked too;
        // otherwise a cell showing both would pass.
        auto& shown = c.big ? view->bigRewardView : view->smallRewardView;
        auto& hidden = c.big ? view->smallRewardView : view->bigRewardView;
        EXPECT_TRUE(shown->gameObject()->activeSelf()) << c.threshold;
        EXPECT_FALSE(hidden->gameObject()->activeSelf()) << c.threshold;
        EXPECT_EQ(Shown(shown->obtainedObj), c.taken) << c.threshold;
        EXPECT_EQ(Shown(shown->availableObj), c.available) << c.threshold;
        EXPECT_EQ(Shown(view->currentTrophiesObject), c.marker) << c.threshold;
        EXPECT_EQ(Shown(view->leagueObject), c.league > 0) << c.threshold;
        if (c.league > 0) {
            EXPECT_EQ(view->leagueSprite->spriteName(), Model::LeagueName(c.league));
        }
    }
    EXPECT_EQ(Element(40)->currentTrophiesLabel->text(), "45");

    // A claim from the cell gives once; the cell's reward view turns to taken.
    auto* cat = Element(30);
    cat->ClaimReward();
    EXPECT_TRUE(cat->Reward()->IsTaken());
    EXPECT_TRUE(Shown(cat->bigRewardView->obtainedObj));
    const auto pending = M().PendingCommands().size();
    // The reward is already taken, so the second call must add no command. Comparing the count
    // catches a repeated gift that the cell's look would not reveal.
    cat->ClaimReward();
    EXPECT_EQ(M().PendingCommands().size(), pending);

    // One past season and no later one: no countdown.
    EXPECT_FALSE(Shown(road->nextSeasonLabel));
    road->HideInternal();
    EXPECT_FALSE(TrophyRoadView::View::IsShown());
}

// No trophies are set, so the new player stands at 0, below the first step. The marker still needs
// a cell, and it goes to the first one, moved to the place of zeroBotPos. That cell offers no
// claim, because 10 is not reached.
TEST_F(TrophyRoadScreensTest, ANextSeasonShowsItsCountdownAndNoTrophiesPutTheMarkerAtTheBottom) {
    WithSeasons(kTwoSeasons);
    Model::OnProgressSynchronized();
    TrophyRoadView::View::Show();
    tw.Step(3);
    auto* road = TrophyRoadView::Instance();
    ASSERT_NE(road, nullptr);
    EXPECT_TRUE(Shown(road->nextSeasonLabel));
    EXPECT_TRUE(road->timer->IsCounting());
    auto* first = Element(10);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(Shown(first->currentTrophiesObject));
    EXPECT_EQ(first->currentTrophiesLabel->text(), "0");
    EXPECT_EQ(first->currentTrophiesObject->transform()->localPosition(), first->zeroBotPos->transform()->localPosition());
    EXPECT_FALSE(ClaimOn(first));
}

// The windows are given their data directly, without the model, so the numbers and the thresholds
// 20 and 80 need not match any document. One counter serves both windows: it must be 1 after the
// first closes and 2 after the second.
TEST_F(TrophyRoadScreensTest, TheSeasonWindowsShowTheirDataAndRunTheirActionOnce) {
    WithSeasons(kOneSeason);
    int closed = 0;
    TrophyRoadEndSeasonData end;
    end.LastSeasonTopTrophies = 420;
    end.NextSeasonStartTrophies = 150;
    end.OverallTopTrophies = 512;
    end.OnClosed = [&] { ++closed; };
    TrophyRoadEndSeasonView::View::Show(end);
    auto* endView = TrophyRoadEndSeasonView::View::Instance();
    ASSERT_NE(endView, nullptr);
    EXPECT_TRUE(TrophyRoadEndSeasonView::View::IsShown());
    EXPECT_EQ(endView->lastSeasonTopTrophies->text(), "420");
    EXPECT_EQ(endView->nextSeasonStartTrophies->text(), "150");
    EXPECT_EQ(endView->overallTopTrophies->text(), "512");
    endView->closeBtn->Click();  // the window's own close control
    EXPECT_FALSE(TrophyRoadEndSeasonView::View::IsShown());
    // The click has already closed the window and run OnClosed. Hiding it again must not run the
    // action twice, which in the real flow would move the season on a second time.
    TrophyRoadEndSeasonView::View::Hide();
    EXPECT_EQ(closed, 1);

    TrophyRoadClaimSeasonRewardData given;
    given.Rewards = {std::make_shared<TrophyRoadReward>(20, ItemParams::Create(1001, 50), 0),
                     std::make_shared<TrophyRoadReward>(80, ItemParams::Create(2001, 10), 0)};
    given.OnClosed = [&] { ++closed; };
    TrophyRoadClaimSeasonRewardView::View::Show(given);
    auto* rewardsView = TrophyRoadClaimSeasonRewardView::View::Instance();
    ASSERT_NE(rewardsView, nullptr);
    ASSERT_EQ(rewardsView->Rows().size(), 2u);
    for (const auto& row : rewardsView->Rows()) {
        // Shown only: the end of the season has already given them.
        EXPECT_FALSE(row->issued);
        EXPECT_FALSE(row->locked);
        EXPECT_TRUE(row->readOnly);
    }
    // Rows keep the order of the rewards they were given, and a row's key is the reward's
    // threshold.
    EXPECT_EQ(rewardsView->Rows()[0]->Key, 20);
    EXPECT_EQ(rewardsView->Rows()[1]->Item->Id(), 2001);
    rewardsView->HideInternal();
    EXPECT_EQ(closed, 2);
}

// The lobby's pop-ups (chests, level-up, cards) wait while either season window is on screen.
TEST_F(TrophyRoadScreensTest, TheSeasonWindowsHoldTheLobbyPopupsBack) {
    WithSeasons(kOneSeason);
    tw.world().CreateGameObject("Chests")->AddComponent<ChestsManager>();
    // Asserted before any window is up, so that the refusals further down can only come from the
    // season window being shown.
    ASSERT_TRUE(LobbyPopupsSequencer::CanShowPopups());
    // The data carries no OnClosed, so the window also has to hide when there is no action to run.
    TrophyRoadEndSeasonView::View::Show(TrophyRoadEndSeasonData{});
    ASSERT_TRUE(TrophyRoadEndSeasonView::View::IsShown());
    EXPECT_FALSE(LobbyPopupsSequencer::CanShowPopups());
    TrophyRoadEndSeasonView::View::Hide();
    EXPECT_TRUE(LobbyPopupsSequencer::CanShowPopups());

    TrophyRoadClaimSeasonRewardData given;
    given.Rewards = {std::make_shared<TrophyRoadReward>(20, ItemParams::Create(1001, 50), 0)};
    TrophyRoadClaimSeasonRewardView::View::Show(given);
    ASSERT_TRUE(TrophyRoadClaimSeasonRewardView::View::IsShown());
    EXPECT_FALSE(LobbyPopupsSequencer::CanShowPopups());
    TrophyRoadClaimSeasonRewardView::View::Hide();
    EXPECT_TRUE(LobbyPopupsSequencer::CanShowPopups());
}

// The lobby button: trophies, league and which reward it shows follow the ladder.
TEST_F(TrophyRoadScreensTest, TheLobbyButtonShowsTheNextOrTheClaimableReward) {
    WithSeasons(kOneSeason);
    Model::OnProgressSynchronized();
    auto* go = tw.world().CreateGameObject("TrophyRoadButton");
    // Each part becomes a child of the button. False for the second argument keeps the child's
    // local placement instead of its place in the world.
    auto part = [&](const char* name) {
        auto* child = tw.world().CreateGameObject(name);
        child->transform()->SetParent(go->transform(), false);
        return child;
    };
    auto* button = go->AddComponent<TrophyRoadManager>();
    button->trophiesCount = part("Trophies")->AddComponent<Gui::Label>();
    button->leagueSprite = part("League")->AddComponent<Gui::Sprite>();
    button->availableRewardIndicator = part("Available");
    button->nextRewardTexture = part("Next")->AddComponent<Gui::UITexture>();
    button->unobtainedRewardTexture = part("Unobtained")->AddComponent<Gui::UITexture>();
    button->Refresh();
    EXPECT_EQ(button->trophiesCount->text(), "0");
    EXPECT_TRUE(button->nextRewardTexture->gameObject()->activeSelf());
    EXPECT_FALSE(button->unobtainedRewardTexture->gameObject()->activeSelf());
    EXPECT_FALSE(button->availableRewardIndicator->activeSelf());
    ASSERT_TRUE(button->nextRewardTexture->mainTexture());
    // This is the icon of step 10. It is kept to prove later that the claimable reward, the cat at
    // 30, brings a different picture.
    const auto nextIcon = button->nextRewardTexture->mainTexture()->name;

    SetTrophies(35);  // 10 and 30 reached: the highest claimable one is shown
    // Refresh is not called here: the button has to update itself when the model raises Changed.
    Model::Changed().Raise();
    EXPECT_EQ(button->trophiesCount->text(), "35");
    EXPECT_TRUE(button->availableRewardIndicator->activeSelf());
    EXPECT_TRUE(button->unobtainedRewardTexture->gameObject()->activeSelf());
    EXPECT_FALSE(button->nextRewardTexture->gameObject()->activeSelf());
    EXPECT_TRUE(button->leagueSprite->gameObject()->activeSelf());
    // 35 trophies lie between the starts at 30 and 60, which makes it league 2.
    EXPECT_EQ(button->leagueSprite->spriteName(), Model::LeagueName(2));
    ASSERT_TRUE(button->unobtainedRewardTexture->mainTexture());
    EXPECT_NE(button->unobtainedRewardTexture->mainTexture()->name, nextIcon);

    // A new ladder without the next unclaimed threshold: both textures stay as they were.
    ASSERT_TRUE(Model::ClaimReward(10));
    ASSERT_TRUE(Model::ClaimReward(30));
    // The next unclaimed step may be one that is not reached yet: the player has 35 trophies and
    // the answer is 40. The ladder set next has only step 10, so 40 can no longer be looked up on
    // it.
    ASSERT_EQ(Model::NextUnobtainedRewardTrophy(), 40);
    SetRewards(Json::parse(R"({"r": {"10": "1001:100"}})"));
    WithSeasons(R"({"s": [{"i": 1, "s": "2024-01-01T00:00:00", "r": {}}]})");
    Model::OnProgressSynchronized();
    // The textures are read after the synchronisation, which may already have refreshed the
    // button, so the comparison covers the explicit Refresh alone.
    const auto next = button->nextRewardTexture->mainTexture();
    const auto unobtained = button->unobtainedRewardTexture->mainTexture();
    button->Refresh();
    EXPECT_EQ(button->nextRewardTexture->mainTexture(), next);
    EXPECT_EQ(button->unobtainedRewardTexture->mainTexture(), unobtained);
    EXPECT_FALSE(button->availableRewardIndicator->activeSelf());
}

}  // namespace
