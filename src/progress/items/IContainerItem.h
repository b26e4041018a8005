/*
 * Declares how an item is asked which references it may hold, and how those it holds are fetched,
 * one by id or all together.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "progress/catalog/ItemParams.h"
#include "progress/data/NotImplementedError.h"

namespace Quillory {

// An item that owns other items.
class IContainerItem {
public:
    virtual ~IContainerItem() = default;
    virtual bool CanObtain(const ItemParamsPtr& params) const = 0;
    virtual ItemParamsPtr GetObtainedItem(int32_t id) const = 0;
    virtual std::vector<ItemParamsPtr> GetObtainedItems() const = 0;
};

}  // namespace Quillory
