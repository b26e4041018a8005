/*
 * Checks the config sets shipped with the game: how a text is hashed, how a set is built from a
 * template tree, whether the four platform sets load complete and readable, and whether the
 * documents agree with each other. The tests get a set from Load or FromTemplate, look up entries
 * with Find and parse their texts. The last test runs the generator script in check mode and so
 * needs node on the path. Edited asset data can fail tests here with no change to the code.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "ConfigFixture.h"
#include "net/config/ConfigDocument.h"
#include "net/config/ConfigSystem.h"
#include "net/config/EmbeddedConfig.h"
#include "net/storage/JsonSerializationProvider.h"

using Engine::Json;
using Quillory::ConfigId;
using Quillory::ConfigPlatform;
using Quillory::EmbeddedConfig;
using Quillory::EmbeddedConfigEntry;

namespace {

class EmbeddedConfigTest : public ConfigFixture {
protected:
    // A missing document is recorded as a failure without stopping the helper, which then returns
    // JSON null instead of following a null pointer. A text that is not JSON throws from parse.
    Json Document(const EmbeddedConfig& set, ConfigId id) {
        const auto* e = set.Find(id);
        EXPECT_NE(e, nullptr) << Quillory::ToString(id);
        return e ? Json::parse(e->ConfigJson()) : Json();
    }
};

TEST(EmbeddedConfigEntryTest, HashIsTheFirstEightBytesOfSha256InLowerCaseHex) {
    // Eight bytes give sixteen hex digits. The text is hashed as it stands, so a change of spacing
    // alone gives another hash.
    EXPECT_EQ(EmbeddedConfigEntry::Hash(""), "e3b0c44298fc1c14");
    EXPECT_EQ(EmbeddedConfigEntry::Hash("{}"), "44136fa355b3678a");
    EXPECT_EQ(EmbeddedConfigEntry(ConfigId::Clans, "{}").ConfigHash(), "44136fa355b3678a");
}

TEST(EmbeddedConfigEntryTest, ALaterEntryForTheSameIdWins) {
    // Both entries carry id 16, which reads as Clans, and platform 4 reads as Test. Lookup must
    // give the second text, with "l" at 2.
    Json tree = {{"name", "x"},
                 {"components", Json::array({{{"type", "EmbeddedConfig"},
                                              {"_configPlatform", 4},
                                              {"Configs", Json::array({{{"_configId", 16}, {"_configJson", "{\"l\":1}"}},
                                                                       {{"_configId", 16}, {"_configJson", "{\"l\":2}"}}})}}})}};
    auto set = EmbeddedConfig::FromTemplate(tree);
    EXPECT_EQ(set->Platform(), ConfigPlatform::Test);
    ASSERT_NE(set->Find(ConfigId::Clans), nullptr);
    EXPECT_EQ(set->Find(ConfigId::Clans)->ConfigJson(), "{\"l\":2}");
    EXPECT_EQ(set->Find(ConfigId::BadWords), nullptr);
    // A tree without the component throws, whereas a document missing from a set only makes Find
    // return null.
    EXPECT_THROW(EmbeddedConfig::FromTemplate(Json{{"components", Json::array()}}), std::runtime_error);
}

TEST_F(EmbeddedConfigTest, EveryPlatformSetHoldsEveryDocumentReadableWithItsHash) {
    const std::pair<const char*, ConfigPlatform> sets[] = {{"Android", ConfigPlatform::Android},
                                                           {"Amazon", ConfigPlatform::Amazon},
                                                           {"Ios", ConfigPlatform::Ios},
                                                           {"Test", ConfigPlatform::Test}};
    std::shared_ptr<const EmbeddedConfig> first;
    for (const auto& [name, platform] : sets) {
        SCOPED_TRACE(name);
        auto set = EmbeddedConfig::Load(std::string("config/EmbeddedConfig.") + name);
        ASSERT_NE(set, nullptr);
        // A second read shares the shipped texts with the first instead of copying them.
        auto again = EmbeddedConfig::Load(std::string("config/EmbeddedConfig.") + name);
        ASSERT_NE(again, nullptr);
        ASSERT_FALSE(set->Configs().empty());
        // Compares addresses, not contents. Both sets are alive at this point, so equal addresses
        // mean that they share one string.
        EXPECT_EQ(&again->Configs().back().ConfigJson(), &set->Configs().back().ConfigJson());
        EXPECT_EQ(set->Platform(), platform);
        // Together with the lookup of each id below, the equal count rules out extra entries.
        EXPECT_EQ(set->Configs().size(), Quillory::kConfigIds.size());
        for (const auto& [id, idName] : Quillory::kConfigIds) {
            const auto* e = set->Find(id);
            ASSERT_NE(e, nullptr) << idName;
            // Recomputes the hash from the text, so an entry whose text was edited without its
            // hash is caught.
            EXPECT_EQ(e->ConfigHash(), EmbeddedConfigEntry::Hash(e->ConfigJson())) << idName;
            // No typed reader exists yet for these documents: each must at least read as JSON.
            Quillory::JsonSerializationProvider<Quillory::ConfigDocument> reader;
            auto doc = reader.Deserialize(e->ConfigJson());
            ASSERT_TRUE(doc.has_value()) << idName;
            EXPECT_TRUE(doc->json.is_object()) << idName;
            // The sets agree, but for the in-house analytics that only the Test set switches on.
            if (first && id != Quillory::ConfigId::InHouseAnalytics) {
                EXPECT_EQ(e->ConfigJson(), first->Find(id)->ConfigJson()) << idName;
            }
        }
        // Set after the loop over the documents, so the Android set is the reference and
        // comparison starts with Amazon.
        if (!first) first = set;
    }
    // Loading could succeed and still log an error, so the log is checked as well.
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}

TEST_F(EmbeddedConfigTest, TheCharacterDocumentsAgreeWithEachOther) {
    auto set = EmbeddedConfig::Load("config/EmbeddedConfig.Test");
    ASSERT_NE(set, nullptr);
    const Json balance = Document(*set, ConfigId::CharactersBalance)["parameters"];
    const Json info = Document(*set, ConfigId::CharactersInfo)["parameters"];
    const Json belonging = Document(*set, ConfigId::AbilitiesBelongingToCats)["parameters"];
    const Json abilities = Document(*set, ConfigId::AbilitiesInfo)["parameters"];
    const int maxLevel = Document(*set, ConfigId::CharactersLeveling)["maxLevel"];
    EXPECT_EQ(belonging, Document(*set, ConfigId::TestAbilitiesBelongingToCats)["parameters"]);
    for (const char* cat : {"Archer", "Bomber", "Damager", "Sam", "Necro", "Rocat"}) {
        SCOPED_TRACE(cat);
        ASSERT_TRUE(balance.contains(cat));
        ASSERT_TRUE(info.contains(cat));
        ASSERT_TRUE(belonging.contains(cat));
        // One parameter block for each level: with a maxLevel of 10, each cat needs ten, keyed by
        // the level as text.
        EXPECT_EQ(static_cast<int>(balance[cat]["parameters"].size()), maxLevel);
        EXPECT_TRUE(balance[cat]["parameters"]["1"]["ammoSlots"].is_number_integer());
        // Exactly three ability levels with distinct defaults, each priced.
        ASSERT_EQ(belonging[cat].size(), 3u);
        std::set<std::string> defaults;
        for (const auto& [level, names] : belonging[cat].items()) {
            // Must stop the test on an empty list, because the next line reads its first element.
            ASSERT_FALSE(names.empty());
            // The first name of a level is its default. The set drops duplicates, so a size of 3
            // after the loop means that no two levels share one.
            defaults.insert(names[0].get<std::string>());
            for (const auto& n : names) {
                ASSERT_TRUE(abilities.contains(n.get<std::string>())) << n;
                EXPECT_GT(abilities[n.get<std::string>()]["Price"].get<int>(), 0) << n;
            }
        }
        EXPECT_EQ(defaults.size(), 3u);
    }
    // Catches a character added to one of the two documents but not to the other.
    EXPECT_EQ(balance.size(), info.size());
    // The modes unlock lies on the trophy road; the one mode plays the first map.
    bool unlocks = false;
    const Json road = Document(*set, ConfigId::TrophyRoadRewards)["r"];
    for (const auto& [threshold, item] : road.items()) {
        // rfind with position 0 tests the start of the text only: "1009:1" matches, "21009:1" does
        // not.
        unlocks = unlocks || item.get<std::string>().rfind("1009:", 0) == 0;
    }
    EXPECT_TRUE(unlocks);
    EXPECT_EQ(Document(*set, ConfigId::GameModes)["mi"]["BattleRoyaleSolo"]["m"], "BattleRoyale_aership2_final2");
    EXPECT_EQ(Document(*set, ConfigId::BadConnection)["parameters"]["mmTimeout"], 30);
}

TEST(EmbeddedConfigGeneratorTest, TheWrittenSetsAreWhatTheSourceGives) {
    const std::string cmd =
        std::string("node \"") + QUIL_SOURCE_DIR + "/tools/config/generate.js\" --check";
    // Any status but 0 fails, including the one returned when node cannot be started, so a failure
    // does not by itself prove that the sets are out of date.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run: node tools/config/generate.js";
}

}  // namespace
