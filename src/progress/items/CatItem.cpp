/*
 * Computes a cat's level, rank and card needs from counts the inventory holds under the cat's id
 * and from the balance configs. Nothing is cached, so each call sees the latest counts.
 */
#include "progress/items/CatItem.h"

#include <algorithm>
#include <limits>

#include "progress/catalog/IItemInventory.h"
#include "progress/catalog/ItemInventoryLink.h"
#include "progress/config/CharactersInfoConfig.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

namespace {
int32_t ClampToInt(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

bool CatItem::CanObtain(const ItemParamsPtr& params) const {
    if (!params) return false;
    const int32_t id = params->Id();
    return id == 6003 || id == 2003 || id == 7003 || id == 2004;
}

ItemRarity CatItem::Rarity() const { return ItemEnvironment::Current().CharactersInfo()->Get(Name()).rarity; }

// Setting the owner to this cat's id is what makes the count belong to this cat; without a linked
// inventory it is 0.
int32_t CatItem::GetCatItemValue(int32_t id) const {
    IItemInventory* inventory = ItemInventoryLink::Current().inventory;
    if (!inventory) return 0;
    auto params = ItemParams::Create(id);
    params->SetOwner(Id());
    return inventory->GetCount(*params);
}

// A cat with no stored level counts as level 1, so cost sums start from there.
int32_t CatItem::Level() const { return std::max(GetCatItemValue(6003), 1); }

int32_t CatItem::Rank() const { return std::max(GetCatItemValue(2003), 1); }

int32_t CatItem::MaxLevel() const { return ItemEnvironment::Current().CharactersLeveling()->maxLevel; }

int32_t CatItem::CardsToUpgrade() const {
    return ItemEnvironment::Current().CharactersLeveling()->levels.Get(Level()).cardsToUpgrade;
}

// Each level's entry is the cost of leaving it, so the last level's is not counted. At level 3 of
// 5, with costs 10 and 20 for levels 3 and 4, the sum is 30.
int64_t CatItem::CardsSumToMax() const {
    const auto leveling = ItemEnvironment::Current().CharactersLeveling();
    int64_t sum = 0;
    for (int32_t level = Level(); level < leveling->maxLevel; ++level) sum += leveling->levels.Get(level).cardsToUpgrade;
    return sum;
}

int32_t CatItem::CardsNeededToMax() const {
    if (Level() == MaxLevel()) return 0;
    return ClampToInt(CardsSumToMax());
}

int32_t CatItem::CardsToMaxLevel() const {
    if (Level() == MaxLevel()) return 0;
    // With a sum of 30, 12 held cards leave 18, and 40 held cards give -10, clamped to 0.
    return ClampToInt(CardsSumToMax() - Cards());
}

// Rank 1 starts at 0 without a lookup; a higher rank reads the entry of the rank before it, so
// rank 4 reads entry 3.
int32_t CatItem::RankThresholdOf(int32_t rank) {
    if (rank == 1) return 0;
    return ItemEnvironment::Current().CharactersRanks()->ranks.Get(rank - 1);
}

std::string CatItem::Role() const { return ItemEnvironment::Current().CharactersInfo()->Get(Name()).role; }

int32_t CatItem::OrderIndex() const { return ItemEnvironment::Current().CharactersInfo()->Get(Name()).index; }

}  // namespace Quillory
