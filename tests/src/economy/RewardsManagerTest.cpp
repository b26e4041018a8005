/*
 * Checks how RewardsManager waits for its conditions, builds its providers, passes on their
 * changes and answers queries about rewards. The fixture replaces the manager's hooks: two flags
 * stand for server time and configuration, and two factories create fake providers with known
 * rewards. The providers and the change handler write to one shared log, so a test can compare the
 * exact order of refreshing, consuming and announcing. Most tests call Ready first, which meets
 * all conditions and steps the world until the providers exist.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/singletons/CoroutineRunner.h"
#include "economy/CatRewardData.h"
#include "economy/GameSlotRewardData.h"
#include "economy/RewardProviderTags.h"
#include "economy/RewardsManager.h"
#include "economy/TimedRewardsProviderBase.h"
#include "lobby/LobbyController.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Quillory;

namespace {

// A provider holding the given rewards; consuming removes the reward.
class FakeProvider : public TimedRewardsProviderBase {
public:
    // The log is borrowed, not owned: it has to outlive the provider and may be null.
    FakeProvider(std::string name, std::vector<std::shared_ptr<const RewardData>> data, std::optional<int64_t> refresh,
                 bool timed, std::vector<std::string>* log)
        : name_(std::move(name)), refresh_(refresh), timed_(timed), log_(log) {
        auto items = std::vector<ItemParamsPtr>{ItemParams::Create(4001, 3)};
        for (auto& d : data) {
            // Each reward is tagged with its provider's name, and a game slot reward also with its
            // slot, such as "provider.gameslots.1". The tag queries rely on both.
            auto tags = std::make_unique<ZAZozidur::TagSet>(name_);
            // Gives null for any other kind of reward, which then keeps the provider tag alone.
            if (auto* slot = dynamic_cast<const GameSlotRewardData*>(d.get())) {
                tags->Add(name_ + "." + std::to_string(slot->SlotIndex));
            }
            Rewards.push_back(std::make_unique<ProviderRewardWithData>(&items, std::move(tags), d));
        }
    }
    std::string Name() const override { return name_; }
    void ConsumeReward(const RewardData* data) override {
        // Compares by value, so a caller can pass a reward it built itself, and every equal entry
        // is removed.
        std::erase_if(Rewards, [data](const auto& r) { return r->Data->Equals(data); });
        // Logged before the change is raised, so "consumed" comes ahead of "changed" in the
        // expected lines.
        if (log_) log_->push_back("consumed in " + name_);
        RaiseChanged();
    }
    void Refresh() override {
        if (log_) log_->push_back("refresh " + name_);
        RaiseChanged();  // not forwarded: the manager subscribes after the first refresh
    }
    std::optional<int64_t> SecondsToRefresh() const override { return refresh_; }

private:
    std::string name_;
    std::optional<int64_t> refresh_;
    bool timed_;
    std::vector<std::string>* log_;
};

// Not a timed provider.
class PlainProvider : public RewardsProviderBase {
public:
    // Has the same name as the fake game slots provider, so a time query finds it and can fail
    // only because of its kind.
    std::string Name() const override { return RewardProviderTags::kGameSlots; }
    void ConsumeReward(const RewardData*) override {}
};

struct RewardsWorld : ::testing::Test {
    // Declared before the world, so it is destroyed after it. The fake providers hold a pointer to
    // it.
    std::vector<std::string> log;
    Testing::TestWorld tw;
    bool synced = false, config = false;

    void SetUp() override {
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        // The hooks are in place before a test first reaches the manager through M().
        auto& h = RewardsManager::GetHooks();
        h.serverTimeSynchronized = [this] { return synced; };
        h.configPresent = [this] { return config; };
        // Each factory runs again on every rebuild. The cats provider holds cats 7 and 8 and is 30
        // seconds past its refresh. The game slots provider holds one slot reward and another cat
        // 7, and knows no refresh time, so cat 7 exists in both.
        h.providerKinds = {
            [this] {
                return std::make_unique<FakeProvider>(RewardProviderTags::kCats,
                                                      std::vector<std::shared_ptr<const RewardData>>{
                                                          std::make_shared<CatRewardData>(7), std::make_shared<CatRewardData>(8)},
                                                      -30, true, &log);
            },
            [this] {
                return std::make_unique<FakeProvider>(
                    RewardProviderTags::kGameSlots,
                    std::vector<std::shared_ptr<const RewardData>>{std::make_shared<GameSlotRewardData>(1, "solo", 2),
                                                                   std::make_shared<CatRewardData>(7)},
                    std::nullopt, true, &log);
            },
        };
        RewardsManager::OnRewardsChanged([this](const RewardsChangedEventArgs& e) {
            // Records how many providers are registered at the moment of the event, which shows
            // whether it came before registration was complete.
            log.push_back("changed " + e.ProviderName + " (" +
                          std::to_string(RewardsManager::Instance().ProviderNames().size()) + " registered)");
        });
    }
    RewardsManager& M() { return RewardsManager::Instance(); }
    // Touches the manager first so that it exists when the world steps, then meets all three
    // conditions together.
    void Ready() {
        M();
        synced = config = true;
        Lobby::LobbyController::S().isLobbyAwake = true;
        tw.Step(2);
    }
};

}  // namespace

TEST_F(RewardsWorld, NothingBeforeTheLobbyServerTimeAndTheDocument) {
    M();
    for (int i = 0; i < 3; ++i) {
        // The first round has neither condition, the second server time alone, the third both. The
        // lobby is still missing, so even the third builds nothing.
        synced = i >= 1;
        config = i >= 2;  // the lobby never woke
        tw.Step(3);
        // -1 means that no such provider is known, which is different from a provider with 0
        // rewards.
        EXPECT_EQ(M().GetAvailableCount(RewardProviderTags::kCats), -1);
        const CatRewardData cat(7);
        EXPECT_FALSE(M().HasReward(&cat, ""));
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(RewardsWorld, ProvidersAreBuiltInOrderAndAnnouncedOnceEachAfterBothAreRegistered) {
    Ready();
    EXPECT_EQ(log, (std::vector<std::string>{"refresh provider.cats", "refresh provider.gameslots",
                                             "changed provider.cats (2 registered)",
                                             "changed provider.gameslots (2 registered)"}));
    log.clear();
    // Rebuilding repeats the same four lines. The count stays at 2, not 4, so the old providers
    // were replaced, and no announcement is doubled.
    M().RestartRoutine();  // a new version of the document
    tw.Step(2);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "changed provider.cats (2 registered)");
}

TEST_F(RewardsWorld, QueriesByNameAndByTags) {
    Ready();
    EXPECT_EQ(M().GetAvailableCount(RewardProviderTags::kCats), 2);
    EXPECT_EQ(M().GetAvailableCount(""), -1);
    EXPECT_EQ(M().GetAvailableCount("provider.unknown"), -1);
    auto gameslots = RewardProviderTags::GameSlots();
    // The provider's tag set and its plain name have to lead to the same provider.
    EXPECT_EQ(M().GetAvailableCount(gameslots.get()), M().GetAvailableCount(RewardProviderTags::kGameSlots));
    ZAZozidur::TagSet other(std::string("divTokens"));
    // Two cats plus two rewards of the game slots provider. Cat 7 is held by both and counts
    // twice.
    EXPECT_EQ(M().GetAvailableCount(&other), 4);  // no provider tag: the sum
    ZAZozidur::TagSet slot1;
    slot1.Add("provider.gameslots.1");
    slot1.Add("provider.gameslots");
    EXPECT_TRUE(M().HasRewardFor(&slot1, RewardProviderTags::kGameSlots));
    // No reward carries the tag of slot 2, so naming the right provider is not enough for a match.
    ZAZozidur::TagSet slot2;
    slot2.Add("provider.gameslots.2");
    EXPECT_FALSE(M().HasRewardFor(&slot2, RewardProviderTags::kGameSlots));
    // A set without tags matches nothing, even when the search is not limited to one provider.
    ZAZozidur::TagSet empty;
    EXPECT_FALSE(M().HasRewardFor(&empty, ""));
    std::vector<const ProviderRewardWithData*> all, cats;
    M().GetRewards(all, std::string());
    M().GetRewards(cats, RewardProviderTags::Cats().get());
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(cats.size(), 2u);
    EXPECT_EQ(M().GetTotalCount("provider.unknown"), -1);
}

TEST_F(RewardsWorld, ConsumingWithoutANameConsumesInEveryProviderThatHoldsIt) {
    Ready();
    // Drops the lines that Ready produced, so only the consumption is compared.
    log.clear();
    const CatRewardData cat(7);
    M().ConsumeReward(&cat, "");
    // Each provider finishes its consumption and announces it before the next one is asked.
    EXPECT_EQ(log, (std::vector<std::string>{"consumed in provider.cats", "changed provider.cats (2 registered)",
                                             "consumed in provider.gameslots",
                                             "changed provider.gameslots (2 registered)"}));
    EXPECT_FALSE(M().HasReward(&cat, ""));
    const CatRewardData other(8);
    // A name that no provider has consumes nothing, so cat 8 must still be there.
    M().ConsumeReward(&other, "provider.unknown");
    EXPECT_TRUE(M().HasReward(&other, RewardProviderTags::kCats));
}

TEST_F(RewardsWorld, TimeToRefresh) {
    Ready();
    // Starts at 99, so the 0 expected below must have been written by the call. The provider
    // reports -30 seconds, which is cut off at 0.
    std::chrono::seconds span(99);
    EXPECT_TRUE(M().TryGetTimeToRefresh(RewardProviderTags::kCats, span));
    EXPECT_EQ(span.count(), 0);  // past the rotation: no negative time
    EXPECT_FALSE(M().TryGetTimeToRefresh(RewardProviderTags::kGameSlots, span));  // no time known
    EXPECT_FALSE(M().TryGetTimeToRefresh("", span));
    RewardsManager::GetHooks().providerKinds = {[] { return std::make_unique<PlainProvider>(); }};
    // The new factory list is read at the next rebuild, so without this the old fake providers
    // would stay in use.
    M().RestartRoutine();
    tw.Step(2);
    EXPECT_FALSE(M().TryGetTimeToRefresh(RewardProviderTags::kGameSlots, span));  // not a timed provider
}

TEST_F(RewardsWorld, MissingDocumentAtRebuildLeavesNoProviders) {
    Ready();
    config = false;
    synced = true;
    // The counter lives inside the stored lambda. The first call returns true and lets the waiting
    // end, and each later call returns false, so the document is missing when the rebuild looks
    // again.
    RewardsManager::GetHooks().configPresent = [n = 0]() mutable { return n++ == 0; };  // gone once rebuilding
    M().RestartRoutine();
    tw.Step(2);
    // The providers from Ready are gone as well, so a failed rebuild does not fall back on the
    // previous ones.
    EXPECT_TRUE(M().ProviderNames().empty());
    EXPECT_TRUE(tw.HasLineContaining("UpdateLogic nullable config"));
}

TEST(RewardData, ComparedByKindAndValue) {
    const GameSlotRewardData a(1, "solo", 2);
    struct Case {
        std::shared_ptr<RewardData> other;
        bool equal;
    };
    // Each game slot case differs from a in at most one value. The cat shares the number 1 but is
    // of another kind, and a null pointer compares as not equal instead of being dereferenced.
    const Case cases[] = {
        {std::make_shared<GameSlotRewardData>(1, "solo", 2), true},
        {std::make_shared<GameSlotRewardData>(1, "duo", 2), false},
        {std::make_shared<GameSlotRewardData>(1, "solo", 3), false},
        {std::make_shared<GameSlotRewardData>(2, "solo", 2), false},
        {std::make_shared<CatRewardData>(1), false},
        {nullptr, false},
    };
    for (const Case& c : cases) EXPECT_EQ(a.Equals(c.other.get()), c.equal);
    EXPECT_TRUE(CatRewardData(3).Equals(std::make_shared<CatRewardData>(3).get()));
}
