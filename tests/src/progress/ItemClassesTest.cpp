/*
 * Checks which class the registry builds for an item and how the built items work out counts,
 * limits, rarity and textures. The fixture puts in-memory fakes behind the global inventory link
 * and item environment, and the items read them at call time. A test can therefore change a fake
 * and ask the same object again. Cat stats and cards are stored under the cat's id as owner, so
 * Archer's level is item 6003 with owner 9002.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "progress/catalog/IItemAssets.h"
#include "progress/catalog/IItemInventory.h"
#include "progress/catalog/ItemIdentification.h"
#include "progress/catalog/ItemInventoryLink.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/config/IBalanceConfigs.h"
#include "progress/config/PlayerLevelingBalance.h"
#include "progress/items/AbilityItem.h"
#include "progress/items/BattlePassItem.h"
#include "progress/items/BattlePassLevelStat.h"
#include "progress/items/CatCardItem.h"
#include "progress/items/CatItem.h"
#include "progress/items/CatLevelStat.h"
#include "progress/items/CatRankStat.h"
#include "progress/items/CatSkinItem.h"
#include "progress/items/ChestItem.h"
#include "progress/items/CurrencyItem.h"
#include "progress/items/IBattlePassQueries.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/items/ItemTypeRegistry.h"
#include "progress/items/MetaUnlockingItem.h"
#include "progress/items/PlayerExperienceStat.h"
#include "progress/items/PlayerItem.h"
#include "progress/items/PlayerLevelStat.h"
#include "progress/items/VacCardItem.h"
#include "support/TestWorld.h"

using namespace Quillory;

namespace {

// Counts by (id, owner); one shared object per (id, owner), as the inventory keeps them.
class FakeInventory : public IItemInventory {
public:
    std::unordered_map<ItemIdentification, int32_t> counts;
    // Filled by GetOrCreate only. Ownership is decided by the counts map, so an object in here may
    // belong to an item nobody holds.
    std::unordered_map<ItemIdentification, std::shared_ptr<InventoryItem>> objects;

    // Replaces any earlier count for the same id and owner; it does not add to it.
    void Set(int32_t id, int32_t count, int32_t owner = 0) { counts[{id, owner}] = count; }
    int32_t GetCount(const ItemParams& p) override {
        // Uses find and not operator[], so a query inserts no key. An insert could rehash the map
        // and invalidate the iterators of the loop in GetOwnedItems.
        auto it = counts.find(ItemIdentification(p));
        return it == counts.end() ? 0 : it->second;
    }
    bool IsOwned(const ItemParams& p) override { return GetCount(p) > 0; }
    std::shared_ptr<InventoryItem> GetOrCreate(const ItemParams& p) override {
        // A reference to the map's slot, so assigning to it stores the new object. For an unknown
        // id the slot stays null and the next call tries again.
        auto& obj = objects[ItemIdentification(p)];
        if (!obj) obj = ItemTypeRegistry::CreateItem(p);
        // The object is shared, so everyone who already holds it sees the new count too.
        if (obj) obj->SetCount(p.Count());
        return obj;
    }
    // Keeps entries with a positive count, exactly this owner and the wanted type, which the
    // catalog gives for the id. The order is that of an unordered map, so callers must not rely on
    // it.
    std::vector<std::shared_ptr<InventoryItem>> GetOwnedItems(ItemType type, int32_t owner) override {
        std::vector<std::shared_ptr<InventoryItem>> out;
        for (const auto& [key, count] : counts) {
            auto p = ItemParams::Create(key.itemIndex, count);
            if (count > 0 && key.itemOwner == owner && p->ItemType() == type) out.push_back(GetOrCreate(*p));
        }
        return out;
    }
};

// Hands out the same config objects on each call. Tests edit them through the public members, and
// items see the change on their next question.
class FakeBalance : public IBalanceConfigs {
public:
    std::shared_ptr<CharactersLevelingConfig> leveling = std::make_shared<CharactersLevelingConfig>();
    std::shared_ptr<CharactersRanksConfig> ranks = std::make_shared<CharactersRanksConfig>();
    std::shared_ptr<CharactersInfoConfig> info = std::make_shared<CharactersInfoConfig>();
    std::shared_ptr<PlayerLevelingBalance> player = std::make_shared<PlayerLevelingBalance>();
    std::shared_ptr<const CharactersLevelingConfig> CharactersLeveling() override { return leveling; }
    std::shared_ptr<const CharactersRanksConfig> CharactersRanks() override { return ranks; }
    std::shared_ptr<const CharactersInfoConfig> CharactersInfo() override { return info; }
    std::shared_ptr<const PlayerLevelingBalance> PlayerLeveling() override { return player; }
};

class FakeBattlePass : public IBattlePassQueries {
public:
    // The value 0 means that the server time is not known yet, and the battle pass then refuses to
    // be added.
    int64_t now = 0;
    std::optional<Season> season;
    int64_t ServerTimeSeconds() override { return now; }
    std::optional<Season> CurrentSeason() override { return season; }
};

// Localize wraps the key in angle brackets, so a result shows both which key was chosen and that
// it went through localization. SetUp does not install this fake; a test that needs it does so
// itself.
class FakeAssets : public IItemAssets {
public:
    std::set<std::string> textures;
    std::string Localize(const std::string& key) override { return "<" + key + ">"; }
    bool HasTexture(const std::string& path) override { return textures.contains(path); }
    std::optional<std::string> OfferIcon(const ItemParams&) override { return std::nullopt; }
};

class ItemClasses : public ::testing::Test {
protected:
    // The globals get the addresses of this fixture's members. Googletest builds a new fixture for
    // each test, so they have to be set again each time.
    void SetUp() override {
        auto& env = ItemEnvironment::Current();
        Quillory::ItemInventoryLink::Current().inventory = &inventory;
        env.balance = &balance;
        env.battlePass = &battlePass;
        // Levels 1..4 of 10, 20, 30, 40 cards; the last level is 5.
        balance.leveling->maxLevel = 5;
        // Each entry is the price of leaving that level, so going from level 1 to 5 takes 10 + 20
        // + 30 + 40 = 100 cards. The expected numbers below build on this sum.
        for (int32_t level = 1; level <= 4; ++level) balance.leveling->levels.parameters[level].cardsToUpgrade = level * 10;
        balance.info->parameters["Archer"].rarity = ItemRarity::Epic;
    }
    // Builds a fresh object straight from the registry. It is not put into the fake inventory, so
    // it does not count as held; only Set does that. For CanAdd, count is the amount to be added.
    std::shared_ptr<InventoryItem> Make(int32_t id, int32_t count = 1, int32_t owner = 0) {
        auto p = ItemParams::Create(id, count);
        p->SetOwner(owner);
        return ItemTypeRegistry::CreateItem(*p);
    }

    Testing::TestWorld tw;
    FakeInventory inventory;
    FakeBalance balance;
    FakeBattlePass battlePass;
};

// Compares the exact dynamic type, so an object of a class derived from C does not match, as it
// would with dynamic_cast. The null check comes first because typeid on a null pointer's target
// throws.
template <class C>
bool Is(const std::shared_ptr<InventoryItem>& item) {
    return item && typeid(*item) == typeid(C);
}

}  // namespace

TEST_F(ItemClasses, CreateItemChoosesTheClass) {
    // 1004 and 2004 share the type CatCard, and the stats share theirs too, so for these the id
    // picks the class and not the type alone.
    EXPECT_TRUE(Is<VacCardItem>(Make(1004)));
    EXPECT_TRUE(Is<CatCardItem>(Make(2004)));
    EXPECT_TRUE(Is<StatsItem>(Make(3003)));
    EXPECT_TRUE(Is<StatsItem>(Make(7003)));
    EXPECT_TRUE(Is<PlayerLevelStat>(Make(1003)));
    EXPECT_TRUE(Is<CatRankStat>(Make(2003)));
    EXPECT_TRUE(Is<PlayerExperienceStat>(Make(4003)));
    EXPECT_TRUE(Is<BattlePassLevelStat>(Make(5003)));
    EXPECT_TRUE(Is<CatLevelStat>(Make(6003)));
    EXPECT_TRUE(Is<PlayerItem>(Make(0)));
    EXPECT_TRUE(Is<CurrencyItem>(Make(1001)));
    EXPECT_TRUE(Is<CatItem>(Make(9002)));
    EXPECT_TRUE(Is<AbilityItem>(Make(38005)));
    EXPECT_TRUE(Is<ChestItem>(Make(5006)));
    EXPECT_TRUE(Is<BattlePassItem>(Make(1007)));
    EXPECT_TRUE(Is<CatSkinItem>(Make(1008)));
    EXPECT_TRUE(Is<MetaUnlockingItem>(Make(1009)));
    EXPECT_EQ(Make(777), nullptr);
    EXPECT_EQ(ItemTypeRegistry::CreateItem(ItemParamsPtr()), nullptr);
    // The name is unknown and gives id -1, but the params still carry the type Cat, which is
    // enough to choose a class.
    EXPECT_EQ(ItemTypeRegistry::CreateItem(*ItemParams::Create(ItemType::Cat, "Nobody"))->Type(), ItemType::Cat);
}

TEST_F(ItemClasses, RegistryMapsBothWaysAndLogsMisses) {
    EXPECT_EQ(ItemTypeRegistry::ClassOf(ItemType::Cat), typeid(CatItem));
    EXPECT_EQ(ItemTypeRegistry::TypeOf(typeid(ChestItem)), ItemType::Chest);
    EXPECT_EQ(ItemTypeRegistry::ClassOf(ItemType::None), typeid(InventoryItem));
    EXPECT_TRUE(tw.HasLine("Missed ItemType - Type of Item relation implementation for None"));
    // VacCardItem is reached by id only, so the reverse lookup has no type for it and falls back
    // to None with a log line.
    EXPECT_EQ(ItemTypeRegistry::TypeOf(typeid(VacCardItem)), ItemType::None);
    EXPECT_TRUE(tw.HasLine("Missed ItemType - Type of Item relation implementation for Quillory.VacCardItem"));
}

TEST_F(ItemClasses, FieldsCountsAndTexts) {
    auto cards = Make(2004, 15, 9002);
    EXPECT_EQ(cards->Id(), 2004);
    EXPECT_EQ(cards->Owner(), 9002);
    EXPECT_EQ(cards->Count(), 15);
    EXPECT_EQ(cards->Name(), "CatCard");
    EXPECT_EQ(cards->Params()->ToSaveString(), "2004:15:9002");
    EXPECT_EQ(Make(9002, 5)->Count(), 1);  // unique items hold one at most
    EXPECT_EQ(Make(9002, 0)->Count(), 0);
    auto chest = std::dynamic_pointer_cast<ChestItem>(Make(1006));
    EXPECT_EQ(chest->Icon(), "ItemsIcons/Chest/SmallChest_icon");
    EXPECT_EQ(chest->DescriptionKey(), "ItemDescription_Chest_SmallChest");
    EXPECT_EQ(std::dynamic_pointer_cast<AbilityItem>(Make(38005))->GetChargedTexture(),
              "ItemsIcons/Ability/AirStrike_icon_2_charged");

    FakeAssets assets;
    ItemEnvironment::Current().assets = &assets;
    EXPECT_EQ(chest->OpenedIcon(), "");  // neither the open nor the plain texture exists
    // Only the plain texture is added, so OpenedIcon has to fall back to the path that Icon gives.
    assets.textures = {"ItemsIcons/Chest/SmallChest_icon"};
    EXPECT_EQ(chest->OpenedIcon(), "ItemsIcons/Chest/SmallChest_icon");
    EXPECT_EQ(chest->LocalizedName(), "<key_i_1006>");
    EXPECT_EQ(Make(9002)->RarityName(), "<key_0152>");
    // The fake is local to this test, so the environment must let go of it before it is destroyed.
    ItemEnvironment::Current().assets = nullptr;
}

TEST_F(ItemClasses, MaximaAndCanAdd) {
    EXPECT_EQ(Make(1001)->MaxCount(), std::numeric_limits<int32_t>::max());
    // The limit is inclusive: nothing is held, and adding exactly the maximum is allowed. Adding 0
    // is refused.
    EXPECT_TRUE(Make(1001, std::numeric_limits<int32_t>::max())->CanAdd());
    EXPECT_FALSE(Make(1001, 0)->CanAdd());
    EXPECT_EQ(Make(1003)->MaxCount(), 5);
    EXPECT_EQ(Make(2003)->MaxCount(), 30);
    EXPECT_EQ(Make(6003)->MaxCount(), 5);
    balance.player->levels.parameters[1].exp = 100;
    balance.player->levels.parameters[2].exp = 250;
    // The maximum is the sum over all levels, 100 + 250, and not the last entry.
    EXPECT_EQ(Make(4003)->MaxCount(), 350);

    // A unique item already held cannot be added again.
    EXPECT_TRUE(Make(9002)->CanAdd());
    inventory.Set(9002, 1);
    EXPECT_FALSE(Make(9002)->CanAdd());

    // Archer at level 3 of 5 with 10 cards: 30 + 40 needed, 60 still to collect.
    inventory.Set(6003, 3, 9002);
    inventory.Set(2004, 10, 9002);
    EXPECT_EQ(Make(2004, 1, 9002)->MaxCount(), 70);
    // MaxCount is the ceiling for held and added cards together: 10 + 60 = 70 just fits, 10 + 61 =
    // 71 does not.
    EXPECT_TRUE(Make(2004, 60, 9002)->CanAdd());
    EXPECT_FALSE(Make(2004, 61, 9002)->CanAdd());  // counts the cards the cat holds
    EXPECT_EQ(Make(2004, 1, 9002)->Rarity(), ItemRarity::Epic);

    // Without a cat owner no card can be added.
    auto loose = Make(2004, 1, 0);
    EXPECT_EQ(loose->MaxCount(), 0);
    EXPECT_EQ(loose->Rarity(), ItemRarity::None);
    EXPECT_FALSE(loose->CanAdd());

    // Vacant cards: what owned cats below their last level still need; held vacant cards ignored.
    inventory.Set(5002, 1);             // Damager, owned, level 1: 100 needed
    inventory.Set(6003, 5, 5002);
    inventory.Set(41002, 1);            // Apex, at the last level: skipped
    inventory.Set(6003, 5, 41002);
    inventory.Set(6003, 5, 5002);
    // The last Set wins, so Damager stands at level 1 and needs the full 100 cards.
    inventory.Set(6003, 1, 5002);
    inventory.Set(1004, 1000);
    // The 60 is Archer's share, 70 needed less 10 held. Archer counts because 9002 was set as
    // owned above.
    EXPECT_EQ(Make(1004)->MaxCount(), 60 + 100);
    // The 1000 vacant cards held do not use up the limit, unlike the cards of a cat.
    EXPECT_TRUE(Make(1004, 160)->CanAdd());
    EXPECT_FALSE(Make(1004, 161)->CanAdd());
}

TEST_F(ItemClasses, CatValues) {
    auto cat = std::dynamic_pointer_cast<CatItem>(Make(9002));
    EXPECT_EQ(cat->Level(), 1);  // no level item yet
    EXPECT_EQ(cat->Rank(), 1);
    EXPECT_EQ(cat->CardsToUpgrade(), 10);
    EXPECT_FALSE(cat->CanUpgrade());
    EXPECT_EQ(cat->CardsNeededToMax(), 100);
    inventory.Set(2004, 130, 9002);
    EXPECT_TRUE(cat->CanUpgrade());
    // 100 cards lead from level 1 to the last level and 130 are held, so the difference would be
    // -30.
    EXPECT_EQ(cat->CardsToMaxLevel(), 0);  // clamped at 0
    inventory.Set(6003, 5, 9002);
    EXPECT_TRUE(cat->IsMaxLevel());
    EXPECT_EQ(cat->CardsNeededToMax(), 0);
    inventory.Set(7003, 321, 9002);
    EXPECT_EQ(cat->Trophies(), 321);
    EXPECT_EQ(cat->Rarity(), ItemRarity::Epic);
    EXPECT_EQ(cat->Role(), "Damager");
    EXPECT_EQ(cat->AlternateIcon(), "UI/Icons/CatCardIcon");
    // The gallery shows the BW texture until the cat itself is held; having cards, a level or
    // trophies for it is not enough.
    EXPECT_EQ(cat->GalleryTexture(), "ItemsIcons/Cat/Archer_icon_BW");
    inventory.Set(9002, 1);
    EXPECT_EQ(cat->GalleryTexture(), "ItemsIcons/Cat/Archer_icon");

    // The table is keyed by the rank being left: entry 1 is the threshold of rank 2. Rank 1 needs
    // nothing, and rank 8 looks for entry 7, which is missing.
    balance.ranks->ranks.parameters[1] = 10;
    EXPECT_EQ(CatItem::RankThresholdOf(1), 0);
    EXPECT_EQ(CatItem::RankThresholdOf(2), 10);
    EXPECT_EQ(cat->RankThreshold(8), 100);  // missing rank: the table's fallback
    EXPECT_TRUE(tw.HasLine("Empty RanksTable config for \"7\""));

    // Cats and the player split the items: cat cards go to a cat, currency to the player.
    EXPECT_TRUE(cat->CanObtain(ItemParams::Create(2004)));
    EXPECT_FALSE(cat->CanObtain(ItemParams::Create(1001)));
    EXPECT_THROW(cat->GetObtainedItems(), NotImplementedError);
    auto player = std::dynamic_pointer_cast<PlayerItem>(Make(0));
    EXPECT_FALSE(player->CanObtain(ItemParams::Create(2004)));
    EXPECT_TRUE(player->CanObtain(ItemParams::Create(1001)));
    EXPECT_FALSE(player->CanObtain(nullptr));
}

TEST_F(ItemClasses, SkinsNeedTheirCatAndPassNeedsASeason) {
    EXPECT_FALSE(Make(1008)->CanAdd());  // ArcherAltSkin01 without Archer
    // Holding some other cat does not help; the skin asks for Archer.
    inventory.Set(29002, 1);             // Clark
    EXPECT_FALSE(Make(1008)->CanAdd());
    inventory.Set(9002, 1);
    EXPECT_TRUE(Make(1008)->CanAdd());

    auto pass = Make(1007);
    EXPECT_FALSE(pass->CanAdd());  // server time unknown
    battlePass.now = 1000;
    EXPECT_FALSE(pass->CanAdd());  // no season
    battlePass.season = IBattlePassQueries::Season{2000, 30};
    EXPECT_FALSE(pass->CanAdd());  // season not started
    // The start is inclusive: at 2000 the season that begins at 2000 is open.
    battlePass.now = 2000;
    EXPECT_TRUE(pass->CanAdd());
    // The level limit is the season's second value, and without a season it drops to 0.
    EXPECT_EQ(Make(5003)->MaxCount(), 30);
    battlePass.season.reset();
    EXPECT_EQ(Make(5003)->MaxCount(), 0);
}
