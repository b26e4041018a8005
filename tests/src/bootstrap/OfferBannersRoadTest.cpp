#include <gtest/gtest.h>

#include <string>

#include "economy/shopui/BannerSaveData.h"
#include "economy/shopui/OfferBannersScheduler.h"
#include "net/storage/PrefsStorage.h"
#include "support/ClientWorld.h"
#include "support/LobbyOnDevServer.h"

namespace {

using Quillory::OfferBannersScheduler;

// A client started as the executable starts one: the shipped calendar chest offer carries a
// banner, which opens over the main slide once it has been on top for a moment; closed, it stays
// closed for its delay, and its last show is kept in the preference store.
TEST(OfferBannersRoad, TheChestBannerOpensOnceAndItsShowIsKept) {
    Testing::LobbyOnDevServer road;
    ASSERT_TRUE(road.Start());
    auto& client = road.client;
    auto open = [] {
        auto* scheduler = OfferBannersScheduler::Existing();
        return scheduler && scheduler->Describe().find("calendar_chest open") != std::string::npos;
    };
    ASSERT_TRUE(client.Until(open));
    auto entries = OfferBannersScheduler::Existing()->Entries();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0]->window);
    entries[0]->window->Hide();  // the player closes it
    EXPECT_FALSE(open());
    client.Until([] { return false; }, std::chrono::milliseconds(2500));  // two checks of the routine
    EXPECT_FALSE(open());
    std::string text;
    ASSERT_TRUE(Quillory::PrefsStorage::Instance().TryGetString(OfferBannersScheduler::kSaveKey, text));
    const auto saved = Quillory::BannerSaveData::FromText(text);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].offerID, "calendar_chest");
    EXPECT_GT(saved[0].lastShowTime.Ticks(), 0);
}

}  // namespace
