/*
 * The unique player item, which decides by id what it may hold: null and four listed ids are
 * turned down, other ids accepted.
 */
#pragma once
#include "progress/items/IContainerItem.h"
#include "progress/items/ItemSubclassBase.h"

namespace Quillory {

// The player, owner of everything that is not per cat.
class PlayerItem : public ItemSubclassBase, public IContainerItem {
public:
    using ItemSubclassBase::ItemSubclassBase;
    bool CanObtain(const ItemParamsPtr& params) const override {
        if (!params) return false;
        const int32_t id = params->Id();
        // As Stats, 6003 and 2003 are the ids that ItemTypeRegistry builds as CatLevelStat and
        // CatRankStat.
        return id != 6003 && id != 2003 && id != 7003 && id != 2004;
    }
    ItemParamsPtr GetObtainedItem(int32_t) const override { throw NotImplementedError(); }
    std::vector<ItemParamsPtr> GetObtainedItems() const override { throw NotImplementedError(); }
};

}  // namespace Quillory
