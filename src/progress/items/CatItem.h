#pragma once
#include <cstdint>
#include <string>

#include "progress/items/IContainerItem.h"
#include "progress/items/ItemSubclassBase.h"

namespace Quillory {

// A cat, owner of its level (6003), rank (2003), trophies (7003) and cards (2004). Every value is
// read afresh from the inventory and the balance records.
class CatItem : public ItemSubclassBase, public IContainerItem {
public:
    using ItemSubclassBase::ItemSubclassBase;

    bool CanObtain(const ItemParamsPtr& params) const override;
    ItemParamsPtr GetObtainedItem(int32_t) const override { throw NotImplementedError(); }
    std::vector<ItemParamsPtr> GetObtainedItems() const override { throw NotImplementedError(); }

    ItemRarity Rarity() const override;
    std::string AlternateIcon() const override { return Texture("UI/Icons/CatCardIcon"); }

    // The owned count of an item this cat owns.
    int32_t GetCatItemValue(int32_t id) const;
    int32_t Level() const;
    int32_t Rank() const;
    int32_t Trophies() const { return GetCatItemValue(7003); }
    int32_t Cards() const { return GetCatItemValue(2004); }
    int32_t MaxLevel() const;
    int32_t CardsToUpgrade() const;
    bool CanUpgrade() const { return Cards() >= CardsToUpgrade(); }
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    // The cards from the current level up to the last one.
    int32_t CardsNeededToMax() const;
    // Those cards less the cards held.
    int32_t CardsToMaxLevel() const;
    int32_t RankThreshold(int32_t rank) const { return RankThresholdOf(rank); }
    static int32_t RankThresholdOf(int32_t rank);
    std::string Role() const;
    int32_t OrderIndex() const;
    std::string GalleryTexture() const { return IconWithSuffix(IsOwned() ? "" : "_BW"); }

private:
    int64_t CardsSumToMax() const;
};

}  // namespace Quillory
