/*
 * Checks the item catalog, the shared table that maps item ids to a type and a name and back.
 * Lookups run against the one ItemCatalog::Instance(); the first test reads the built-in entries
 * and a later one adds to them. An added definition answers id and name lookups at once, while the
 * lists per type change only at RebuildLists. The last test pins enum numbers and their texts.
 */
#include <gtest/gtest.h>

#include "progress/catalog/ItemCatalog.h"
#include "progress/catalog/ItemIds.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemRarity.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/catalog/ItemsIndexes.h"
#include "support/TestWorld.h"

using namespace Quillory;

TEST(ItemCatalog, LooksUpByIdAndByName) {
    Testing::TestWorld tw;
    auto& c = ItemCatalog::Instance();
    // The player can be read by id 0 and through the type lists, but not by name: GetId gives -1
    // and HasName is false.
    EXPECT_EQ(c.GetItemKey(0), (ItemKey{ItemType::Player, "Player"}));
    EXPECT_EQ(c.GetId(ItemType::Player, "Player"), -1);
    EXPECT_EQ(c.GetId(ItemType::Currency, "Coins"), 1001);
    EXPECT_EQ(c.GetId(ItemType::Cat, "Coins"), -1);
    EXPECT_EQ(c.GetId(ItemType::None, "Coins"), -1);
    EXPECT_FALSE(c.Contains(9001));
    EXPECT_EQ(c.GetItemKey(174005)->Name, "ConeShoot_tutor");
    EXPECT_EQ(c.GetItemKey(172005)->Name, "EmptyAbilities8");

    const auto cats = c.GetIdsByType(ItemType::Cat);
    ASSERT_EQ(cats.size(), 17u);
    // The ids are not sorted by number: 41002 comes first and 22002 last.
    EXPECT_EQ(cats.front(), 41002);
    EXPECT_EQ(cats.back(), 22002);
    EXPECT_EQ(c.GetIdsByType(ItemType::Player), std::vector<int32_t>{0});
    EXPECT_EQ(c.GetNames(ItemType::Player), std::vector<std::string>{"Player"});
    EXPECT_TRUE(c.GetIdsByType(ItemType::None).empty());
    EXPECT_EQ(c.GetIdsByType({ItemType::BattlePass, ItemType::CatCard}),
              (std::vector<int32_t>{1007, 1004, 2004}));
    EXPECT_EQ(c.GetNames(ItemType::Chest),
              (std::vector<std::string>{"SmallChest", "BigChest", "SmallLobbyChest", "BigLobbyChest", "MegaChest"}));

    // "BattlePass" and "CatCard" are names of two types each.
    EXPECT_EQ(c.GetIdsByName("CatCard"), std::vector<int32_t>{2004});
    EXPECT_EQ(c.GetIdsByName("BattlePass"), std::vector<int32_t>{1007});
    EXPECT_TRUE(c.HasName("Archer"));
    EXPECT_TRUE(c.HasName("Archer", ItemType::Cat));
    EXPECT_FALSE(c.HasName("Archer", ItemType::CatSkin));
    EXPECT_FALSE(c.HasName("Player"));
    EXPECT_EQ(c.AllDefinitions().begin()->first, 0);
}

TEST(ItemCatalog, EveryBuiltInIdEndsInItsType) {
    for (const auto& e : ItemCatalog::BuiltInTable()) {
        if (e.type != ItemType::Player) {
            // The last three digits carry the type, so 9002 and 41002 both leave 2, the value of
            // Cat.
            EXPECT_EQ(e.id % 1000, static_cast<int32_t>(e.type)) << e.name;
        }
    }
}

TEST(ItemCatalog, AddsOnlyUnknownDefinitions) {
    Testing::TestWorld tw;
    auto& c = ItemCatalog::Instance();
    // A clash in either the name or the id drops the whole call. 99002 and Newcat must both still
    // be free afterwards, because they are added together below.
    c.AddDefinition(ItemType::Cat, "Archer", 99002);  // known name
    c.AddDefinition(ItemType::Cat, "Newcat", 9002);   // known id
    EXPECT_FALSE(c.Contains(99002));
    EXPECT_EQ(c.GetId(ItemType::Cat, "Newcat"), -1);
    c.AddDefinition(ItemType::Cat, "Newcat", 99002);
    EXPECT_EQ(c.GetId(ItemType::Cat, "Newcat"), 99002);
    EXPECT_EQ(c.GetIdsByType(ItemType::Cat).size(), 17u);  // lists wait for a rebuild
    c.RebuildLists();
    EXPECT_EQ(c.GetIdsByType(ItemType::Cat).back(), 99002);

    // Only the section named after the given type is read, so the Cat entry is left out.
    // SmallChest is known and keeps 1006 instead of taking 1; GoldChest is new and takes 6006.
    c.AddDefinitions(ItemType::Chest, Engine::Json::parse(
        R"({"Chest": {"SmallChest": 1, "GoldChest": 6006}, "Cat": {"Other": 98002}})"));
    EXPECT_EQ(c.GetId(ItemType::Chest, "SmallChest"), 1006);
    EXPECT_EQ(c.GetId(ItemType::Chest, "GoldChest"), 6006);
    EXPECT_EQ(c.GetItemKey(6006)->Type, ItemType::Chest);
    EXPECT_FALSE(c.Contains(98002));
}

TEST(ItemEnums, ValuesAndNames) {
    EXPECT_EQ(static_cast<int32_t>(ItemRarity::First), 20);
    EXPECT_EQ(static_cast<int32_t>(ItemRarity::TrophyRoad), 21);
    for (auto r : {ItemRarity::None, ItemRarity::Common, ItemRarity::SuperRare}) EXPECT_EQ(ItemRarityNames::Key(r), "");
    EXPECT_EQ(ItemRarityNames::Key(ItemRarity::Legendary), "key_0154");
    EXPECT_EQ(EnumText::Name(ItemObtainSource::BattleTokensForDoublers), "BattleTokensForDoublers");
    EXPECT_EQ(static_cast<int32_t>(ItemObtainSource::BattleTokensForDoublers), 18);
    EXPECT_EQ(EnumText::Name(ItemSpendReason::DistributeVacCars), "DistributeVacCars");
    EXPECT_EQ(static_cast<int32_t>(ItemSpendReason::BattleRewardSpend), 17);
    EXPECT_EQ(EnumText::Name(ItemIds::CurrencyId::TokenDoublers), "TokenDoublers");
    // A number with no enumerator comes back as its digits.
    EXPECT_EQ(EnumText::Name(static_cast<ItemType>(42)), "42");
    EXPECT_EQ(QuilloryServer::ItemsIndexes::CAT_CARDS, static_cast<int32_t>(ItemIds::CardId::CatCard));
}
