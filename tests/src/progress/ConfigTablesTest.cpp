/*
 * Reads configuration tables, shop records and shipped assets, mostly from small JSON texts, and
 * checks the defaults and the logging around them. The tables share one pattern: a lookup through
 * Get that misses logs an error and returns a fallback, whereas TryGet reports the miss in
 * silence. Fields left out of the JSON keep the record's default. The asset tests point the
 * world's resources at a folder first, because the storages load from there on request.
 */
#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "progress/catalog/ItemConditionData.h"
#include "progress/config/AbilitiesBelongingToCatsConfig.h"
#include "progress/config/AbilityParametersTable.h"
#include "progress/config/BadWordsConfig.h"
#include "progress/config/CharactersBalanceConfig.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersInfoStorage.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/config/CountriesCodesStorage.h"
#include "progress/config/InGameAbilitiesConfig.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "progress/config/ResourceOffersPrices.h"
#include "progress/config/TmpBalanceManagerConfigs.h"
#include "progress/data/CountRangeEntry.h"
#include "progress/data/StatisticEntry.h"
#include "support/TestWorld.h"

using namespace Quillory;
using Engine::Json;

TEST(ConfigTable, MissesLogAndShareOneFallback) {
    Testing::TestWorld tw;
    // JSON keys are text, but the table holds them as numbers in ascending order, so the shuffled
    // 3, 1, 2 must come out as 1, 2, 3.
    auto ranks = Json::parse(R"({"maxRank":12,"ranks":{"parameters":{"3":30,"1":10,"2":20}}})").get<CharactersRanksConfig>();
    EXPECT_EQ(ranks.maxRank, 12);
    std::vector<int32_t> order;
    for (const auto& [rank, trophies] : ranks.ranks.parameters) order.push_back(rank);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(ranks.ranks.Get(2), 20);
    // Rank 7 is missing, so the fallback 100 comes back. It is asked for twice because each miss
    // must log its own line.
    EXPECT_EQ(ranks.ranks.Get(7), 100);
    EXPECT_EQ(ranks.ranks.Get(7), 100);
    EXPECT_EQ(tw.Lines(Engine::LogType::Error),
              (std::vector<std::string>{"Empty RanksTable config for \"7\"", "Empty RanksTable config for \"7\""}));

    CharactersLevelingConfig leveling;
    // Both misses return references to one shared fallback row, so the addresses are equal and
    // writing through one would change the other.
    const CatLevelRow& a = leveling.levels.Get(1);
    const CatLevelRow& b = leveling.levels.Get(2);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.cardsToUpgrade, 10);
    // The misses above must not have added rows, or they would now be saved with the config.
    EXPECT_EQ(Json(leveling).dump(), R"({"maxLevel":10,"levels":{"parameters":{}}})");

    EXPECT_EQ(Json::parse(R"({"parameters":{"x":1}})").get<MetaUnlockingConfig>().Get("x"), 1);
    // A key that is not a number makes the whole read throw; it is not skipped.
    EXPECT_THROW(Json::parse(R"({"ranks":{"parameters":{"one":1}}})").get<CharactersRanksConfig>(), std::invalid_argument);
}

TEST(ConfigTable, BalanceDocumentsRead) {
    Testing::TestWorld tw;
    auto info = Json::parse(R"({"parameters":{
        "Archer":{"rarity":4,"role":"Sniper","rawModificators":{"NoOverrideShootByDistance":1.5,"Sparkle":2}},
        "Clark":{}}})").get<CharactersInfoConfig>();
    const auto& archer = info.Get("Archer");
    EXPECT_EQ(archer.rarity, ItemRarity::Epic);
    EXPECT_EQ(archer.role, "Sniper");
    EXPECT_EQ(archer.index, 0);
    // Sparkle is not a known modifier kind, so it stays in the raw map of two and is missing from
    // the typed map of one.
    EXPECT_EQ(archer.modifiers.size(), 1u);
    EXPECT_EQ(archer.modifiers.at(CatModifierKind::NoOverrideShootByDistance), 1.5f);
    EXPECT_EQ(archer.rawModificators.size(), 2u);
    // The index is not in the JSON; it comes from the entry's position in the table, 0 for Archer
    // and 1 for Clark. Clark's empty record also shows the default range of 5.
    EXPECT_EQ(info.Get("Clark").index, 1);
    EXPECT_EQ(info.Get("Clark").range, 5);

    auto balance = Json::parse(R"({"parameters":{"Archer":{"parameters":{"1":{"damage":30,"fireRate":2}}}}})")
                       .get<CharactersBalanceConfig>();
    // Damage is divided by the fire rate, 30 / 2 = 15, so a larger fireRate means less damage per
    // second.
    EXPECT_EQ(balance.Get("Archer").Get(1).Dps(), 15.0f);
    EXPECT_EQ(balance.Get("Archer").Get(1).health, 100.0f);

    auto abilities = Json::parse(R"({"parameters":{"Shurikens":{"Price":300,"DamagePointsMultiplier":150}}})")
                         .get<InGameAbilitiesConfig>();
    EXPECT_EQ(abilities.Price("Shurikens"), 300);
    // The ability exists but has no damage field, which gives 0 without a miss.
    EXPECT_EQ(abilities.Damage("Shurikens"), 0);
    // The config stores a percentage: 150 is returned as the factor 1.5.
    EXPECT_FLOAT_EQ(abilities.DamagePointsMultiplier("Shurikens"), 1.5f);
    EXPECT_EQ(abilities.RSpeed("Nothing"), 0);
    EXPECT_TRUE(tw.HasLine("Empty InGameAbilitiesConfig config for \"Nothing\""));

    auto parameters = Json::parse(R"({"parameters":{"Radius":{"1":2.5,"2":3}}})").get<AbilityParametersTable>();
    float v = 0;
    EXPECT_TRUE(parameters.TryGet("Radius", 2, v));
    EXPECT_EQ(v, 3.0f);
    // The earlier miss left a line, so the log is emptied before checking that TryGet adds none,
    // whether the level or the whole parameter is missing.
    tw.ClearLogs();
    EXPECT_FALSE(parameters.TryGet("Radius", 3, v));
    EXPECT_FALSE(parameters.TryGet("Speed", 1, v));
    EXPECT_TRUE(tw.logs().empty());

    auto belonging = Json::parse(R"({"parameters":{"Archer":{"1":["DoubleArrow"],"5":["SniperDot","Iceberg"]}}})")
                         .get<AbilitiesBelongingToCatsConfig>();
    EXPECT_EQ(belonging.Get("Archer").at(5).size(), 2u);
    // The numeric levels must be written back as text keys, giving the document that was read.
    EXPECT_EQ(Json(belonging).dump(), R"({"parameters":{"Archer":{"1":["DoubleArrow"],"5":["SniperDot","Iceberg"]}}})");
    auto player = Json::parse(R"({"levels":{"parameters":{"1":{"exp":40}}}})").get<PlayerLevelingBalance>();
    EXPECT_EQ(player.maxLevel, 5);
    EXPECT_EQ(player.levels.Get(1).gems, 1);
    EXPECT_EQ(Json::parse(R"({"parameters":{"en":["x","y"]}})").get<BadWordsConfig>().Get("en").size(), 2u);
}

TEST(ConfigRecords, ShopRecordsRead) {
    Testing::TestWorld tw;
    // Item types can be given as a number or as a name; this record uses both forms.
    auto condition = Json::parse(R"({"itemType":2,"itemName":"Archer","itemCount":1,"itemOwner":0,"itemOwnerType":"Player"})")
                         .get<ItemConditionData>();
    EXPECT_EQ(condition.itemType, ItemType::Cat);
    EXPECT_EQ(condition.itemOwnerType, ItemType::Player);
    // A price is either save text with id and count, as in 8001:99, or a bare item id. The absent
    // chests section reads as empty.
    auto prices = Json::parse(R"({"gems":{"small":{"price":"8001:99","title":"x"}},"coins":{"a":{"price":1001}}})")
                      .get<ResourceOffersPrices>();
    EXPECT_EQ(prices.gems.at("small").price->ToSaveString(), "8001:99");
    EXPECT_EQ(prices.coins.at("a").price->Id(), 1001);
    EXPECT_TRUE(prices.chests.empty());
    auto range = Json::parse(R"({"minCount":2,"maxCount":5,"chance":7})").get<CountRangeEntry>();
    EXPECT_EQ(range.Weight(), 7);
    EXPECT_EQ(Json::parse(R"({"statKey":"kills","statCount":2.5})").get<StatisticEntry>().statCount, 2.5f);
}

TEST(ConfigAssets, ShippedAssetsRead) {
    Testing::TestWorld tw;
    // Reads the real assets from the source tree, so the counts and names below have to follow
    // when those files change.
    tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
    auto names = TmpBalanceManagerConfigs::Instance();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->charactersRanksRemoteConfig, "CharactersRanks");
    // A second request must return the object already loaded, not read the asset again.
    EXPECT_EQ(TmpBalanceManagerConfigs::Instance(), names);

    auto characters = CharactersInfoStorage::Instance();
    ASSERT_TRUE(characters);
    EXPECT_EQ(characters->charactersNames.size(), 17u);
    EXPECT_EQ(characters->charactersNames.front(), "Apex");
    EXPECT_EQ(characters->charactersInfo.at("Archer").icon, "ItemsIcons/Cat/Archer_icon");

    const auto& codes = CountriesCodesStorage::Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front().code, "AR");
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());

    // Builds the list by hand to repeat a name: Index() lists Sam once, and the first entry wins,
    // so the icon stays empty and does not become x.
    CharactersInfoStorage twice;
    twice._charactersList = {{"Sam", "", {}}, {"Sam", "x", {}}};
    twice.Index();
    EXPECT_EQ(twice.charactersNames.size(), 1u);
    EXPECT_EQ(twice.charactersInfo.at("Sam").icon, "");
}

// A folder without assets must give null or an empty list plus a logged error, not a crash.
// Callers therefore have to check the pointers.
TEST(ConfigAssets, MissingAssetsGiveNothing) {
    Testing::TestWorld tw;
    tw.world().resources().SetDataRoot(std::filesystem::temp_directory_path() / "quil-no-assets");
    EXPECT_EQ(TmpBalanceManagerConfigs::Instance(), nullptr);
    EXPECT_EQ(CharactersInfoStorage::Instance(), nullptr);
    EXPECT_TRUE(CountriesCodesStorage::Codes().empty());
    EXPECT_FALSE(tw.Lines(Engine::LogType::Error).empty());
}
