/*
 * Tests two layers above the inventory: deferred changes, which hide part of a count until they
 * are applied, and the reward giver, which obtains items or shows a notice. Deferring leaves the
 * inventory itself alone, and the visible count is the held count less the deferred part. The
 * fixture writes both signals of the deferred manager into one list, so the tests can check the
 * order between them. The reward tests read the pending commands and the batch state of the sync
 * manager instead.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "core/singletons/CoroutineRunner.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/RewardGiver.h"
#include "progress/sync/ProgressOperation.h"

using namespace Quillory;
using Engine::Json;

namespace {

class Deferred : public InventoryFixture {
  protected:
    void SetUp() override {
        // The base goes first: it registers the inventory and empties the slots before the
        // deferred manager is first used.
        InventoryFixture::SetUp();
        D().OnChanged.Add(
            [this](const ItemParamsPtr& p) { events.push_back("changed " + std::to_string(p->Id())); }).Detach();
        D().OnReleased.Add(
            [this](const ItemParamsPtr& p) { events.push_back("released " + std::to_string(p->Id())); }).Detach();
    }
    DeferredItemsChangingManager& D() { return DeferredItemsChangingManager::Instance(); }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(Deferred, CountersAreHeldBackUntilReleased) {
    Currency().SetCurrency(kCoins, 20);
    D().Defer(Ref(kCoins, 5));
    D().Defer(Ref(kCoins, 0));  // ignored
    // 20 coins are held and 5 deferred, so 15 are visible. The zero defer adds nothing to that.
    EXPECT_EQ(D().GetVisibleCount(Ref(kCoins)), 15);

    // 3 of the 5 are applied and 2 stay hidden, so 18 are visible. A partial apply raises the
    // change alone.
    D().Apply(Ref(kCoins, 3));
    EXPECT_EQ(D().GetVisibleCount(Ref(kCoins)), 18);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 1001"}));
    D().Apply(Ref(kCoins, 2));
    // Applying the last 2 empties the deferred amount, and the release is raised before the change
    // that belongs to it.
    EXPECT_EQ(events, (std::vector<std::string>{"changed 1001", "released 1001", "changed 1001"}));

    // more than deferred is cut to what is left, even to nothing
    events.clear();
    D().Defer(Ref(kCoins, 5));
    D().Apply(Ref(kCoins, 7));
    EXPECT_TRUE(
        tw.HasLineContaining("Something wrong! Items changes for item 1001 count less then released count!"));
    // Nothing is left to apply, yet coins have been deferred before and are still known, so both
    // signals are raised again. Gems, below, were never deferred: they give a log line and no
    // signal.
    D().Apply(Ref(kCoins, 1));
    EXPECT_EQ(events,
              (std::vector<std::string>{"released 1001", "changed 1001", "released 1001", "changed 1001"}));
    EXPECT_EQ(D().GetDeferred(Ref(kCoins)), 0);

    events.clear();
    D().Apply(Ref(kGems, 1));
    D().ApplyAll(Ref(kGems, 1));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tw.HasLineContaining("There are no cached changes for item 2001!"));
    EXPECT_TRUE(tw.HasLineContaining("There are no cached changes for item index 2001!"));
    D().Defer(Ref(kCoins, 4));
    // ApplyAll ignores the count of its reference: all 4 deferred coins are applied although the
    // reference says 1.
    D().ApplyAll(Ref(kCoins, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"changed 1001"}));  // no release
    EXPECT_EQ(D().GetDeferred(Ref(kCoins)), 0);
}

TEST_F(Deferred, CycledCountsWrapIntoTheCycle) {
    Currency().SetCurrency(kCoins, 2);
    D().Defer(Ref(kCoins, 5));  // visible -3
    // The visible count is -3. A cycle of 5 gives -3 + 5 = 2 and a cycle of 2 gives -3 + 4 = 1,
    // where the plain % operator would leave a negative remainder. A cycle of 0 cannot divide, so
    // the count comes back as it is.
    const struct { int32_t cycle, expected; } cases[] = {{5, 2}, {2, 1}, {0, -3}};
    for (const auto& c : cases)
        EXPECT_EQ(D().GetVisibleCycledCount(Ref(kCoins), c.cycle), c.expected) << c.cycle;
    EXPECT_TRUE(tw.HasLineContaining("Wrong cycled count!"));
    EXPECT_TRUE(tw.HasLineContaining("Something bad! Clamping cycled items Coins count!"));
}

// Inventory changes coalesce into one notification per item once a frame passes without changes.
TEST_F(Deferred, InventoryChangesCoalesceUntilAQuietFrame) {
    D();
    int changingFrames = 0;
    bool gemsToo = true;
    // Changes made during a frame's updates, as the screens make them.
    Core::CoroutineRunner::AddFrameHandler([&] {
        if (changingFrames <= 0) return;
        --changingFrames;
        for (int i = 0; i < 3; ++i) Inv().Obtain(Ref(kCoins, 1), nullptr, ItemObtainSource::Dev);
        // Gems change in the first frame only. They are still not reported after four frames,
        // because any item's change, here the coins', keeps the whole set waiting.
        if (gemsToo) Inv().Obtain(Ref(kGems, 1), nullptr, ItemObtainSource::Dev);
        gemsToo = false;
    });
    changingFrames = 4;
    tw.Step(4);
    EXPECT_TRUE(events.empty());
    // The fifth frame is the first without a change. It reports each item once, although coins
    // were obtained twelve times.
    tw.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"changed 1001", "changed 2001"}));
    tw.Step(3);
    // Later quiet frames have nothing left to report.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Deferred, RewardGiverReportsWhetherTheRewardWasObtained) {
    std::vector<std::string> notices;
    // Replaces the dialog with a recorder that joins the three texts it is given, so a notice can
    // be compared as one string.
    RewardGiver::GetHooks().showConfirmation = [&](const std::string& t, const std::string& x,
                                                   const std::string& c) {
        notices.push_back(t + "/" + x + "/" + c);
    };
    ASSERT_TRUE(Inv().Obtain(Ref(kCat), nullptr, ItemObtainSource::Dev));
    // 100 cards are all that the fixture's balance asks for between level 1 and level 5, so the
    // next single card cannot fit.
    ASSERT_TRUE(Inv().Obtain(Ref(kCards, 100, kCat), nullptr, ItemObtainSource::Dev));

    // a card for a cat that needs no more cards no longer fits: notice, nothing obtained
    EXPECT_FALSE(RewardGiver::GiveReward(Ref(kCards, 1, kCat), nullptr, ItemObtainSource::BattlePass));
    EXPECT_EQ(notices, (std::vector<std::string>{"key_0740/key_0044/key_0306"}));
    // it fits the item's own rule but the owner refuses it: not obtained, and said so
    EXPECT_FALSE(RewardGiver::GiveReward(Ref(kCoins, 5, kCat), nullptr, ItemObtainSource::BattlePass));
    EXPECT_TRUE(RewardGiver::GiveReward(Ref(kCoins, 5), nullptr, ItemObtainSource::BattlePass));
    // Still the one notice from the card: the coins refused for their owner show none, and only
    // the return value tells.
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(Deferred, GiveRewardsSendsOneBatchAndClosesItOnAnError) {
    // Counted from here, so commands already pending do not matter. Two rewards must add one
    // message, not two.
    const size_t before = M().PendingCommands().size();
    RewardGiver::GiveRewards({Ref(kCoins, 5), Ref(kChest, 1)}, nullptr, ItemObtainSource::Task,
                             ProgressOperation::GameTaskReward);
    ASSERT_EQ(M().PendingCommands().size(), before + 1);
    const Json& snap = *M().PendingCommands().back().message;
    EXPECT_EQ(snap["id"], 63);
    // The operation given to GiveRewards travels inside the snapshot, in the "u" list of the inner
    // command.
    EXPECT_EQ(snap["p"]["c"][0]["u"], Json::array({41}));

    // An empty list must not leave a batch open either, or later changes would be held back.
    RewardGiver::GiveRewards({}, nullptr, ItemObtainSource::Task, ProgressOperation::GameTaskReward);
    EXPECT_FALSE(M().IsInBatch());

    // The handler throws while the reward is being obtained, so the exception leaves GiveRewards
    // in the middle of its batch. The batch has to be closed on the way out, and the error still
    // reaches the caller.
    Inv().ItemObtained.Add([](const std::shared_ptr<InventoryItem>&, const ItemParamsPtr&) {
        throw std::runtime_error("handler failed");
    }).Detach();
    EXPECT_THROW(RewardGiver::GiveRewards({Ref(kCoins, 1)}, nullptr, ItemObtainSource::Task,
                                          ProgressOperation::GameTaskReward),
                 std::runtime_error);
    EXPECT_FALSE(M().IsInBatch());
}
