/*
 * Tests the registry of typed config values and how it follows deliveries. Init makes one value
 * for each row of the table, read from a stored copy or the shipped text. Deliver then sends a
 * document through the config system, the row with that id rereads it, and listeners hear of it on
 * two levels: the value's own Changed and the ConfigChanged shared by all values. A row's type is
 * chosen with SetValueType before Init makes the value.
 */
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "core/singletons/Singleton.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"

using Engine::Json;
using Quillory::BaseRemoteConfig;
using Quillory::ConfigDocument;
using Quillory::ConfigId;
using Quillory::ConfigSystem;
using Quillory::RemoteConfigs;

namespace {

// A typed reader of the clans document, as its subsystem would register it.
struct ClansBalance {
    int32_t l = 0;
};
// Both at and get throw, on a missing key and on a wrong type. That is how {"l":"many"} is refused
// although it is valid JSON.
void from_json(const Json& j, ClansBalance& c) { c.l = j.at("l").get<int32_t>(); }
void to_json(Json& j, const ClansBalance& c) { j = Json{{"l", c.l}}; }

class RemoteConfigsTest : public ConfigFixture {
protected:
    void Deliver(const std::string& name, const std::string& val) {
        Json payload = {{name, {{"val", val}, {"hash", "h"}}}};
        ConfigSystem::Instance().OnConfigInfo(&payload);
    }
};

TEST_F(RemoteConfigsTest, ValuesAreMadeInTableOrderFromTheShippedTexts) {
    EXPECT_EQ(RemoteConfigs::ClansBalance(), nullptr);  // before the registry exists
    EXPECT_EQ(RemoteConfigs::GameModesConfig(), nullptr);
    Core::Singleton<RemoteConfigs>::Init();
    const auto& values = RemoteConfigs::Instance()->Values();
    for (size_t i = 0; i < RemoteConfigs::kRowCount; ++i) {
        ASSERT_NE(values[i], nullptr);
        EXPECT_EQ(values[i]->Id(), RemoteConfigs::kRows[i].id) << i;
        EXPECT_EQ(values[i]->CreateDefault(), RemoteConfigs::kRows[i].createDefault) << i;
    }
    // Indexes count from 0, so these are the sixth and seventh rows of the table.
    EXPECT_EQ(values[5]->Id(), ConfigId::AbilitiesBelongingToCats);
    EXPECT_EQ(values[6]->Id(), ConfigId::TestAbilitiesBelongingToCats);
    ASSERT_NE(RemoteConfigs::ClansBalance(), nullptr);
    EXPECT_EQ(RemoteConfigs::ClansBalance()->json["l"], 5);
    ASSERT_NE(RemoteConfigs::ShopProducts(), nullptr);
    EXPECT_TRUE(RemoteConfigs::ShopProducts()->json.contains("itemProducts"));
    ASSERT_NE(RemoteConfigs::GameModesConfig(), nullptr);
    // This accessor gives the config object, so its document is reached through Value();
    // ClansBalance and ShopProducts give the document directly.
    EXPECT_EQ(RemoteConfigs::GameModesConfig()->Value()->json["mi"]["BattleRoyaleSolo"]["gm"], 4);
}

TEST_F(RemoteConfigsTest, WithoutAnyTextOnlyDefaultRowsHoldAValue) {
    // Has to come before Init, because the values read their texts while the registry is being
    // made.
    tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "no-such-assets");
    Core::Singleton<RemoteConfigs>::Init();
    // The shop row has no default and stays null, while the clans row makes an empty document when
    // no text is found.
    EXPECT_EQ(RemoteConfigs::ShopProducts(), nullptr);
    ASSERT_NE(RemoteConfigs::ClansBalance(), nullptr);
    EXPECT_TRUE(RemoteConfigs::ClansBalance()->json.empty());
}

TEST_F(RemoteConfigsTest, ADeliveryRereadsItsRowAndEveryValueReportsIt) {
    RemoteConfigs::SetValueType<ClansBalance>(RemoteConfigs::Row::ClansBalance);
    Core::Singleton<RemoteConfigs>::Init();
    ASSERT_NE(RemoteConfigs::ClansBalance<ClansBalance>(), nullptr);
    EXPECT_EQ(RemoteConfigs::ClansBalance<ClansBalance>()->l, 5);
    EXPECT_EQ(RemoteConfigs::ClansBalance<ConfigDocument>(), nullptr);  // asked for the wrong type

    auto* clans = RemoteConfigs::ConfigOf<ClansBalance>(RemoteConfigs::Row::ClansBalance);
    auto* abilities = RemoteConfigs::ConfigOf<ConfigDocument>(RemoteConfigs::Row::AbilitiesConfig);
    auto* testAbilities = RemoteConfigs::ConfigOf<ConfigDocument>(RemoteConfigs::Row::TestAbilitiesBelongingToCats);
    int clansChanged = 0, abilitiesChanged = 0, testChanged = 0;
    clans->AddChanged([&] { ++clansChanged; });
    abilities->AddChanged([&] { ++abilitiesChanged; });
    testAbilities->AddChanged([&] { ++testChanged; });
    std::vector<ConfigId> reported;
    BaseRemoteConfig::AddConfigChanged([&](ConfigId id) { reported.push_back(id); });

    Deliver("Clans_v_1", R"({"l":9})");
    EXPECT_EQ(clans->Value()->l, 9);
    EXPECT_EQ(clansChanged, 1);
    // Each row reports the id that was delivered, not its own, so Clans appears once for each row.
    EXPECT_EQ(reported, std::vector<ConfigId>(RemoteConfigs::kRowCount, ConfigId::Clans));

    // Rows 6 and 7 share a type but read their own documents.
    reported.clear();
    Deliver("TestAbilitiesBelongingToCats_v_1", R"({"parameters":{}})");
    EXPECT_EQ(testChanged, 1);
    EXPECT_EQ(abilitiesChanged, 0);
    EXPECT_EQ(testAbilities->Value()->json, Json::parse(R"({"parameters":{}})"));
    EXPECT_NE(abilities->Value()->json, testAbilities->Value()->json);
    EXPECT_EQ(reported.size(), RemoteConfigs::kRowCount);

    // Valid JSON its reader refuses: the last good value stays, unannounced by its row.
    reported.clear();
    Deliver("Clans_v_1", R"({"l":"many"})");
    EXPECT_EQ(clans->Value()->l, 9);
    EXPECT_EQ(clansChanged, 1);
    // The refusing row alone stays silent. The other rows still report, although none of their
    // values changed.
    EXPECT_EQ(reported.size(), RemoteConfigs::kRowCount - 1);
    EXPECT_TRUE(tw.HasLineContaining("Error on parsing Clans_v_1 config"));
}

TEST_F(RemoteConfigsTest, AnUnreadableStoredCopyFallsBackToTheShippedText) {
    // Delivered before the registry exists, so no typed reader can refuse it: the text is valid
    // JSON and gets stored. It fails only when Init reads the row as ClansBalance.
    Deliver("Clans_v_1", R"({"l":"many"})");
    RemoteConfigs::SetValueType<ClansBalance>(RemoteConfigs::Row::ClansBalance);
    Core::Singleton<RemoteConfigs>::Init();
    ASSERT_NE(RemoteConfigs::ClansBalance<ClansBalance>(), nullptr);
    EXPECT_EQ(RemoteConfigs::ClansBalance<ClansBalance>()->l, 5);
    // Matches the logged text letter for letter, spelling included.
    EXPECT_TRUE(tw.HasLine("deserialozation fail, message below"));
}

TEST_F(RemoteConfigsTest, ADestroyedValueNoLongerReports) {
    int reported = 0;
    BaseRemoteConfig::AddConfigChanged([&](ConfigId) { ++reported; });
    {
        // No registry is made in this test, so this value is the only one that can report, and one
        // delivery counts once.
        Quillory::RemoteConfig<ConfigDocument> gone(ConfigId::BadWords, false);
        Deliver("BadWords_v_1", "{}");
        EXPECT_EQ(reported, 1);
    }
    Deliver("BadWords_v_1", "{}");
    // The same delivery after the scope has ended adds nothing: the value gave up its registration
    // when destroyed, so no handler runs on a dead object.
    EXPECT_EQ(reported, 1);
}

}  // namespace
