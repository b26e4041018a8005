/*
 * Tests how the config system names documents, stores a delivery and chooses between a stored and
 * a shipped text. Deliver hands a payload straight to OnConfigInfo, so no socket takes part; the
 * tests then look at request hashes, texts, raw store keys, handler calls and log lines. Stored
 * state includes an index of hashes by document name and a version key for each document. Some
 * tests edit these directly to imitate an update or a later run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ConfigFixture.h"
#include "core/platform/VersionController.h"
#include "net/config/ConfigSystem.h"

using Engine::Json;
using Quillory::ConfigDescriptor;
using Quillory::ConfigId;
using Quillory::ConfigSystem;

namespace {

// The spelling has to match the logged text, so changing it here alone would fail the log checks
// below.
const std::string kLog = "[ConfigSystem.OnWebS_ocketCallback] :: ";

class ConfigSystemTest : public ConfigFixture {
protected:
    // Runs the callback directly with a pointer to the payload. Deliver(Json()) therefore passes a
    // valid pointer to a JSON null, not a null pointer.
    void Deliver(const Json& payload) { ConfigSystem::Instance().OnConfigInfo(&payload); }
};

TEST_F(ConfigSystemTest, DocumentNamesCarryTheirVersion) {
    EXPECT_EQ(ConfigSystem::GetConfigName(ConfigId::TrophyRoadRewards), "TrophyRoadRewards_v_2");
    EXPECT_EQ(ConfigSystem::GetConfigName(ConfigId::BadWords), "BadWords_v_1");
    EXPECT_EQ(ConfigSystem::GetConfigName(ConfigId::None), "");
    EXPECT_EQ(ConfigSystem::GetConfigId("TrophyRoadRewards_v_2"), ConfigId::TrophyRoadRewards);
    // Lookup needs the whole name with its version: TrophyRoadRewards is known as _v_2, so _v_1
    // gives None.
    for (const char* unknown : {"TrophyRoadRewards_v_1", "BattlePass_v_2", "req_id", "", "None_v_1"}) {
        EXPECT_EQ(ConfigSystem::GetConfigId(unknown), ConfigId::None) << unknown;
    }
    ASSERT_EQ(ConfigSystem::Names().Count(), 37);
    // Starting from 0 with a strict comparison proves that ids are positive, rise in table order
    // and do not repeat.
    int32_t last = 0;
    for (const auto& [id, name] : ConfigSystem::Names()) {
        EXPECT_GT(static_cast<int32_t>(id), last);
        last = static_cast<int32_t>(id);
    }
}

TEST_F(ConfigSystemTest, AFirstStartRequestsEmptyHashesAndReadsTheShippedTexts) {
    EXPECT_EQ(ConfigSystem::GetConfigJson(ConfigId::None), "");
    EXPECT_FALSE(store().HasString(ConfigSystem::kIndexKey));  // None does not touch the store
    for (const auto& [id, name] : Quillory::kConfigIds) {
        // The request hash speaks for stored copies only: it stays empty here although a shipped
        // text is in use and has a hash of its own.
        EXPECT_EQ(ConfigSystem::GetRequestHash(id), "") << name;
        EXPECT_EQ(ConfigSystem::GetConfigJson(id), ConfigSystem::GetEmbeddedJson(id)) << name;
        EXPECT_FALSE(ConfigSystem::GetEmbeddedJson(id).empty()) << name;
    }
    EXPECT_EQ(ConfigSystem::PlatformName(), "Android");
    EXPECT_EQ(ConfigSystem::Instance().GetEmbeddedConfig()->Platform(), Quillory::ConfigPlatform::Android);
}

TEST_F(ConfigSystemTest, ADeliveryStoresGoodEntriesInOrderAndSkipsTheRest) {
    std::vector<ConfigDescriptor> seen;
    ConfigSystem::AddConfigReceived([&](const ConfigDescriptor& d) { seen.push_back(d); });
    Json payload = Json::object();
    // Nine entries, two of them good. The other seven fail in different ways: a name that is not
    // known, a missing hash or val, a value that is not an object, and a val that is not JSON.
    // None of them may end the walk over the rest.
    payload["Clans_v_1"] = {{"val", "{\"l\":7}"}, {"hash", "c1"}};
    payload["BattlePass_v_2"] = {{"val", "{}"}, {"hash", "x"}};
    payload["req_id"] = 12;
    payload["TrophyRoadRewards_v_1"] = {{"val", "{}"}, {"hash", "x"}};
    payload["ShopProducts_v_1"] = {{"val", "{}"}};
    payload["GameModes_v_1"] = "text";
    payload["Tutorials_v_1"] = {{"hash", "t"}};
    payload["BadWords_v_1"] = {{"val", "{not json"}, {"hash", "b"}};
    payload["TrophyRoadRewards_v_2"] = {{"val", "{\"r\":{}}"}, {"hash", "t2"}};
    Deliver(payload);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].ConfigId(), ConfigId::Clans);
    EXPECT_EQ(seen[0].ConfigPath(), "Clans_v_1");
    EXPECT_EQ(seen[1].ConfigId(), ConfigId::TrophyRoadRewards);
    // The name is checked before the shape of the value: req_id holds a plain number, yet it is
    // logged as an unknown id and not as an unexpected entry.
    for (const char* key : {"BattlePass_v_2", "req_id", "TrophyRoadRewards_v_1"}) {
        EXPECT_TRUE(tw.HasLine(kLog + "Unknown configId: None, Key: " + key)) << key;
    }
    EXPECT_TRUE(tw.HasLine(kLog + "Key 'hash' not found: ShopProducts_v_1"));
    EXPECT_TRUE(tw.HasLine(kLog + "Unexpected entry. GameModes_v_1: string"));
    EXPECT_TRUE(tw.HasLine(kLog + "Key 'val' not found: Tutorials_v_1"));
    EXPECT_TRUE(tw.HasLineContaining("BadWords_v_1"));

    EXPECT_EQ(ConfigSystem::GetConfigJson(ConfigId::Clans), "{\"l\":7}");
    EXPECT_EQ(ConfigSystem::GetRequestHash(ConfigId::Clans), "c1");
    EXPECT_EQ(ConfigSystem::GetRequestHash(ConfigId::TrophyRoadRewards), "t2");
    // A text no reader can use keeps the shipped copy.
    EXPECT_EQ(ConfigSystem::GetConfigJson(ConfigId::BadWords), ConfigSystem::GetEmbeddedJson(ConfigId::BadWords));
    // The refused text left no hash behind, so the next request asks for the document as if it had
    // never come.
    EXPECT_EQ(ConfigSystem::GetRequestHash(ConfigId::BadWords), "");
    // Comparing the whole index also shows that the refused entries left nothing in it.
    EXPECT_EQ(Json::parse(store().GetStringOrEmpty(ConfigSystem::kIndexKey)),
              (Json{{"Clans_v_1", "c1"}, {"TrophyRoadRewards_v_2", "t2"}}));
    EXPECT_EQ(store().GetStringOrEmpty("ConfigSystem.Version.Clans_v_1"), Core::VersionController::AppVersion);
}

TEST_F(ConfigSystemTest, StoredCopiesCountOnlyForTheVersionThatStoredThem) {
    Deliver(Json{{"Clans_v_1", {{"val", "{\"l\":7}"}, {"hash", "c1"}}}});
    // As after an update: the copy was stored by an earlier version.
    store().SetString("ConfigSystem.Version.Clans_v_1", "1.0.6");
    // A version that does not match hides both the hash and the text, as on a first start. The
    // index entry itself stays, as the last check shows.
    EXPECT_EQ(ConfigSystem::GetRequestHash(ConfigId::Clans), "");
    EXPECT_EQ(ConfigSystem::GetConfigJson(ConfigId::Clans), ConfigSystem::GetEmbeddedJson(ConfigId::Clans));
    EXPECT_EQ(ConfigSystem::Instance().RetrievedConfigIndex()["Clans_v_1"], "c1");
}

TEST_F(ConfigSystemTest, TheIndexSurvivesTheInstanceAndAnEmptyStoredTextFallsBack) {
    Deliver(Json{{"Clans_v_1", {{"val", "{\"l\":7}"}, {"hash", "c1"}}}, {"Tutorials_v_1", {{"val", ""}, {"hash", "e"}}}});
    // A fresh instance of a later run reads the stored index.
    Engine::World::Current().Statics<ConfigSystem>().instance.reset();
    // The reset dropped the index held in memory, so "c1" can only come from the store, which
    // outlives the instance.
    EXPECT_EQ(ConfigSystem::GetRequestHash(ConfigId::Clans), "c1");
    EXPECT_EQ(ConfigSystem::GetConfigJson(ConfigId::Tutorials), ConfigSystem::GetEmbeddedJson(ConfigId::Tutorials));
    // A stored hash-less index entry falls back to the shipped hash.
    store().SetString(ConfigSystem::kIndexKey, R"({"Clans_v_1":null})");
    // The instance is dropped after the store is edited, so that the next one reads the edited
    // index and not the one already in memory.
    Engine::World::Current().Statics<ConfigSystem>().instance.reset();
    // The text and version stored by the delivery above still count, so only the hash is missing.
    // That gives the shipped hash, not the empty one of a first start.
    EXPECT_EQ(ConfigSystem::GetRequestHash(ConfigId::Clans), ConfigSystem::GetEmbeddedHash(ConfigId::Clans));
    // Valid JSON but not an object: it is taken as an empty index.
    store().SetString(ConfigSystem::kIndexKey, "[1,2]");
    Engine::World::Current().Statics<ConfigSystem>().instance.reset();
    EXPECT_TRUE(ConfigSystem::Instance().RetrievedConfigIndex().empty());
}

TEST_F(ConfigSystemTest, AFailingHandlerDoesNotStopTheOthers) {
    int after = 0;
    // Added first, so the counter behind it moves only if the exception is caught for each handler
    // separately.
    ConfigSystem::AddConfigReceived([](const ConfigDescriptor&) { throw std::runtime_error("boom"); });
    auto token = ConfigSystem::AddConfigReceived([&](const ConfigDescriptor&) { ++after; });
    Deliver(Json{{"Clans_v_1", {{"val", "{}"}, {"hash", "c"}}}, {"BadWords_v_1", {{"val", "{}"}, {"hash", "b"}}}});
    // One call for each of the two delivered documents.
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(tw.HasLine(kLog + "Failed to invoke handler for ConfigId: Clans"));
    EXPECT_TRUE(tw.HasLine(kLog + "Failed to invoke handler for ConfigId: BadWords"));
    ConfigSystem::RemoveConfigReceived(token);
    Deliver(Json{{"Clans_v_1", {{"val", "{}"}, {"hash", "c"}}}});
    // The removed handler stays at 2, although the delivery itself still runs the throwing one.
    EXPECT_EQ(after, 2);
    Deliver(Json());
    EXPECT_TRUE(tw.HasLine(kLog + "responseDictionary: null"));
}

TEST_F(ConfigSystemTest, WithoutASocketNothingIsMarkedSubscribed) {
    auto& cs = ConfigSystem::Instance();
    cs.SetSubscribed(true);
    // The flag stays off because no request could be sent; setting it anyway would make a later
    // attempt look already done.
    EXPECT_FALSE(cs.IsSubscribed());
    int notified = 0;
    ConfigSystem::AddConfigReceived([&](const ConfigDescriptor&) { ++notified; });
    // This call does not run the handlers added with AddConfigReceived; a delivery through
    // OnConfigInfo does.
    cs.NotifyConfigReceived(ConfigId::Clans, "1");
    EXPECT_EQ(notified, 0);
}

}  // namespace
