/*
 * Tests the way from tokens to chests to rewards on the player's inventory, and the lobby views
 * around it. Creating the manager trades tokens into lobby chests; ShowChestReward then gets a
 * reward by local calculation or from a server reply, spends the chest, issues the items and feeds
 * the screen, which shows them one tap at a time before a summary. The fixture records opened
 * chests and obtained items through the manager's callbacks. Since creation itself trades, a test
 * sets its starting tokens before the first call to Manager or Screen.
 */
#include <gtest/gtest.h>

#include "../../progress/InventoryFixture.h"
#include "economy/chests/ChestRewardElementUI.h"
#include "economy/chests/ChestRewardUI.h"
#include "economy/rewards/TotalRewardsUI.h"
#include "economy/rewardviews/ChestSmallRewardElementUI.h"
#include "platform/ui/Grid.h"
#include "economy/chests/ChestRewardsViewer.h"
#include "economy/chests/CatsSuperChipsUpdateTimer.h"
#include "economy/chests/ChestAnimatorController.h"
#include "economy/chests/LobbyChestAnimationEvents.h"
#include "platform/ui/UITexture.h"
#include "ui/indication/IndicationStepGroup.h"
#include "bootstrap/Bootstrap.h"
#include "platform/engine/Resources.h"
#include <filesystem>
#include "economy/chests/ChestsManager.h"
#include "economy/chests/ChestsRewardManager.h"
#include "economy/chests/BigLobbyChestView.h"
#include "economy/chests/LobbyBigChestUI.h"
#include "economy/chests/LobbySmallChestInfoWindow.h"
#include "economy/chests/LobbyPopupsSequencer.h"
#include "economy/chests/SmallLobbyChestView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "progress/slots/ChestsOpenHistorySlot.h"

using namespace Quillory;
using Engine::Json;

namespace {

// A hundred kTokens buy one kSmallLobbyChest. kDivTokens stay untraded in these tests, because
// kBigLobbyChest is locked.
constexpr int32_t kTokens = 3001, kSmallLobbyChest = 3006, kBigLobbyChest = 4006, kDivTokens = 4001;

class ChestsManagerTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        // Opened ids pile up in order, so a test that opens in stages clears the list in between.
        // The obtained items are replaced on each call and hold only the latest chest.
        ChestsManager::OnChestOpened([this](int32_t id) { opened.push_back(id); });
        ChestsManager::OnChestRewardsObtained([this](const ChestsManager::Items& items) { obtained = items; });
    }
    ChestsManager& Manager() {
        // Created on first use, because creation already trades the tokens owned at that moment.
        // Later calls return the same manager, so a trade after that has to be asked for with
        // TradeTokensForChests.
        if (!manager) manager = tw.world().CreateGameObject("chests")->AddComponent<ChestsManager>();
        return *manager;
    }
    // The screen with its card area and summary, as the lobby scene has it.
    ChestRewardUI& Screen() {
        auto* root = tw.world().CreateGameObject("screen");
        auto* ui = root->AddComponent<ChestRewardUI>();
        auto* container = tw.world().CreateGameObject("container");
        container->transform()->SetParent(root->transform(), false);
        // The container starts inactive, so the screen counts as closed until Open is called.
        container->SetActive(false);
        ui->container = Engine::Ref<Engine::GameObject>(container);
        auto* card = tw.world().CreateGameObject("card");
        card->transform()->SetParent(container->transform(), false);
        auto* element = card->AddComponent<ChestRewardElementUI>();
        element->itemsRemainingLabel = Engine::Ref<Gui::Label>(card->AddComponent<Gui::Label>());
        ui->rewardWindow = Engine::Ref<ChestRewardElementUI>(element);
        auto* summary = tw.world().CreateGameObject("summary");
        summary->transform()->SetParent(container->transform(), false);
        ui->totalRewardsWindow = Engine::Ref<Engine::GameObject>(summary);
        // This call creates the manager if there is none yet, so tokens meant for the trade at
        // creation must be set before Screen is called as well.
        Manager().chestRewardUI = Engine::Ref<ChestRewardUI>(ui);
        return *ui;
    }
    // The commands of batch `op` (their "u"), by command number.
    std::vector<int32_t> CommandsOf(int32_t op) {
        std::vector<int32_t> ids;
        for (const auto& entry : M().PendingCommands()) {
            const auto& m = *entry.message;
            const Json single = Json::array({m});
            // A message with id 63 wraps a list of commands under "p" and "c"; any other message
            // is put into a one-element array so that the same loop reads both. A command counts
            // only if its "u" is exactly the array with op: for op 2, [2] matches and [2, 19] does
            // not.
            for (const auto& c : m["id"] == 63 ? m["p"]["c"] : single) {
                if (c.contains("u") && c["u"] == Json::array({op})) ids.push_back(c["id"].get<int32_t>());
            }
        }
        return ids;
    }
    std::vector<int32_t> HistoryList(const std::string& key) {
        auto* slot = ProgressSlotRegistry::GetAs<ChestsOpenHistorySlot>(ProgressSlotId::ChestsOpenHistory);
        auto it = slot->History().find(key);
        // A key without history gives an empty list, so a comparison fails with readable output
        // instead of reading past the end of the map.
        return it == slot->History().end() ? std::vector<int32_t>{} : it->second;
    }

    ChestsManager* manager = nullptr;
    std::vector<int32_t> opened;
    ChestsManager::Items obtained;
};

}  // namespace

TEST_F(ChestsManagerTest, TokensTradeIntoLobbyChestsAtCreation) {
    Currency().SetCurrency(kTokens, 250);
    Currency().SetCurrency(kDivTokens, 37);
    Manager();
    // 250 tokens make two chests for 200, and the 50 left over stay as tokens.
    EXPECT_EQ(Count(kSmallLobbyChest), 2);
    EXPECT_EQ(Count(kTokens), 50);
    // The big lobby chest is locked without the unlocking table: division tokens stay.
    EXPECT_FALSE(ChestsManager::IsChestAvailable(kBigLobbyChest));
    EXPECT_TRUE(ChestsManager::IsChestAvailable(kSmallLobbyChest));
    EXPECT_EQ(Count(kDivTokens), 37);
    EXPECT_EQ(Count(kBigLobbyChest), 0);
    EXPECT_FALSE(CommandsOf(19).empty());  // ChestForTokens

    // 199 more tokens make one chest more as soon as they are visible.
    Currency().SetCurrency(kTokens, 199);
    Manager().TradeTokensForChests(kTokens);
    EXPECT_EQ(Count(kSmallLobbyChest), 3);
    EXPECT_EQ(Count(kTokens), 99);
    EXPECT_EQ(ChestsManager::PendingChests(), std::vector<int32_t>{});  // lobby chests open from their views
}

TEST_F(ChestsManagerTest, OpeningAChestAppliesItsRewardInOneBatch) {
    Currency().SetCurrency(kTokens, 100);
    auto& screen = Screen();
    Manager();
    ASSERT_EQ(Count(kSmallLobbyChest), 1);
    // Read after the trade and before the opening, so the difference checked below comes from the
    // reward alone.
    const int32_t coinsBefore = Count(kCoins);
    Manager().ShowChestReward(kSmallLobbyChest);

    EXPECT_EQ(opened, std::vector<int32_t>{kSmallLobbyChest});
    EXPECT_EQ(Count(kSmallLobbyChest), 0);
    // The first chest ever: the forced common variety, coins from the epic coins range.
    ASSERT_FALSE(obtained.empty());
    EXPECT_EQ(obtained[0]->Id(), kCoins);
    EXPECT_GE(obtained[0]->Count(), 80);
    EXPECT_EQ(Count(kCoins), coinsBefore + obtained[0]->Count());
    EXPECT_EQ(HistoryList("tco"), std::vector<int32_t>{1});
    EXPECT_EQ(HistoryList("sccc"), std::vector<int32_t>{1});
    const auto commands = CommandsOf(2);  // OpenChest
    // The history commands share number 8 and must sit in the same batch as the opening itself, so
    // that chest, reward and history are applied together.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 8), 3) << "three history commands";
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_EQ(screen.Rewards().size(), obtained.size());

    // Not owned: nothing at all.
    opened.clear();
    // The only chest was spent above, so this second call meets a count of 0 and must not fire the
    // callback.
    Manager().ShowChestReward(kSmallLobbyChest);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ChestsManagerTest, AFailedComputationKeepsTheChestAndFreesTheLobby) {
    Currency().SetCurrency(kTokens, 100);
    auto& screen = Screen();
    Manager();
    // A reference to the manager's live config: the edits below reach the next calculation
    // directly. The list and its total weight are emptied together, so no variety can be drawn and
    // the calculation fails.
    auto& config = ChestsRewardManager::Instance().chestSettingsConfig;
    config.smallChestDropVarieties.clear();
    config.smallChestDropVarietiesTotalWeight = 0;
    Manager().ShowChestReward(kSmallLobbyChest);
    // The chest may be spent only once a reward exists. The screen must close too and no chest may
    // be left waiting, or the lobby would stay blocked.
    EXPECT_EQ(Count(kSmallLobbyChest), 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_FALSE(ChestsManager::HasChestsToShow());
}

TEST_F(ChestsManagerTest, RewardToItemsKeepsItsOrder) {
    Manager();
    ChestReward r;
    // The arguments end with the item id and the count, and the first is the owner, with 0 for
    // none. The entries are added in a mixed order on purpose, so the result can only match if
    // RewardToItems sorts them.
    r.AddToReward(10002, 4, 2004, 7);
    r.AddToReward(5002, 4, 2004, 3);
    r.AddToReward(28002, 4, 2004, 3);
    r.AddToReward(0, 1, 5001, 1);
    r.AddToReward(0, 1, 3001, 4);
    r.AddToReward(0, 1, 2001, 5);
    r.AddToReward(0, 2, 44002, 2);
    r.AddToReward(0, 2, 77777, 1);  // no such item: skipped
    r.AddToReward(0, 1, 1001, 30);
    std::vector<std::string> got;
    for (const auto& i : ChestsManager::RewardToItems(r)) {
        got.push_back(std::to_string(i->Id()) + "/" + std::to_string(i->Owner()) + "x" + std::to_string(i->Count()));
    }
    // 1001 comes first, then the cards from the smallest count to the largest (3, 3, 7), then the
    // character, then the other currencies by rising id. The character was added with count 2 but
    // comes out as a single one, and 77777 is left out without disturbing the rest.
    EXPECT_EQ(got, (std::vector<std::string>{"1001/0x30", "2004/5002x3", "2004/28002x3", "2004/10002x7", "44002/0x1",
                                             "2001/0x5", "3001/0x4", "5001/0x1"}));
    // Cards only: no owner 0, so neither characters nor currencies.
    ChestReward cards;
    cards.AddToReward(10002, 4, 2004, 2);
    EXPECT_EQ(ChestsManager::RewardToItems(cards).size(), 1u);
}

TEST_F(ChestsManagerTest, ServerPathTakesOnlyTheAskedOwnedChest) {
    Currency().SetCurrency(kTokens, 300);
    auto& screen = Screen();
    // Switched only after Screen has created the manager; from here ShowChestReward asks the
    // server instead of calculating. The 300 tokens have already become three chests.
    Manager().useLocalCalculation = false;
    ASSERT_EQ(Count(kSmallLobbyChest), 3);
    ChestReward reward;
    reward.AddToReward(0, 1, 1001, 12);
    // A local calculation would record 1 for a first chest, so 9 in the history later proves that
    // the server's numbers were taken.
    reward.issueHistory.totalChestsOpened = 9;
    // The rewards form an array, which the replies below carry as a dumped string inside the
    // message and not as nested JSON.
    const Json info = Json::array({reward.ToJson()});

    // No connection: the chest is kept and the screen closes.
    Manager().ShowChestReward(kSmallLobbyChest);
    EXPECT_FALSE(screen.IsOpen());
    // A reply about another chest, or a malformed one, spends nothing.
    Json other{{"info", info.dump()}, {"c", Json::array({kBigLobbyChest})}};
    Manager().OnChestReply(&other);
    // The text breaks off in the middle of an object, so parsing fails. Like the reply without a
    // chest list and the null reply after it, this must be dropped before anything is spent.
    Json malformed{{"info", "[{"}, {"c", Json::array({kSmallLobbyChest})}};
    Manager().OnChestReply(&malformed);
    Json noList{{"info", info.dump()}};
    Manager().OnChestReply(&noList);
    Manager().OnChestReply(nullptr);
    EXPECT_EQ(Count(kSmallLobbyChest), 3);
    EXPECT_TRUE(opened.empty());
    // The asked chest opens with the server's reward and history.
    Json good{{"info", info.dump()}, {"c", Json::array({std::to_string(kSmallLobbyChest)})}};
    Manager().OnChestReply(&good);
    EXPECT_EQ(Count(kSmallLobbyChest), 2);
    EXPECT_EQ(HistoryList("tco"), std::vector<int32_t>{9});
    // A prefetched chest opens under its own id, without a request.
    Json many{{"info", info.dump()}, {"c", Json::array({kSmallLobbyChest})}};
    // The reward is only stored at this point. The chest is spent when ShowChestReward asks for
    // it, and with no connection in this test the opening can come only from the stored reward.
    Manager().OnMultipleChestsReply(&many);
    opened.clear();
    Manager().ShowChestReward(kSmallLobbyChest);
    EXPECT_EQ(opened, std::vector<int32_t>{kSmallLobbyChest});
    EXPECT_EQ(Count(kSmallLobbyChest), 1);
}

TEST_F(ChestsManagerTest, TapsIssueEveryRewardThenTheSummary) {
    auto& screen = Screen();
    auto* card = screen.rewardWindow.Get();
    const ChestsManager::Items rewards{Ref(kCoins, 10), Ref(kGems, 2), Ref(kTokens, 5)};
    // Open comes first and SetRewards second; only then do taps have something to show.
    screen.Open(kSmallLobbyChest);
    screen.SetRewards(rewards, kSmallLobbyChest);
    EXPECT_TRUE(screen.IsOpen());
    std::vector<std::string> remaining;
    for (int tap = 0; tap < 3; ++tap) {
        screen.ShowNextReward();
        remaining.push_back(card->itemsRemainingLabel->text());
        EXPECT_EQ(card->CurrentItem(), rewards[static_cast<size_t>(tap)]);
        EXPECT_FALSE(screen.SummaryShown());
    }
    // The label counts what is still to come after the current card: with three rewards, the first
    // tap leaves 2 and the last leaves 0.
    EXPECT_EQ(remaining, (std::vector<std::string>{"2", "1", "0"}));
    // The summary lays the rewards out through its view, in rows of the shipped template.
    tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
    Bootstrap::RegisterAllComponents(tw.world().Registry());
    auto* summary = screen.totalRewardsWindow.Get();
    auto* view = summary->AddComponent<TotalRewardsUI>();
    view->rewardElementUI = "UI/Chests/ChestSmallRewardElement";
    // The pairs hold pointers to the view's own grid fields, so the assignment in the loop fills
    // the view and not a copy.
    for (auto [grid, name] : {std::pair{&view->smallRewardsGrid, "Small"}, std::pair{&view->bonusRewardsGrid, "Bonus"}}) {
        auto* go = tw.world().CreateGameObject(name);
        go->transform()->SetParent(summary->transform(), false);
        *grid = go->AddComponent<Gui::Grid>();
    }
    screen.totalRewardsUI = view;
    // The fourth tap finds no reward left and brings up the summary.
    screen.ShowNextReward();
    EXPECT_TRUE(screen.SummaryShown());
    std::vector<std::string> rows;
    for (const auto& element : view->Elements()) {
        const auto* row = element.Get() ? element.Get()->GetComponent<ChestSmallRewardElementUI>() : nullptr;
        ASSERT_NE(row, nullptr);
        // The grid a row hangs under is what makes it a bonus row.
        const bool bonus = element.Get()->transform()->parent() == view->bonusRewardsGrid->transform();
        rows.push_back(row->rewardCountLabel->text() + (bonus ? " bonus" : ""));
    }
    // Only the gems go to the bonus grid, but Elements keeps the order of the rewards across both
    // grids.
    EXPECT_EQ(rows, (std::vector<std::string>{"X10", "X2 bonus", "X5"}));
    screen.ShowNextReward();  // a tap on the summary changes nothing
    EXPECT_TRUE(screen.IsOpen());
    screen.CloseRewardUI();
    EXPECT_FALSE(screen.IsOpen());
}

TEST_F(ChestsManagerTest, SequencerOpensPendingChestsOneAfterAnother) {
    ASSERT_TRUE(Inv().Obtain(Ref(1006, 3), nullptr, ItemObtainSource::None));
    ASSERT_TRUE(Inv().Obtain(Ref(2006), nullptr, ItemObtainSource::None));
    ASSERT_TRUE(Inv().Obtain(Ref(kSmallLobbyChest), nullptr, ItemObtainSource::None));
    ASSERT_TRUE(Inv().Obtain(Ref(kBigLobbyChest), nullptr, ItemObtainSource::None));
    auto& screen = Screen();
    Manager();
    // A chest owned three times is listed three times. The two lobby chests are owned as well but
    // do not appear, since they open from their own views.
    EXPECT_EQ(ChestsManager::PendingChests(), (std::vector<int32_t>{1006, 1006, 1006, 2006}));
    LobbyPopupsSequencer::RequestSequence();
    LobbyPopupsSequencer::RequestSequence();  // the same frame: one sequence
    for (size_t n = 1; n <= 4; ++n) {
        ASSERT_TRUE(tw.StepUntil([&] { return opened.size() == n; }, 30)) << n;
        // Five more steps with the screen still open would reveal a sequencer that does not wait
        // for it. Closing the screen below is what lets the next chest come.
        tw.Step(5);
        EXPECT_EQ(opened.size(), n) << "the next chest waits for the screen";
        EXPECT_TRUE(screen.IsOpen());
        screen.CloseRewardUI();
    }
    EXPECT_EQ(opened, (std::vector<int32_t>{1006, 1006, 1006, 2006}));
    ASSERT_TRUE(tw.StepUntil([] { return !LobbyPopupsSequencer::IsRunning(); }, 30));
    // The sequence has ended and the lobby chests are still unspent.
    EXPECT_EQ(Count(kSmallLobbyChest), 1);
    EXPECT_EQ(Count(kBigLobbyChest), 1);
}

TEST_F(ChestsManagerTest, LobbyChestViewsShowLockedUnlockedAndOpenable) {
    Currency().SetCurrency(kTokens, 40);
    auto& screen = Screen();
    Manager();
    // Wires the fields that both views inherit from LobbyChestView, so one helper serves the small
    // and the big chest. The name only keeps the created objects apart, and the button sits on the
    // view's own object.
    auto widgets = [&](LobbyChestView* v, const char* name) {
        auto* go = v->gameObject();
        auto child = [&](const std::string& n) {
            auto* c = tw.world().CreateGameObject(std::string(name) + n);
            c->transform()->SetParent(go->transform(), false);
            return c;
        };
        v->chestIndicationsHolder = Engine::Ref<Engine::GameObject>(child("indications"));
        v->TokensCountLabel = Engine::Ref<Gui::Label>(child("tokens")->AddComponent<Gui::Label>());
        v->TokensProgressBar = Engine::Ref<Gui::ProgressBar>(child("bar")->AddComponent<Gui::ProgressBar>());
        v->chestsCountObj = Engine::Ref<Engine::GameObject>(child("count"));
        v->ChestsCountLabel = Engine::Ref<Gui::Label>(child("countLabel")->AddComponent<Gui::Label>());
        v->ChestButton = Engine::Ref<Gui::Button>(go->AddComponent<Gui::Button>());
    };
    auto* small = tw.world().CreateGameObject("small")->AddComponent<SmallLobbyChestView>();
    widgets(small, "s");
    auto* big = tw.world().CreateGameObject("big")->AddComponent<BigLobbyChestView>();
    widgets(big, "b");
    auto* open = tw.world().CreateGameObject("openLabel");
    big->openLabel = Engine::Ref<Gui::Label>(open->AddComponent<Gui::Label>());
    // Gives the views frames to start and draw their first state before it is read.
    tw.Step(2);

    // Unlocked, not openable: progress 40/100 and no chest count.
    EXPECT_EQ(small->TokensCountLabel->text(), "40/100");
    EXPECT_FLOAT_EQ(small->TokensProgressBar->value(), 0.4f);
    EXPECT_FALSE(small->chestsCountObj->activeSelf());
    // Locked: the big chest hides its indications and shows the lock text.
    EXPECT_FALSE(big->chestIndicationsHolder->activeSelf());
    EXPECT_TRUE(open->activeSelf());

    // 60 more tokens make a chest: the view becomes openable and a tap opens it.
    Currency().SetCurrency(kTokens, 100);
    Manager().TradeTokensForChests(kTokens);
    // The view picks up the new chest over the following frames and not within the trade, hence
    // the wait. The trade used all 100 tokens, so the progress falls back to 0.
    ASSERT_TRUE(tw.StepUntil([&] { return small->chestsCountObj->activeSelf(); }, 30));
    EXPECT_EQ(small->ChestsCountLabel->text(), "1");
    EXPECT_EQ(small->TokensCountLabel->text(), "0/100");
    small->ChestButton->Click();
    EXPECT_TRUE(screen.IsOpen());
    EXPECT_EQ(opened, std::vector<int32_t>{kSmallLobbyChest});
    // The tap spent the only chest, so the view must go back to its progress look by itself.
    ASSERT_TRUE(tw.StepUntil([&] { return !small->chestsCountObj->activeSelf(); }, 30));

    // Fills never divide by zero nor leave [0, 1].
    EXPECT_FLOAT_EQ(LobbyBigChestUI::Fill(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(LobbyBigChestUI::Fill(3, 0), 0.0f);
    // Plain division would give 1 here. A limit that is not positive must give an empty bar
    // whatever the count, while 12 of 10 is cut down to a full one.
    EXPECT_FLOAT_EQ(LobbyBigChestUI::Fill(-1, -1), 0.0f);
    EXPECT_FLOAT_EQ(LobbyBigChestUI::Fill(12, 10), 1.0f);
}

// SecondsToShow needs only its arguments, so this runs without the fixture or a world.
TEST(LobbySmallChestInfoWindow, RestoreCountdownOrTheWholePeriod) {
    struct Case {
        int32_t count, limit;
        int64_t last;
        int64_t expected;
    };
    // Period 3600 s, server time 10000.
    const Case cases[] = {
        {200, 200, 9000, 3600},  // at the limit: the whole period, not a countdown
        {120, 200, 9000, 2600},
        {120, 200, 0, 3600},     // no restore yet
        {120, 200, 1000, 0},     // overdue: never negative
    };
    for (const auto& c : cases) {
        // Below the limit the result is last plus period minus now: 9000 + 3600 - 10000 = 2600.
        // With 1000 as the last restore the sum is -5400 and is raised to 0. A last value of 0
        // would also end up at 0, so it has to be recognised before the sum and gives the whole
        // period.
        EXPECT_EQ(LobbySmallChestInfoWindow::SecondsToShow(c.count, c.limit, c.last, 3600, 10000), c.expected)
            << c.count << " " << c.last;
    }
}

TEST_F(ChestsManagerTest, TheLobbyChestsShowTheModelsOfTheirKindAndAMissingModelLeavesTheTapsWorking) {
    tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
    Bootstrap::RegisterAllComponents(tw.world().Registry());
    auto* viewerObject = tw.world().CreateGameObject("viewer");
    auto* viewer = viewerObject->AddComponent<ChestRewardsViewer>();
    // Adding the component is enough to make it the current instance, which the screen needs to
    // show a model.
    ASSERT_EQ(ChestRewardsViewer::Instance(), viewer);
    auto& screen = Screen();
    auto* prompt = tw.world().CreateGameObject("prompt");
    screen.tapToOpenLabel = Engine::Ref<Engine::GameObject>(prompt);
    struct Case {
        int32_t chest;
        const char* model;  // none: no model exists
    };
    // Different ids share a model when they are of the same kind, as with 3006 and 1006. The last
    // id has no model and checks that the screen still works without one.
    for (const Case c : {Case{kSmallLobbyChest, "SmallChest"}, Case{kBigLobbyChest, "BigChest"}, Case{1006, "SmallChest"},
                         Case{5006, "MegaChest"}, Case{7777, nullptr}}) {
        screen.Open(c.chest);
        // Open hides the prompt again, although the previous case left it visible.
        EXPECT_FALSE(prompt->activeSelf());
        screen.SetRewards({Ref(kCoins, 10), Ref(kGems, 2)}, c.chest);
        EXPECT_TRUE(prompt->activeSelf()) << c.chest;  // the chest has appeared
        if (c.model) {
            ASSERT_NE(viewer->CurrentView(), nullptr);
            EXPECT_EQ(viewer->CurrentView()->gameObject()->name(), c.model);
            EXPECT_EQ(viewer->CurrentView()->transform()->parent(), viewer->transform());
            EXPECT_EQ(viewer->transform()->childCount(), 1);  // the earlier model is gone
        } else {
            EXPECT_TRUE(tw.HasLineContaining("Chest 7777 not found!"));
        }
        tw.Step();
        // Open, the second reward, the summary.
        for (int tap = 0; tap < 3; ++tap) screen.ShowNextReward();
        EXPECT_EQ(screen.NextIndex(), 2) << c.chest;
        EXPECT_TRUE(screen.SummaryShown()) << c.chest;
        screen.CloseRewardUI();
    }
}

TEST_F(ChestsManagerTest, TheChestClipSwitchesAnOpenableChestAndTheRotationCountdownWaitsForTheBigChest) {
    Manager();
    auto* small = tw.world().CreateGameObject("small")->AddComponent<SmallLobbyChestView>();
    small->chestTextureView = Engine::Ref<Gui::UITexture>(tw.world().CreateGameObject("picture")->AddComponent<Gui::UITexture>());
    small->chestTextureAvailable = "Chests/available";
    small->chestTextureLocked = "Chests/locked";
    auto* model = tw.world().CreateGameObject("model")->AddComponent<LobbyChestAnimationEvents>();
    model->chestView = Engine::Ref<LobbyChestView>(small);
    tw.Step(2);
    // A view without a texture gives an empty string, so a missing picture shows up as a failed
    // comparison and not as a null access.
    const auto picture = [&] { return small->chestTextureView->mainTexture() ? small->chestTextureView->mainTexture()->name : ""; };
    Animation::AnimationEvent clip;
    clip.functionName = "SwitchChestEvent";
    // The event counts as handled even when there is no chest to open; only the picture depends on
    // IsOpenable.
    EXPECT_TRUE(model->OnAnimationEvent(clip));
    EXPECT_EQ(picture(), "Chests/locked");  // nothing to open: the clip changes nothing
    Currency().SetCurrency(kTokens, 100);
    Manager().TradeTokensForChests(kTokens);
    ASSERT_TRUE(tw.StepUntil([&] { return small->IsOpenable(); }, 30));
    // The model's clip shows the available picture again (here after another picture).
    small->chestTextureView->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{"other", 0, 0}));
    EXPECT_TRUE(model->OnAnimationEvent(clip));
    EXPECT_EQ(picture(), "Chests/available");

    // A new player's big chest is locked: the countdown and its description stay hidden.
    auto* timerObject = tw.world().CreateGameObject("timer");
    // The object stays inactive until its label and description are wired, so the timer first runs
    // with both in place.
    timerObject->SetActive(false);
    auto* timer = timerObject->AddComponent<CatsSuperChipsUpdateTimer>();
    timer->timerLabel = Engine::Ref<Gui::Label>(timerObject->AddComponent<Gui::Label>());
    timer->descriptionObject = Engine::Ref<Engine::GameObject>(tw.world().CreateGameObject("description"));
    timerObject->SetActive(true);
    tw.Step();
    EXPECT_FALSE(ChestsManager::IsChestAvailable(kBigLobbyChest));
    // The timer's own object stays active. The countdown is hidden by disabling the label
    // component, the description by deactivating its object.
    EXPECT_FALSE(timer->timerLabel->enabled());
    EXPECT_FALSE(timer->descriptionObject->activeSelf());
}

TEST_F(ChestsManagerTest, TheTwoDimensionalChestSetPlaysTheChestOfTheItemsKind) {
    auto* root = tw.world().CreateGameObject("set");
    auto* set = root->AddComponent<ChestAnimatorController>();
    auto chest = [&](const char* name) {
        auto* ui = tw.world().CreateGameObject(name)->AddComponent<ChestAnimatorUI>();
        // Each chest gets a step of its own, so the group's content shows which chest was chosen.
        ui->_animationStep = Engine::Ref<UI::IndicationStepAbstract>(ui->gameObject()->AddComponent<UI::IndicationStepGroup>());
        return ui;
    };
    set->smallChestAnimator = Engine::Ref<ChestAnimatorUI>(chest("small"));
    set->bigChestAnimator = Engine::Ref<ChestAnimatorUI>(chest("big"));
    set->megaChestAnimator = Engine::Ref<ChestAnimatorUI>(chest("mega"));
    set->indicationGroup = Engine::Ref<UI::IndicationStepGroup>(root->AddComponent<UI::IndicationStepGroup>());
    auto* count = tw.world().CreateGameObject("count")->AddComponent<UI::IndicationStepGroup>();
    set->indicationCount = Engine::Ref<UI::IndicationStepAbstract>(count);
    struct Case {
        int32_t chest;
        ChestAnimatorUI* plays;
    };
    for (const Case c : {Case{1006, set->smallChestAnimator.Get()}, Case{3006, set->smallChestAnimator.Get()},
                         Case{2006, set->bigChestAnimator.Get()}, Case{kBigLobbyChest, set->bigChestAnimator.Get()},
                         Case{5006, set->megaChestAnimator.Get()}}) {
        set->Setup(c.chest);
        EXPECT_EQ(set->Current(), c.plays) << c.chest;
        // Still one step after several Setup calls: the step of the new chest replaces the earlier
        // one instead of joining it.
        ASSERT_EQ(set->indicationGroup->indicationSteps.size(), 1u);
        EXPECT_EQ(set->indicationGroup->indicationSteps[0].Get(), c.plays->_animationStep.Get());
        // The previous case left this step started, so Setup must also reset it before the next
        // card appears.
        EXPECT_FALSE(count->started);
        c.plays->FireCardAppear();
        EXPECT_TRUE(count->started) << c.chest;  // a card appeared: the count step plays
    }
    // Only the chest chosen last answers its cards.
    set->Setup(1006);
    // The big chest was chosen in an earlier case. If Setup kept listening to it, its card would
    // start the count of the small chest.
    set->bigChestAnimator->FireCardAppear();
    EXPECT_FALSE(count->started);
}
