/*
 * Exercises the characters and game-slots reward providers against a progress store, first alone
 * and then behind the rewards manager and the battle button. A test changes the fixture's fields
 * and triggers a provider by a refresh, a raised event, a delivered document, an obtained
 * character or stepped time. Results are read back from the stored slot, the provider's counts,
 * the markers and the pending commands. Commands are looked at from a mark, which has to be taken
 * before the action under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../progress/InventoryFixture.h"
#include "core/singletons/Singleton.h"
#include "economy/CatRewardData.h"
#include "economy/CatsRewardsProvider.h"
#include "economy/EconomyModule.h"
#include "economy/GameSlotRewardData.h"
#include "economy/GameSlotsRewardsProvider.h"
#include "economy/RewardProviderTags.h"
#include "economy/RewardsManager.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLinks.h"
#include "lobby/ToBattleButton.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "progress/slots/TapRewardsSlot.h"
#include "ui/markers/MarkersController.h"

using namespace Quillory;
using Engine::Json;

namespace {

// The shipped TapRewards and BattleRewardTokens documents, a fake server clock, the big chest's
// lock and its changed event, and the game-mode slots as the test sets them.
class TapRewardsProviders : public InventoryFixture {
protected:
    // The hooks capture the fixture and read its fields when called, so a test can move the clock,
    // the lock or the slots after a provider exists. The data root is set before the configs are
    // initialised, and the manager is created last, once the hooks are in place.
    void SetUp() override {
        InventoryFixture::SetUp();
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Core::Singleton<RemoteConfigs>::Init();
        auto& links = Lobby::LobbyLinks::Current();
        // Chest 4006 alone follows the open flag; other ids report available, so the lock under
        // test is the one variable.
        links.isChestAvailable = [this](int32_t id) { return id != 4006 || open; };
        links.addChestsChanged = [this](Lobby::LobbyLinks::Handler h) { return chestsChanged.Add(std::move(h)).Detach(); };
        links.removeChestsChanged = [this](uint64_t token) { chestsChanged.Remove(token); };
        auto& hooks = RewardsManager::GetHooks();
        hooks.serverNow = [this] { return now; };
        hooks.inMatch = [this] { return inMatch; };
        hooks.gameSlots = [this] { return slots; };
        RewardsManager::Instance();  // the providers log through its logger
    }
    TapRewardsSlot& Tap() { return *ProgressSlotRegistry::GetAs<TapRewardsSlot>(ProgressSlotId::TapRewards); }
    void Own(const std::vector<int32_t>& cats) {
        for (int32_t id : cats) Inv().Obtain(Ref(id), nullptr, ItemObtainSource::Dev);
    }
    // The document travels as a string under val. The hash counts up (t1, t2), so two deliveries
    // with the same text still differ.
    void DeliverTapRewards(const Json& doc) {
        const Json payload{{"TapRewards_v_1", {{"val", doc.dump()}, {"hash", "t" + std::to_string(++deliveries)}}}};
        ConfigSystem::Instance().OnConfigInfo(&payload);
    }
    // A selection that was not stored and an empty one both read as an empty list here.
    std::vector<int32_t> Selected() { return Tap().SelectedCats().value_or(std::vector<int32_t>{}); }
    static std::set<int32_t> AsSet(const std::vector<int32_t>& v) { return {v.begin(), v.end()}; }
    // Tap-rewards commands sent since the mark: (inside a batch, payload).
    std::vector<std::pair<bool, Json>> TapCommands(size_t from) {
        // Command 26 is the tap-rewards one and 63 is the batch around it. A batch adds one pair
        // for each matching inner command, other commands are skipped, and the pairs keep sending
        // order.
        std::vector<std::pair<bool, Json>> out;
        const auto& pending = M().PendingCommands();
        for (size_t i = from; i < pending.size(); ++i) {
            const Json& m = *pending[i].message;
            if (m["id"] == 63) {
                for (const auto& inner : m["p"]["c"]) {
                    if (inner["id"] == 26) out.emplace_back(true, inner["p"]);
                }
            } else if (m["id"] == 26) {
                out.emplace_back(false, m["p"]);
            }
        }
        return out;
    }
    int32_t Markers(const std::string& pattern) {
        return Markers::MarkersController::Instance().CountMarkers(pattern, Markers::MarkersController::Method::LooseAny,
                                                                   Markers::MarkerStorageKind::All);
    }

    bool open = true, inMatch = false;
    int64_t now = 1'800'000'000;
    int deliveries = 0;
    // Without a value until a test sets it, which differs from an empty list of slots.
    std::optional<std::vector<std::pair<int32_t, int64_t>>> slots;
    Engine::Event<> chestsChanged;
};

// Five characters against a rotation of three leave two out, which the rotation test relies on.
const std::vector<int32_t> kFive{9002, 10002, 5002, 29002, 22002};

}  // namespace

TEST_F(TapRewardsProviders, FirstUnlockStoresARotationWithTheTimeOutsideAnyBatch) {
    Own(kFive);
    // Starting locked shows that a refresh alone stores nothing; the selection has to come from
    // the unlock below.
    open = false;
    CatsRewardsProvider cats;
    cats.Refresh();
    EXPECT_TRUE(cats.Rewards.empty());
    EXPECT_TRUE(Selected().empty());
    int changed = 0;
    cats.Changed.Add([&](const std::string&) { ++changed; }).Detach();
    const size_t mark = M().PendingCommands().size();
    open = true;
    // No refresh is called here: the provider reacts to the event itself.
    chestsChanged.Raise();
    ASSERT_EQ(Selected().size(), 3u);  // RotationCount of the shipped document
    EXPECT_EQ(Tap().CatsUpdateTime(), now);
    EXPECT_EQ(cats.RewardCount(), 3);
    EXPECT_EQ(changed, 1);
    const auto sent = TapCommands(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].first);  // a single command with its own index
    EXPECT_EQ(sent[0].second["ct"], now);
    EXPECT_EQ(sent[0].second["cc"], Json(Selected()));
    for (int32_t id : Selected()) EXPECT_TRUE(kFive.end() != std::find(kFive.begin(), kFive.end(), id));
    cats.Dispose();
}

TEST_F(TapRewardsProviders, ConsumingKeepsTheRotationTimeAndTheMarkersFollow) {
    Own({9002, 10002, 5002, 29002});
    CatsRewardsProvider cats;
    cats.Refresh();
    const auto first = Selected();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(cats.TotalCount(), 3);
    const size_t mark = M().PendingCommands().size();
    // Moves the clock so that a time rewritten by consuming would show up as different.
    now += 60;
    // Takes the first two of three, leaving first[2] as the whole selection, and with it one
    // available reward and one marker.
    for (int i = 0; i < 2; ++i) {
        const CatRewardData data(first[static_cast<size_t>(i)]);
        cats.ConsumeReward(&data);
        EXPECT_FALSE(cats.HasReward(&data));
    }
    EXPECT_EQ(cats.AvailableCount(), 1);
    EXPECT_EQ(Selected(), std::vector<int32_t>{first[2]});
    EXPECT_EQ(Tap().CatsUpdateTime(), now - 60);  // the next rotation stays where it was
    const auto sent = TapCommands(mark);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[1].first);  // RewardsCatsForget batch
    // Comparing the whole payload also shows that no ct is sent, in line with the unchanged stored
    // time.
    EXPECT_EQ(sent[1].second, (Json{{"cc", {first[2]}}}));
    EXPECT_EQ(Markers("cat.reward"), 1);
    EXPECT_EQ(Markers("cat.reward." + std::to_string(first[2])), 1);
    cats.Dispose();
}

TEST_F(TapRewardsProviders, RotationPutsThePreviousSelectionLastAndWaitsOutAMatch) {
    Own(kFive);
    CatsRewardsProvider cats;
    cats.Refresh();
    const auto first = AsSet(Selected());
    // 14400 seconds are four hours, so the clock jump below lands exactly on the due time.
    ASSERT_EQ(*cats.SecondsToRefresh(), 14400);
    std::chrono::seconds span{};
    now += 14400;
    inMatch = true;
    // At 60 steps a second this is 11 seconds, long enough for one check to come round while the
    // match holds the rotation back.
    tw.Step(60 * 11);  // the check runs every 10 s
    EXPECT_EQ(AsSet(Selected()), first);
    inMatch = false;
    tw.Step(60 * 11);
    const auto second = Selected();
    ASSERT_EQ(second.size(), 3u);
    // Two characters were left out of the first selection: both come first, then one of the old.
    int fromFirst = 0;
    for (int32_t id : second) fromFirst += first.count(id) ? 1 : 0;
    // Five owned less three picked leave two fresh ones; the third place goes to one of the old,
    // so 3 - 2 = 1.
    EXPECT_EQ(fromFirst, 1);
    EXPECT_EQ(Tap().CatsUpdateTime(), now);
    EXPECT_GT(*cats.SecondsToRefresh(), 0);
    (void)span;
    cats.Dispose();
}

TEST_F(TapRewardsProviders, ANewCharacterJoinsOnlyAnIncompleteSelectionOfAFewOwners) {
    const struct {
        const char* name;
        std::vector<int32_t> owned;
        bool joins;
    } cases[] = {
        {"two owned, the third joins", {9002, 10002}, true},
        {"four owned with the new one", {9002, 10002, 5002}, false},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so stored progress from the previous one has to go before
        // the next characters are obtained.
        ProgressSlotRegistry::ClearAllSlots();
        Own(c.owned);
        CatsRewardsProvider cats;
        cats.Refresh();
        // Consume one so that the selection is incomplete.
        const CatRewardData gone(Selected().front());
        cats.ConsumeReward(&gone);
        const auto time = Tap().CatsUpdateTime();
        // 5002 makes three owned in the first case; 29002 makes four in the second, where the
        // newcomer stays out although a place is open.
        const int32_t newcomer = c.owned.size() == 2 ? 5002 : 29002;
        const size_t before = Selected().size();
        Own({newcomer});
        const auto after = Selected();
        const bool joined = std::find(after.begin(), after.end(), newcomer) != after.end();
        EXPECT_EQ(joined, c.joins) << c.name;
        if (c.joins) {
            EXPECT_EQ(after.size(), before + 1) << c.name;
            // The newcomer is added to what was left; the consumed character does not come back
            // with it.
            EXPECT_EQ(std::find(after.begin(), after.end(), gone.CatId), after.end()) << c.name;
            EXPECT_TRUE(cats.HasReward(std::make_unique<CatRewardData>(newcomer).get())) << c.name;
        }
        EXPECT_EQ(Tap().CatsUpdateTime(), time) << c.name;
        cats.Dispose();
    }
}

TEST_F(TapRewardsProviders, NoIntervalNoTimerAndMissingSettingsLeaveTheProviderEmpty) {
    Own(kFive);
    // Replaces the shipped values: two characters instead of three, and a zero interval, which
    // leaves no refresh time to report.
    DeliverTapRewards(Json{{"Cats", {{"RotationCount", 2}, {"RefreshInterval", 0}, {"Rewards", {"4001:1"}}}}});
    CatsRewardsProvider cats;
    cats.Refresh();
    EXPECT_EQ(Selected().size(), 2u);
    EXPECT_FALSE(cats.SecondsToRefresh());
    DeliverTapRewards(Json{{"GameSlots", {{"Rewards", Json::array()}}}});  // refreshes the live provider
    EXPECT_TRUE(tw.HasLineContaining("CatsRewardsProvider.Refresh nullable settings"));
    // Without settings the total reads -1, as opposed to the 0 of a known but empty selection.
    EXPECT_EQ(cats.TotalCount(), -1);
    cats.Dispose();
}

TEST_F(TapRewardsProviders, APlayerWithoutCharactersStoresNothing) {
    CatsRewardsProvider cats;
    cats.Refresh();
    EXPECT_TRUE(tw.HasLineContaining("CatsRewardsProvider.SelectNextCats player without any cat!"));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(cats.RewardCount(), 0);
    cats.Dispose();
}

TEST_F(TapRewardsProviders, GameSlotsPayOncePerSlotUntilTheirDateChanges) {
    // Pairs of slot number and change date; the date is what later tells a changed slot from one
    // already won.
    slots = std::vector<std::pair<int32_t, int64_t>>{{0, 1000}, {1, 1000}, {2, 2000}};
    GameSlotsRewardsProvider provider;
    const size_t mark = M().PendingCommands().size();
    provider.Refresh();
    const auto sent = TapCommands(mark);
    ASSERT_EQ(sent.size(), 1u);  // one RewardsGameSlotsAdd batch with the three entries
    EXPECT_TRUE(sent[0].first);
    EXPECT_EQ(sent[0].second["gs"].size(), 3u);
    // Seven paying places of ten in each of the two setups, for three slots.
    EXPECT_EQ(provider.RewardCount(), 42);
    // Available and total count slots, while RewardCount counts paying places: 3 against 3 * 2 * 7
    // = 42.
    EXPECT_EQ(provider.AvailableCount(), 3);
    EXPECT_EQ(provider.TotalCount(), 3);
    const GameSlotRewardData duoSecond(1, "duo", 2), duoEighth(1, "duo", 8);
    EXPECT_TRUE(provider.HasReward(&duoSecond));
    EXPECT_FALSE(provider.HasReward(&duoEighth));  // pays 0
    EXPECT_EQ(provider.FindReward(&duoSecond)->Items->front()->Count(), 4);

    // Winning one place settles the whole slot in both setups: 14 places go, 42 - 14 = 28, and the
    // first solo place of slot 1 is gone too.
    provider.ConsumeReward(&duoSecond);
    EXPECT_EQ(provider.RewardCount(), 28);
    EXPECT_EQ(provider.AvailableCount(), 2);
    EXPECT_FALSE(provider.HasReward(std::make_unique<GameSlotRewardData>(1, "solo", 1).get()));
    EXPECT_EQ(Tap().GameSlots()->at(1).RewardGained, 1);
    EXPECT_EQ(Markers("gameslot.reward"), 3);  // won entries keep their marker
    EXPECT_EQ(Markers("gameslot.reward.1"), 1);

    (*slots)[1].second = 3000;  // slot 1 changes
    // The stored entry still has 1000 while the slot now says 3000, so the refresh clears the
    // gained mark and its 14 places return.
    provider.Refresh();
    EXPECT_EQ(provider.RewardCount(), 42);
    EXPECT_EQ(Tap().GameSlots()->at(1).ChangeTime, 3000);
    EXPECT_EQ(Tap().GameSlots()->at(1).RewardGained, 0);
    provider.Dispose();
}

TEST_F(TapRewardsProviders, ASlotUpdateResetsItsEntryAndLockedChestChangesNothing) {
    slots = std::vector<std::pair<int32_t, int64_t>>{{0, 1000}, {1, 1000}};
    GameSlotsRewardsProvider provider;
    provider.Refresh();
    // Leaves slot 1 as the single payer, so the return to two below has to come from slot 0 being
    // reset.
    provider.ConsumeReward(std::make_unique<GameSlotRewardData>(0, "solo", 1).get());
    EXPECT_EQ(provider.AvailableCount(), 1);
    (*slots)[0].second = 5000;
    // The event carries the slot number; the entry is reset without a refresh, giving 2 * 14 = 28
    // places again.
    GameModesSelection::GameModeSlotsController::SlotUpdated().Raise(0);
    EXPECT_EQ(provider.AvailableCount(), 2);
    EXPECT_EQ(provider.RewardCount(), 28);

    open = false;
    const size_t mark = M().PendingCommands().size();
    // Both ways in are tried while the chest is locked: the rewards are emptied and no command
    // goes out.
    provider.Refresh();
    provider.OnSlotUpdated(1);
    EXPECT_EQ(provider.RewardCount(), 0);
    EXPECT_TRUE(TapCommands(mark).empty());
    provider.Dispose();
}

// The manager with both real providers: characters first, then the slots; the battle button's tag.
TEST_F(TapRewardsProviders, ManagerBuildsBothProvidersAndAnswersTheBattleButton) {
    Own(kFive);
    slots = std::vector<std::pair<int32_t, int64_t>>{{0, 1000}};
    auto& hooks = RewardsManager::GetHooks();
    // The order of this list decides the order of the provider names and of the first change
    // events.
    hooks.providerKinds = {[] { return std::make_unique<CatsRewardsProvider>(); },
                           [] { return std::make_unique<GameSlotsRewardsProvider>(); }};
    hooks.serverTimeSynchronized = [] { return true; };
    std::vector<std::string> order;
    RewardsManager::OnRewardsChanged([&](const RewardsChangedEventArgs& e) { order.push_back(e.ProviderName); });
    Lobby::LobbyController::S().isLobbyAwake = true;
    // SetUp has already created the manager, so the provider kinds set above take effect when the
    // world is stepped, not on construction.
    auto& manager = RewardsManager::Instance();
    tw.Step(2);
    ASSERT_EQ(manager.ProviderNames(), (std::vector<std::string>{RewardProviderTags::kCats, RewardProviderTags::kGameSlots}));
    EXPECT_EQ(order, manager.ProviderNames());
    // Carries the slot's own tag next to the general one; the second set has just the tag of slot
    // 4, which is not among the slots.
    ZAZozidur::TagSet button;
    button.Add("provider.gameslots.0");
    button.Add(RewardProviderTags::kGameSlots);
    EXPECT_TRUE(manager.HasRewardFor(&button, RewardProviderTags::kGameSlots));
    ZAZozidur::TagSet other;
    other.Add("provider.gameslots.4");
    EXPECT_FALSE(manager.HasRewardFor(&other, RewardProviderTags::kGameSlots));
    EXPECT_EQ(manager.GetAvailableCount(RewardProviderTags::kCats), 3);
    EXPECT_EQ(manager.GetAvailableCount(RewardProviderTags::kGameSlots), 1);
    std::chrono::seconds span{};
    EXPECT_TRUE(manager.TryGetTimeToRefresh(RewardProviderTags::kCats, span));
    EXPECT_EQ(span.count(), 14400);
    EXPECT_FALSE(manager.TryGetTimeToRefresh(RewardProviderTags::kGameSlots, span));
    manager.Dispose();
}

// The battle button's marker, as the economy wires it: on for a chosen slot that still pays, off
// with no slot chosen or a slot without rewards.
TEST_F(TapRewardsProviders, TheBattleMarkerLightsForTheChosenSlotThatPays) {
    Own(kFive);
    slots = std::vector<std::pair<int32_t, int64_t>>{{0, 1000}, {1, 1000}};
    auto& hooks = RewardsManager::GetHooks();
    hooks.providerKinds = {[] { return std::make_unique<CatsRewardsProvider>(); },
                           [] { return std::make_unique<GameSlotsRewardsProvider>(); }};
    hooks.serverTimeSynchronized = [] { return true; };
    EconomyModule::Wire(tw.world());
    Lobby::LobbyController::S().isLobbyAwake = true;
    auto& manager = RewardsManager::Instance();
    tw.Step(2);
    ASSERT_EQ(manager.GetAvailableCount(RewardProviderTags::kGameSlots), 2);

    Modes::GlobalGameModeInfo::SetContainerIndex(-1);
    auto* go = tw.world().CreateGameObject("BattleButton");
    // Kept inactive until the marker is assigned, so the component does not become active with an
    // empty reference.
    go->SetActive(false);
    auto* marker = tw.world().CreateGameObject("Marker");
    marker->transform()->SetParent(go->transform(), false);
    auto* button = go->AddComponent<Lobby::ToBattleButton>();
    button->divTokensObj = Engine::Ref<Engine::GameObject>(marker);
    go->SetActive(true);
    EXPECT_FALSE(marker->activeSelf()) << "no slot chosen";

    struct Case {
        int32_t slot;
        bool lit;
    };
    // Slot 4 stands between two paying slots, so the marker has to go off and then come on again.
    for (const Case c : {Case{1, true}, Case{4, false}, Case{0, true}}) {
        Modes::GlobalGameModeInfo::SetContainerIndex(c.slot);
        chestsChanged.Raise();
        EXPECT_EQ(marker->activeSelf(), c.lit) << "slot " << c.slot;
    }
    tw.world().DestroyImmediate(go);  // it unsubscribes from the fixture's event
    manager.Dispose();
}
