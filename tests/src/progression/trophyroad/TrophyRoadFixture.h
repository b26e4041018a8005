/*
 * Lets tests drive the trophy road without a server or a real interface: SetUp signs the player in
 * on a test world and points the model's links at members of the fixture. The links read those
 * members when called, so a change of the clock or of a balance document is what the next call
 * returns. What the model wants to show or queue is only recorded, and the test plays the queue's
 * part by calling the recorded functions itself. The lambdas hold the fixture's address, so they
 * may be called only while it lives.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/singletons/CoroutineRunner.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TrophySlot.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "support/SentCommands.h"
#include "support/SignedInProgress.h"
#include "support/TestWorld.h"

// A signed-in player with empty slots, the road's documents given by the test, a server clock the
// test moves, and the interface queue and windows replaced by recorders.
class TrophyRoadFixture : public ::testing::Test {
public:
    using Model = Sources::Scripts::TrophyRoad::TrophyRoadModel;
    // One enqueued step. Nothing here runs by itself: a test calls before to ask whether the step
    // may start, action to start it, and after to ask whether it is over.
    struct Queued {
        std::function<void()> action;
        std::function<bool()> after;
        std::function<bool()> before;
    };

    void SetUp() override {
        ASSERT_TRUE(Testing::SignedInProgress::Start(tw));
        Quillory::ProgressOperations::GetHooks().isMatchRunning = [] { return false; };
        auto& links = Model::GetLinks();
        links.serverNow = [this] { return now; };
        links.rewardsBalance = [this] { return rewards; };
        links.seasonsBalance = [this] { return seasons; };
        links.lobbyMainOnTop = [] { return true; };
        links.enqueue = [this](std::function<void()> a, std::function<bool()> after, std::function<bool()> before) {
            queue.push_back({std::move(a), std::move(after), std::move(before)});
        };
        links.showRoad = [this] { ++roadShown; };
        links.showEndSeason = [this](Quillory::TrophyRoadEndSeasonData d) { endSeason.push_back(std::move(d)); };
        links.showSeasonRewards = [this](Quillory::TrophyRoadClaimSeasonRewardData d) { seasonRewards.push_back(std::move(d)); };
    }

    // A rewards document from its JSON form.
    void SetRewards(const Engine::Json& j) {
        // A new object is made each time instead of editing the old one, so a holder of the
        // earlier shared_ptr keeps an unchanged document.
        rewards = std::make_shared<const Quillory::TrophyRoadRewardsBalance>(j.get<Quillory::TrophyRoadRewardsBalance>());
    }
    void SetSeasons(const Engine::Json& j) {
        seasons = std::make_shared<const Quillory::TrophyRoadSeasonsBalance>(j.get<Quillory::TrophyRoadSeasonsBalance>());
    }
    Quillory::TrophySlot& Slot() {
        return *Quillory::ProgressSlotRegistry::GetAs<Quillory::TrophySlot>(Quillory::ProgressSlotId::Trophy);
    }
    void SetTrophies(int32_t count) {
        // Only the difference goes through the inventory, as a gain or a loss: with 35 held, a
        // count of 5 spends 30, and an equal count moves nothing.
        auto& inventory = Quillory::InventoryManager::Instance();
        const int32_t held = inventory.GetCount(*Quillory::ItemParams::Create(3003));
        if (count > held) {
            inventory.Obtain(Quillory::ItemParams::Create(3003, count - held), nullptr, Quillory::ItemObtainSource::Dev);
        } else if (count < held) {
            inventory.Spend(Quillory::ItemParams::Create(3003, held - count), Quillory::ItemSpendReason::None);
        }
        tw.Step(3);  // the visible-change notification comes a frame later
    }
    Quillory::ProgressSyncManager& M() { return Quillory::ProgressSyncManager::Instance(); }
    std::vector<Engine::Json> Sent() { return Testing::SentCommands::All(); }
    std::vector<int32_t> SentIds() { return Testing::SentCommands::Ids(); }

    Testing::TestWorld tw;
    // Lies between the starts of the two seasons used by the model tests, so the first one is
    // running until a test moves the clock.
    int64_t now = 1'718'000'000;  // June 2024
    std::shared_ptr<const Quillory::TrophyRoadRewardsBalance> rewards;
    std::shared_ptr<const Quillory::TrophyRoadSeasonsBalance> seasons;
    std::vector<Queued> queue;
    int roadShown = 0;
    std::vector<Quillory::TrophyRoadEndSeasonData> endSeason;
    std::vector<Quillory::TrophyRoadClaimSeasonRewardData> seasonRewards;
};
