/*
 * Currency keeps the rules of a stackable item unchanged.
 */
#pragma once
#include "progress/items/CountableItem.h"

namespace Quillory {

class CurrencyItem : public CountableItem {
public:
    using CountableItem::CountableItem;
};

}  // namespace Quillory
