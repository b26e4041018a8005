/*
 * Declares the interface through which a container item is asked what it can yield: CanObtain
 * tests given params, while the two getters return one item by id or the whole list.
 */
#pragma once
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "progress/ItemParams.h"

namespace Quillory {

class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

// An item that owns other items.
class IContainerItem {
public:
    virtual ~IContainerItem() = default;
    virtual bool CanObtain(const ItemParamsPtr& params) const = 0;
    virtual ItemParamsPtr GetObtainedItem(int32_t id) const = 0;
    virtual std::vector<ItemParamsPtr> GetObtainedItems() const = 0;
};

}  // namespace Quillory
