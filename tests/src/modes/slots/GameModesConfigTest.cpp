#include <gtest/gtest.h>

#include <filesystem>

#include "modes/slots/GameModeSlot.h"
#include "modes/GameModeSlotInfo.h"
#include "modes/slots/GameModesConfigData.h"
#include "modes/slots/ModeSlotMarkers.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfig.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/Resources.h"
#include "platform/localisation/Localization.h"
#include "progress/slots/GameModesRotationSlot.h"
#include "support/TestWorld.h"
#include "ui/markers/MarkersController.h"

using namespace Quillory;
using namespace Quillory::GameModesSelection;
using Engine::Json;

namespace {

// A world reading the shipped assets (their scene list among them), with its store initialised.
class GameModesConfigTest : public ::testing::Test {
protected:
    GameModesConfigTest() {
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Storager::TryInitialize(Storing::StorageKeyDerivation::FromInstallTime(1600000000123));
    }
    static Json Document() {
        return Json::parse(R"({
          "si": {"3": {"i": 99, "m": ["Solo", "Missing", "Duo"], "t": "10:30:00"}, "1": {"m": ["Duo"], "t": "00:00"}},
          "mi": {"Solo": {"n": "ignored", "gm": 4, "m": "Lobby", "a": true, "tcn": 1, "p": 10, "awb": true, "ago": 2},
                 "Duo": {"gm": 3, "m": "NotAScene", "a": true, "tcn": 2, "p": 6, "bss": true, "tbm": false}},
          "t": "02.01.2024/06:30"})");
    }
    Testing::TestWorld tw;
};

TEST_F(GameModesConfigTest, ResolvesIntKeyedSlotsInReadingOrderAndChecksTheirMaps) {
    const auto data = Document().get<GameModesConfigData>();
    ASSERT_EQ(data.Slots.size(), 2u);
    EXPECT_EQ(data.Slots[0]->Index, 3);  // the key wins over "i"
    EXPECT_EQ(data.Slots[1]->Index, 1);
    // A name that is not an entry is left out of the slot's modes.
    ASSERT_EQ(data.Slots[0]->Modes.size(), 2u);
    const auto& solo = *data.Slots[0]->Modes[0];
    EXPECT_EQ(solo.Name, "Solo");
    EXPECT_EQ(solo.GameMode, GameMode::BattleRoyale);
    EXPECT_TRUE(solo.IsAvailable);
    EXPECT_TRUE(solo.AloneWithBots);
    EXPECT_EQ(solo.AdditionalGameModeOption, 2);
    // Configured entries carry no title or description keys.
    EXPECT_TRUE(solo.TitleKey.empty());
    EXPECT_FALSE(GameModeSlot(0, {}, data.Slots[0]->Modes[0]).Title().has_value());
    // A map outside the build's scene list never becomes a scene to load: the entry is unavailable.
    const auto& duo = *data.Slots[0]->Modes[1];
    EXPECT_EQ(duo.GameMode, GameMode::GemsGrab);
    EXPECT_FALSE(duo.IsAvailable);
    EXPECT_TRUE(tw.HasLineContaining("\"NotAScene\", which is not a scene of this build"));
    EXPECT_EQ(data.Slots[1]->Modes[0].get(), data.Slots[0]->Modes[1].get());
    EXPECT_EQ(data.StartDate, 1704177000);  // 2024-01-02 06:30 UTC
    EXPECT_TRUE(data._slotsInfo.empty());
    EXPECT_TRUE(data._gameModes.empty());
}

TEST_F(GameModesConfigTest, TheShippedAndADeliveredDocumentReadThroughRemoteConfig) {
    RemoteConfig<GameModesConfigData> config(ConfigId::GameModes, false);
    ASSERT_NE(config.Value(), nullptr);
    ASSERT_EQ(config.Value()->Slots.size(), 3u);
    EXPECT_EQ(config.Value()->Slots[0]->Modes.at(0)->Map, "BattleRoyale_aership2_final2");
    EXPECT_EQ(config.Value()->Slots[2]->Modes.at(0)->Map, "GemsGrab_crystal_yard");  // a scene of the build
    EXPECT_TRUE(config.Value()->Slots[2]->Modes.at(0)->IsAvailable);

    int changed = 0;
    config.AddChanged([&] { ++changed; });
    Json payload = {{ConfigSystem::GetConfigName(ConfigId::GameModes), {{"val", Document().dump()}, {"hash", "h1"}}}};
    ConfigSystem::Instance().OnConfigInfo(&payload);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(config.Value()->Slots.size(), 2u);
    // A document whose types are wrong keeps the last good value.
    Json broken = {{ConfigSystem::GetConfigName(ConfigId::GameModes),
                    {{"val", R"({"si": {"x": {"m": []}}, "mi": {}, "t": "01.01.2024/00:00"})"}, {"hash", "h2"}}}};
    ConfigSystem::Instance().OnConfigInfo(&broken);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(config.Value()->Slots.size(), 2u);
}

// The document holds no display texts: the shipped entries take their title and map name from the
// localisation entries named after them (the round-start screens and the mode cells show these).
TEST_F(GameModesConfigTest, TheShippedEntriesTakeTheirTitleAndMapNameFromTheLocalisation) {
    RemoteConfig<GameModesConfigData> config(ConfigId::GameModes, false);
    ASSERT_NE(config.Value(), nullptr);
    ASSERT_EQ(config.Value()->Slots.size(), 3u);
    const struct {
        size_t slot;
        const char* title;
        const char* map;
    } kCases[] = {{0, "Battle Royale", "Aeroship"}, {1, "Duo Battle Royale", "Aeroship"}, {2, "Gems Grab", "Crystal Yard"}};
    for (const auto& c : kCases) {
        const auto& info = config.Value()->Slots[c.slot]->Modes.at(0);
        const GameModeSlot slot(static_cast<int32_t>(c.slot), {}, info);
        EXPECT_EQ(slot.Title().value_or("none"), c.title) << info->Name;
        EXPECT_EQ(slot.Description().value_or("none"), c.map) << info->Name;
        // A selection is a copy of the entry: it keeps both keys.
        EXPECT_EQ(Localisation::Localization::Get(Modes::GameModeSlotInfo::CopyOf(*info).TitleKey), c.title);
    }
}

TEST_F(GameModesConfigTest, AnUnreadableChangeTimeFailsOnFirstUseAsMidnight) {
    auto doc = Document();
    doc["si"]["3"]["t"] = "half past ten";
    const auto data = doc.get<GameModesConfigData>();  // reading does not look at the time
    EXPECT_FALSE(tw.HasLineContaining("half past ten"));
    EXPECT_EQ(data.Slots[0]->ChangeTime(), 0);
    EXPECT_TRUE(tw.HasLineContaining("has no time of day in \"half past ten\", read as 00:00"));
    EXPECT_EQ(data.Slots[1]->ChangeTime(), 0);
    EXPECT_EQ(GameModeSlotConfig::ParseTimeOfDay("10:30:15"), 37815);
    EXPECT_EQ(GameModeSlotConfig::ParseTimeOfDay("1.02:00:00"), 86400 + 7200);
    EXPECT_EQ(GameModeSlotConfig::ParseTimeOfDay("24:00"), std::nullopt);
    EXPECT_EQ(GameModeSlotConfig::ParseTimeOfDay("10"), std::nullopt);
}

TEST_F(GameModesConfigTest, TheGameCopyKeepsOnlyModeMapKeysAndCounts) {
    GameModeSlotInfo info;
    info.Name = "Solo";
    info.GameMode = GameMode::BattleRoyale;
    info.TitleKey = "key_0070";
    info.DescriptionKey = "key_0333";
    info.Map = "Tutorial_battle";
    info.IsAvailable = info.AloneWithBots = info.BrSpecificSpawn = info.TestBotsMap = true;
    info.TeamSize = 2;
    info.PlayersCount = 8;
    info.AdditionalGameModeOption = 3;
    const auto copy = GameModeSlotInfo::CopyOf(info);
    GameModeSlotInfo expected;
    expected.GameMode = GameMode::BattleRoyale;
    expected.TitleKey = "key_0070";
    expected.DescriptionKey = "key_0333";
    expected.Map = "Tutorial_battle";
    expected.TeamSize = 2;
    expected.PlayersCount = 8;
    EXPECT_EQ(Json(copy), Json(expected));
    EXPECT_EQ(copy.TitleKey, "key_0070");
    EXPECT_EQ(copy.DescriptionKey, "key_0333");
    EXPECT_EQ(Json(GameModeSlotInfo(info)), Json(info));  // a plain copy keeps everything
    // Round trip through its JSON keys (the title and description keys are not part of it).
    const auto back = Json(info).get<GameModeSlotInfo>();
    EXPECT_EQ(Json(back), Json(info));
    EXPECT_TRUE(back.TitleKey.empty());
}

TEST_F(GameModesConfigTest, SlotDatesTagsAndTimeLeft) {
    auto info = std::make_shared<GameModeSlotInfo>();
    const auto date = Engine::DateTime::FromTicks(Engine::DateTime::UnixEpochTicks + 1700000000LL * 10'000'000,
                                                  Engine::DateTimeKind::Utc);
    const GameModeSlot slot(2, date, info);
    EXPECT_EQ(slot.DateUnixSeconds(), 1700000000);
    EXPECT_EQ(slot.MarkerTag(), "gamemode.slot.new.2.1700000000");
    EXPECT_EQ(ModeSlotMarkers::MarkerTag(nullptr), std::nullopt);
    EXPECT_EQ(slot.TimeLeftAt(1699999990), 10);
    EXPECT_EQ(slot.TimeLeftAt(1700000100), 0);
    EXPECT_EQ(slot.TimeLeftAt(0), std::nullopt);  // no server time
    // The minimum date: negative seconds, and nothing left once the server time is known.
    const GameModeSlot first(1, Engine::DateTime::FromTicks(0, Engine::DateTimeKind::Utc), info);
    EXPECT_EQ(first.DateUnixSeconds(), -62135596800);
    EXPECT_EQ(first.TimeLeftAt(1700000000), 0);

    EXPECT_FALSE(ModeSlotMarkers::HasNewMark(&slot));
    Markers::MarkersController::Instance().AddMarker(*slot.MarkerTag(), 1, Markers::MarkerStorageKind::Memory);
    EXPECT_TRUE(ModeSlotMarkers::HasNewMark(&slot));
    EXPECT_FALSE(ModeSlotMarkers::HasNewMark(&first));
    ModeSlotMarkers::ClearNewMark(&slot);
    EXPECT_FALSE(ModeSlotMarkers::HasNewMark(&slot));
}

TEST_F(GameModesConfigTest, TheRotationSlotRoundTrips) {
    GameModesRotationSlot slot;
    slot.SetSlotRotation(0, {2, 19700});
    slot.Merge({{"3", SlotRotation{1, 19701}}});
    const Json data = slot.Data();
    EXPECT_EQ(data, Json::parse(R"({"s": {"0": {"r": 2, "d": 19700}, "3": {"r": 1, "d": 19701}}})"));
    GameModesRotationSlot again;
    again.Apply(data);
    EXPECT_EQ(again.GetSlotRotation(3), (SlotRotation{1, 19701}));
    EXPECT_EQ(again.GetSlotRotation(1), std::nullopt);
}

}  // namespace
