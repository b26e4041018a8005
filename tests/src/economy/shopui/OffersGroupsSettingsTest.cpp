/*
 * Checks the settings that give each offer group its view prefabs, first as read from the shipped
 * assets and then from an inline document with repeated, unreadable and unknown groups. Lookup
 * goes by group name and falls back to the default settings, and the log lines written on the way
 * are checked too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/shopui/OffersGroupsSettingsStorage.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "support/TestWorld.h"

using namespace Quillory;

TEST(OffersGroupsSettings, TheShippedAssetNamesAGroupPerOfferType) {
    Testing::TestWorld tw;
    // The data root has to be set before the first Current() call, because the settings are read
    // once and the same object is returned afterwards.
    tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
    auto& storage = OffersGroupsSettingsStorage::Current();
    EXPECT_EQ(storage.DefaultSettings().shopBigViewPrefabName, "Common");
    for (const char* group : {"Calendary", "Fast", "Daily", "Resource"}) {
        EXPECT_EQ(storage.GetGroupSettings(group).name, group);
    }
    // A repeated group is logged with this word, so its absence shows that no such repeat was
    // reported for the shipped list.
    EXPECT_FALSE(tw.HasLineContaining("OfferGroupSettings"));
    EXPECT_EQ(&OffersGroupsSettingsStorage::Current(), &storage);  // read once
}

TEST(OffersGroupsSettings, UnknownGroupsGetTheDefaultsAndARepeatedNameKeepsItsLastEntry) {
    Testing::TestWorld tw;
    auto storage = OffersGroupsSettingsStorage::FromJson(Engine::Json::parse(R"({
        "defaultSettings": {"name": "", "lobbySlotPrefabName": "Common"},
        "settingsList": [
            {"name": "Fast", "lobbySlotPrefabName": "First"},
            {"name": "Fast", "lobbySlotPrefabName": "Second"},
            {"name": 7},
            {"name": "Daily", "lobbyBannerPrefabName": "Gift"}
        ]})"));
    EXPECT_EQ(storage.settingsList.size(), 3u);  // the unreadable entry is left out
    EXPECT_EQ(storage.GetGroupSettings("Fast").lobbySlotPrefabName, "Second");
    // This message and the one below are matched letter for letter, so a change to either log text
    // must be made here too.
    EXPECT_TRUE(tw.HasLineContaining("OfferGroupSettings dublicates group: Fast"));
    EXPECT_EQ(storage.GetGroupSettings("Daily").lobbyBannerPrefabName, "Gift");
    EXPECT_EQ(storage.GetGroupSettings("").lobbySlotPrefabName, "Common");
    EXPECT_EQ(storage.GetGroupSettings("Calendary").lobbySlotPrefabName, "Common");
    EXPECT_TRUE(tw.HasLineContaining("There is nno offer group settings for group: Calendary"));
}
