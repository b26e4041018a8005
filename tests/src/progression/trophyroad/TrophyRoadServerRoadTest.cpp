/*
 * Plays a new player's first session against a real development server process and checks both
 * ends. The client loads to the lobby, earns 25 of item 3003, claims the reward at 10 and opens
 * the first daily gift, each step relying on the state left by the one before. The server's
 * progress log is then polled until a command of each of the two operations turns up, and the
 * client's own slot is checked last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/LobbyController.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TrophySlot.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/DailyGiftsController.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"

using Engine::Json;
using namespace Quillory;
using Sources::Scripts::TrophyRoad::TrophyRoadModel;

namespace {

// Whether a logged command belongs to a batch of the operation.
bool OfOperation(const Json& c, int32_t op) {
    // The operation list "u" is looked for inside "p" first and at the top level only if "p" does
    // not hold it. A command without such an array belongs to no operation.
    if (!c.is_object()) return false;
    const Json* u = c.contains("p") && c["p"].is_object() && c["p"].contains("u") ? &c["p"]["u"] : nullptr;
    if (!u && c.contains("u")) u = &c["u"];
    if (!u || !u->is_array()) return false;
    for (const auto& v : *u) {
        if (v.is_number_integer() && v.get<int32_t>() == op) return true;
    }
    return false;
}

}  // namespace

// A new player in the lobby: the start-up built the road from the shipped documents in the
// current season, the lobby's first frame restarted the season watch through its link, a reached
// reward is claimed once, and the day's first gift opens; the server applies both batches.
TEST(TrophyRoadServerRoad, TheRoadAndTheGiftsOfANewPlayer) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Testing::ClientWorld::Options options;
    options.server = &server;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilLobbyStarted());

    EXPECT_TRUE(Lobby::LobbyController::GetLinks().restartTrophyRoadWatcher);
    EXPECT_TRUE(TrophyRoadModel::S().seasonWatch.IsRunning());
    EXPECT_EQ(TrophyRoadModel::Thresholds(), (std::vector<int32_t>{10, 20, 30, 60, 80, 100, 150, 220}));
    EXPECT_EQ(TrophyRoadModel::CurrentSeasonId(), 1);
    EXPECT_EQ(TrophyRoadModel::SlotSeasonId(), 1);
    EXPECT_EQ(TrophyRoadModel::ReachedIndex(), -1);

    auto& sync = ProgressSyncManager::Instance();
    // The items are granted in a batch marked Test, so this change cannot be taken for either of
    // the two operations searched for in the log below.
    sync.BeginChanges(ProgressOperation::Test);
    InventoryManager::Instance().Obtain(ItemParams::Create(3003, 25), nullptr, ItemObtainSource::Dev);
    sync.EndChanges();
    // 25 passes the thresholds 10 and 20 but not 30, so the highest reached index is 1 and two
    // rewards wait to be claimed.
    ASSERT_TRUE(client.Until([] { return TrophyRoadModel::ReachedIndex() == 1; }));
    EXPECT_EQ(TrophyRoadModel::ReachedUnclaimedRewards().size(), 2u);
    ASSERT_TRUE(TrophyRoadModel::ClaimReward(10));
    EXPECT_FALSE(TrophyRoadModel::ClaimReward(10));

    auto* gifts = DailyGiftsController::Current();
    ASSERT_NE(gifts, nullptr);
    ASSERT_TRUE(client.Until([&] { return gifts->CurrentSet().size() == 3u; }));
    EXPECT_EQ(gifts->GiftState(0), DailyGiftState::Available);
    ASSERT_TRUE(gifts->GiveDailyGift(0));
    EXPECT_EQ(gifts->GiftState(1), DailyGiftState::NotAvailable);

    ASSERT_TRUE(server.Command({{"cmd", "report"}, {"on", true}}));
    const int32_t wanted[] = {static_cast<int32_t>(ProgressOperation::GetTrophyRoadReward),
                              static_cast<int32_t>(ProgressOperation::GiveDailyGifts)};
    bool both = false;
    ASSERT_TRUE(client.Until([&] {
        if (!server.Command({{"cmd", "progress_log"}, {"player", MyPlayerInfo::PlayerId()}})) return false;
        // Reset on each poll, so a poll succeeds only if both operations are found during that
        // same pass over the reports.
        both = true;
        for (int32_t op : wanted) {
            bool found = false;
            for (const auto& r : server.Reports("progress_log")) {
                // A report is either an object with the entries under "log" or the array of
                // entries itself.
                const Json& log = r.contains("log") ? r["log"] : r;
                if (!log.is_array()) continue;
                for (const auto& e : log) {
                    // An entry with id 63 and a "p" holding "c" is a batch whose commands are
                    // searched one by one. Any other entry is wrapped in a one-element array, so
                    // the same loop handles both.
                    const bool batch = e.is_object() && e.value("id", 0) == 63 && e.contains("p") && e["p"].contains("c");
                    for (const auto& c : batch ? e["p"]["c"] : Json::array({e})) found = found || OfOperation(c, op);
                }
            }
            both = both && found;
        }
        return both;
    }, std::chrono::seconds(20)));
    const auto unapplied = server.Reports("progress_unapplied");
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(unapplied.empty()) << unapplied.front().dump();
    auto* slot = ProgressSlotRegistry::GetAs<TrophySlot>(ProgressSlotId::Trophy);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->IsRewardClaimed(10));
}
