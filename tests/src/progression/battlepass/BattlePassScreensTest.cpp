/*
 * Checks what the battle-pass screens show and what their buttons do, on top of a real manager,
 * inventory and progress slot. The tests wire the containers and labels of a component by hand, or
 * let templates build them, bring the player to a chosen level and then read active flags, texts
 * and item counts. Rows are built from the manager's current level entries, so a test builds a new
 * one after the state has changed. Banners at the season's end are driven in the order end banner,
 * rewards banner, close.
 */
#include "BattlePassFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ToolkitComponents.h"
#include "bootstrap/ModuleList.h"
#include "progression/battlepass/BattlePassBannerManager.h"
#include "progression/battlepass/BattlePassButton.h"
#include "progression/battlepass/BattlePassPurchasePaidPassBanner.h"
#include "ui/windows/SpendCurrencyButton.h"
#include "progression/battlepass/BattlePassContentUi.h"
#include "progression/battlepass/BattlePassEndSeasonBanner.h"
#include "progression/battlepass/BattlePassLevelRewardUi.h"
#include "progression/battlepass/BattlePassManagerUi.h"
#include "progression/battlepass/BattlePassNotIssuedRewardsBanner.h"
#include "progression/battlepass/BattlePassProgressUi.h"

using namespace Quillory;

class BattlePassScreensTest : public BattlePassFixture {
protected:
    // Containers are often created in the state opposite to the expected one, so that a later
    // check of `activeSelf` shows that the component really switched them.
    Engine::GameObject* Object(const char* name, bool active = true) {
        auto* go = tw.world().CreateGameObject(name);
        go->SetActive(active);
        return go;
    }
    Gui::Label* Label(const char* name) { return Object(name)->AddComponent<Gui::Label>(); }
    // Needs a chosen season and a level from 1 up to its level count, since the entries are
    // indexed from 0 without a check. The row returned reflects the moment of the call.
    BattlePassLevelRewardUi Row(int32_t level) {
        BattlePassLevelRewardUi row;
        const auto& entries = *M().LevelEntries();
        row.UpdateContent(entries[static_cast<size_t>(level - 1)]);
        return row;
    }
    // A 30-level season: levels 1-5 open at its start, 6 after an hour, the rest after a day.
    void ThirtyLevels() {
        std::vector<int32_t> blocks(30, 0);
        // Index 5 belongs to level 6. Block times add up, so level 7 and those after it open 3600
        // + 86400 = 90000 seconds after the start.
        blocks[5] = 3600;
        blocks[6] = 86400;
        StartRunningSeason(blocks, 30);
        // 40 tokens pay for exactly four levels. With none left over, a level that opens later
        // does not pull the player up, and its row can show the purchase.
        Give(6001, 40);
        ASSERT_EQ(M().Level(), 5);
    }
};

TEST_F(BattlePassScreensTest, TheNextRowShowsTheLockCountdownOrThePurchase) {
    ThirtyLevels();
    ASSERT_EQ(M().UnlockedLevel(), 5);
    auto row = Row(6);
    EXPECT_TRUE(row.splitLockContainer);
    EXPECT_FALSE(row.splitBuyContainer);
    // Level 6 opens 3600 seconds after the season start, and the server time has not moved since
    // then.
    EXPECT_EQ(row.lockTimerSeconds, 3600);
    EXPECT_TRUE(row.levelLockContainer);
    EXPECT_FALSE(Row(7).splitLockContainer);  // only the next level's row
    // The hour opens level 6, but the player stays on 5 for want of tokens, so the same row
    // changes from countdown to price.
    AdvanceTime(3600);
    ASSERT_EQ(M().UnlockedLevel(), 6);
    row = Row(6);
    EXPECT_TRUE(row.splitBuyContainer);
    ASSERT_NE(row.buyPrice, nullptr);
    EXPECT_EQ(row.buyPrice->Count(), 10);
    // The free cell of an open level above the player's shows its reward unlocked but cannot be pressed;
    // the premium cells of a free player are locked.
    EXPECT_FALSE(row.freeRewardCell.lockContainer);
    EXPECT_FALSE(row.freeRewardCell.pressable);
    EXPECT_FALSE(row.freeRewardCell.notIssuedContainer);
    EXPECT_TRUE(row.paidRewardCell.lockContainer);
    // Pressing the cell of a level not yet reached gives nothing, even though the level is open by
    // time.
    EXPECT_EQ(row.freeRewardCell.U_GiveReward(), nullptr);
    const auto reached = Row(5);
    EXPECT_TRUE(reached.freeRewardCell.notIssuedContainer);
    EXPECT_TRUE(reached.freeRewardCell.glow);
}

TEST_F(BattlePassScreensTest, APremiumPlayerAlwaysSeesThePurchaseAndAtTheTopNothing) {
    ThirtyLevels();
    Give(2001, 1000);
    ASSERT_TRUE(M().BuyPremium());
    // Level 6 is still time-locked here; premium passes over the lock, so the row offers the
    // purchase and not the countdown.
    auto row = Row(6);
    EXPECT_TRUE(row.splitBuyContainer);
    EXPECT_FALSE(row.splitLockContainer);
    EXPECT_FALSE(row.paidRewardCell.lockContainer);
    ASSERT_TRUE(row.BuyLevel());
    EXPECT_EQ(M().Level(), 6);
    // From level 6, 24 more levels lead to 30. Gems suffice: 1000 less 100 for premium and 250 for
    // the 25 levels bought.
    ASSERT_TRUE(M().BuyLevels(24));
    ASSERT_EQ(M().Level(), 30);
    // With no next level left, no row may show either half of the split, whatever its position.
    for (int32_t level = 1; level <= 30; ++level) {
        const auto r = Row(level);
        EXPECT_FALSE(r.splitBuyContainer || r.splitLockContainer) << level;
    }
}

TEST_F(BattlePassScreensTest, TakingACellMarksItTakenAndTheSpecialBoxSkipsTakenLevels) {
    ThirtyLevels();
    auto row = Row(2);
    const auto given = row.freeRewardCell.U_GiveReward();
    ASSERT_NE(given, nullptr);
    EXPECT_TRUE(row.freeRewardCell.issuedContainer);
    EXPECT_EQ(row.freeRewardCell.alpha, BattlePassRewardCellUi::kTakenAlpha);
    // A newly built row has the same look, so the taken state comes from the progress and not just
    // from the cell that was pressed.
    EXPECT_EQ(Row(2).freeRewardCell.alpha, BattlePassRewardCellUi::kTakenAlpha);

    auto* go = Object("list");
    auto* grid = go->AddComponent<BattlePassContentWrapGrid>();
    auto* content = go->AddComponent<BattlePassContentUi>();
    // The grid and the special container are wired before `Awake` is called by hand.
    content->_wrapGrid = grid;
    content->_specialRewardContainer = Object("special", false);
    content->Awake();
    const std::vector<int32_t> special{10, 15, 20};
    content->ShowLevels(M().LevelEntries(), &special, true);
    // 30 levels plus one extra entry in front, which carries level -1 and must not be treated as a
    // level.
    ASSERT_EQ(content->Displayed().size(), 31u);
    EXPECT_EQ(content->Displayed().front().level, -1);
    Give(2001, 1000);
    ASSERT_TRUE(M().BuyPremium());
    // Ten levels from 5 bring the player to 15, the level whose paid reward is taken next.
    ASSERT_TRUE(M().BuyLevels(10));
    ASSERT_NE(M().TakeReward(15, TypeReward::Paid), nullptr);
    // From 12 upwards the first special level is 15, but its paid reward is taken, so 20 is shown.
    // The free reward of 15 is still open and does not hold the box there. From 21 there is none
    // left, which gives -1 and hides the box.
    content->UpdateSpecial(12);
    EXPECT_EQ(content->ShownSpecialLevel(), 20);
    EXPECT_TRUE(content->_specialRewardContainer->activeSelf());
    content->UpdateSpecial(21);
    EXPECT_EQ(content->ShownSpecialLevel(), -1);
    EXPECT_FALSE(content->_specialRewardContainer->activeSelf());
}

// The rows in sight are drawn on objects made from the row template: a tap on an open cell takes its
// reward once, a free player's premium cell shows its lock, and scrolling moves the objects to the
// rows now in sight.
TEST_F(BattlePassScreensTest, TheRowsInSightAreCellsThatATapTakesOnce) {
    ThirtyLevels();
    // The row template uses toolkit components such as labels and buttons, so their types are
    // registered before rows are made from it.
    Gui::RegisterToolkitComponents(tw.world().Registry());
    auto* grid = Object("list")->AddComponent<BattlePassContentWrapGrid>();
    grid->rowTemplate = "UI/BattlePass/BP_LevelRow";
    // The entry with level -1 in front makes an entry's index equal to its level number, so
    // scrolling to 1 starts at level 1.
    std::vector<BattlePassLevelEntry> entries{BattlePassLevelEntry{}};
    entries.front().level = -1;
    entries.insert(entries.end(), M().LevelEntries()->begin(), M().LevelEntries()->end());
    grid->SetEntries(entries);
    grid->ScrollTo(1);  // levels 1 to 6 in sight
    // A level out of sight has no cell object, so the helper returns a marker text where it would
    // otherwise follow a null pointer.
    auto text = [&](int32_t level, TypeReward track) {
        auto* cell = grid->CellView(level, track);
        auto* label = cell ? cell->transform()->Find("Label") : nullptr;
        return label ? label->gameObject()->GetComponent<Gui::Label>()->text() : std::string("out of sight");
    };
    EXPECT_EQ(text(7, TypeReward::Free), "out of sight");
    EXPECT_NE(text(2, TypeReward::Paid).find("(locked)"), std::string::npos) << text(2, TypeReward::Paid);
    auto* free = grid->CellView(2, TypeReward::Free);
    ASSERT_NE(free, nullptr);
    const int32_t coins = Owned(1001);
    free->GetComponent<Gui::Button>()->Click();
    // Level 2's free reward is 10 * 2 = 20 coins. The tap goes through the real button, so both
    // the inventory and the cell's text have to follow.
    EXPECT_EQ(Owned(1001), coins + 20);
    EXPECT_TRUE(M().IsRewardTaken(2, TypeReward::Free));
    EXPECT_NE(text(2, TypeReward::Free).find("(taken)"), std::string::npos) << text(2, TypeReward::Free);
    // The cell is looked up again and not reused, because the objects belong to the rows in sight
    // at the moment and not to a fixed level.
    grid->CellView(2, TypeReward::Free)->GetComponent<Gui::Button>()->Click();
    EXPECT_EQ(Owned(1001), coins + 20) << "a second tap gives nothing";

    grid->ScrollTo(10);
    EXPECT_EQ(text(2, TypeReward::Free), "out of sight");
    EXPECT_NE(grid->CellView(10, TypeReward::Free), nullptr);
}

// The window's premium button opens the purchase banner from its template; its price button pays the
// premium price and closes it; short of gems it only closes.
TEST_F(BattlePassScreensTest, ThePurchaseBannersPriceButtonBuysPremium) {
    StartRunningSeason();
    Gui::RegisterToolkitComponents(tw.world().Registry());
    Bootstrap::RegisterModuleTypes(tw.world().Registry());
    auto* window = Object("window")->AddComponent<BattlePassManagerUi>();
    // The first pass has no gems, the second exactly the price. Both end with 0 gems and a closed
    // banner, so `HasPremium` is what tells them apart. The second pass also shows that the banner
    // opens again after being closed.
    for (const bool enough : {false, true}) {
        if (enough) Give(2001, 100);
        ASSERT_TRUE(window->InvokeClick("U_ShowPurchaseWindow"));
        // The window does not hand out the banner it opened; it is fetched from the manager's
        // cache by its template path. The cast yields null if something else is stored there.
        auto* banner = dynamic_cast<BattlePassPurchasePaidPassBanner*>(
            BattlePassBannerManager::Cachedbanner(BattlePassBannerManager::kPurchasePath));
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(banner->_holder->activeSelf());
        auto* price = banner->_spendCurrencyButton->GetComponent<UI::SpendCurrencyButton>();
        ASSERT_NE(price, nullptr);
        price->button->Click();
        EXPECT_FALSE(banner->_holder->activeSelf()) << enough;
        EXPECT_EQ(M().HasPremium(), enough);
        EXPECT_EQ(Owned(2001), 0) << "the premium price is 100 gems";
    }
}

TEST_F(BattlePassScreensTest, TheWindowShowsTheLockedPanelTheRunningSeasonAndTheMaxLevel) {
    // The pass opens at 3 ranked battles, so with 1 played the label must count 2 more.
    stats[Match::PlayerStatistics::RankedBattles] = 1;
    auto* go = Object("window");
    auto* window = go->AddComponent<BattlePassManagerUi>();
    window->_holder = Object("holder", false);
    window->lockedContainer = Object("locked", false);
    window->_battlesCounterLabel = Label("battles");
    window->_levelContainer = Object("level");
    window->_maxLevelContainer = Object("max");
    window->_rewardContainer = Object("reward");
    window->_notIssuedRewardsLavel = Label("exchanges");
    DeliverPass(Doc({Season(1, Now(), Now() + 100 * kDay, 30)}));
    tw.Step(2);
    EXPECT_TRUE(window->lockedContainer->activeSelf());
    EXPECT_FALSE(window->_holder->activeSelf());
    EXPECT_EQ(window->_battlesCounterLabel->text(), "Battle pass opens in 2 battles");
    // The locked panel does not count as showing, so it does not hold back a new season document
    // the way an open season does.
    EXPECT_FALSE(BattlePassManagerUi::IsShowing());

    stats[Match::PlayerStatistics::RankedBattles] = 3;
    Match::PlayerStatistics::Changed().Raise();
    ASSERT_TRUE(M().StartSeason());
    window->FullRefresh();
    EXPECT_TRUE(BattlePassManagerUi::IsShowing());
    EXPECT_TRUE(window->_holder->activeSelf());
    EXPECT_TRUE(window->_levelContainer->activeSelf());
    Give(2001, 1000);
    // 27 levels from 1 lead to 28, where the ordinary panel is still expected. One more leads to
    // 29, and there the next level is the last one, which switches to the panel for the maximum.
    ASSERT_TRUE(M().BuyLevels(27));
    ASSERT_EQ(M().Level(), 28);
    ASSERT_TRUE(M().BuyLevels(1));
    EXPECT_TRUE(window->_maxLevelContainer->activeSelf());
    EXPECT_FALSE(window->_levelContainer->activeSelf());
    ASSERT_TRUE(M().BuyPremium());
    ASSERT_TRUE(M().BuyLevels(1));
    // At level 30 the exchange panel takes over. Its reward is the 50 tokens of the last level
    // times 10 gems per token, 500.
    EXPECT_TRUE(window->_rewardContainer->activeSelf());
    ASSERT_NE(window->ExchangeReward(), nullptr);
    EXPECT_EQ(window->ExchangeReward()->Count(), 500);
    // 125 tokens make two full exchanges of 50; the 25 left over do not count.
    Give(6001, 125);
    EXPECT_EQ(window->_notIssuedRewardsLavel->text(), "2");
    EXPECT_TRUE(window->_notIssuedRewardsLavel->gameObject()->activeSelf());
    window->U_Hide();
    EXPECT_FALSE(BattlePassManagerUi::IsShowing());
}

TEST_F(BattlePassScreensTest, TheWidgetAndTheButtonMarkOnlyTakeableRewards) {
    StartRunningSeason();
    auto* go = Object("widget");
    auto* widget = go->AddComponent<BattlePassProgressUi>();
    widget->_notIssuedContainer = Object("mark", false);
    widget->_levelLabel = Label("level");
    auto* bgo = Object("button");
    auto* button = bgo->AddComponent<BattlePassButton>();
    button->TakeRewardsObj = Object("take", false);
    tw.Step(2);
    // This takes the one reward a free player at level 1 can have, so the marks checked below have
    // nothing left to point at.
    ASSERT_TRUE(M().TakeFirstAvailableReward());  // level 1's free reward
    button->RefreshTakeRewards();
    widget->RedrawAll();
    // Only the locked premium reward of level 1 waits.
    EXPECT_FALSE(widget->_notIssuedContainer->activeSelf());
    EXPECT_FALSE(button->TakeRewardsObj->activeSelf());
    Give(2001, 100);
    // Buying premium unlocks the paid reward of level 1 without any change of level, and both
    // marks must come on.
    ASSERT_TRUE(M().BuyPremium());
    widget->RedrawAll();
    button->RefreshTakeRewards();
    EXPECT_TRUE(widget->_notIssuedContainer->activeSelf());
    EXPECT_TRUE(button->TakeRewardsObj->activeSelf());
    EXPECT_EQ(widget->_levelLabel->text(), "1");
    // A table entry without an item never lights the mark.
    BattlePassSeasonConfig::RewardTable table{{1, {0, 5}}, {2, {1001, 5}}};
    EXPECT_FALSE(BattlePassButton::HasTakeableReward(&table, TypeReward::Free));
}

TEST_F(BattlePassScreensTest, AtTheSeasonsEndPremiumFinishesAndTheRewardsAreGivenOnceOnClose) {
    StartRunningSeason();
    Give(2001, 100);
    ASSERT_TRUE(M().BuyPremium());
    Give(6001, 20);
    ASSERT_EQ(M().Level(), 3);
    // 900 seconds past the end exceeds any end offset a device can have drawn.
    SetServerTime(seasonStart + 100 * kDay + 900);
    ASSERT_TRUE(M().IsSeasonOver());

    auto* ego = Object("end");
    auto* end = ego->AddComponent<BattlePassEndSeasonBanner>();
    end->_holder = Object("endHolder", false);
    // The finish is requested by showing the end banner; the rewards banner further down works on
    // that pending finish.
    end->Show();
    EXPECT_TRUE(M().IsFinishPending());  // premium: no offer, the finish at once
    EXPECT_FALSE(end->_holder->activeSelf());

    auto* ngo = Object("notIssued");
    auto* banner = ngo->AddComponent<BattlePassNotIssuedRewardsBanner>();
    banner->_holder = Object("notIssuedHolder", false);
    banner->Show();
    ASSERT_EQ(banner->Rows().size(), 6u);  // three levels on both tracks
    const int32_t coins = Owned(1001);
    // Closing the banner starts the giving, which needs a few frames; the world is stepped before
    // the counts are read.
    banner->Hide();
    banner->Hide();  // a second close starts nothing more
    tw.Step(3);
    EXPECT_EQ(Owned(1001), coins + 10 + 20 + 30);
    // Item 7001 was not owned before, so a total of exactly 6 also proves that the second close
    // gave nothing twice.
    EXPECT_EQ(Owned(7001), 1 + 2 + 3);
    EXPECT_EQ(M().SeasonNumber(), 0);  // ended and dropped; no later season
    EXPECT_FALSE(Slot().IsActive());
    EXPECT_FALSE(banner->_holder->activeSelf());
}

TEST_F(BattlePassScreensTest, WithEveryRewardTakenTheBannerEndsTheSeasonWhenShown) {
    StartRunningSeason();
    // The paid reward of level 1 stays untaken, but it is locked for a free player and does not
    // count as waiting.
    ASSERT_TRUE(M().TakeFirstAvailableReward());
    SetServerTime(seasonStart + 100 * kDay + 900);
    M().RequestSeasonFinish();
    ASSERT_TRUE(M().IsFinishPending());
    auto* ngo = Object("notIssued");
    auto* banner = ngo->AddComponent<BattlePassNotIssuedRewardsBanner>();
    banner->_holder = Object("notIssuedHolder", false);
    // With no row to list, showing the banner ends the season right away and leaves the holder
    // hidden, so the player has nothing to close.
    banner->Show();
    EXPECT_EQ(M().Season(), nullptr);
    EXPECT_FALSE(banner->_holder->activeSelf());
}
