#pragma once
#include "progress/items/CatCardItem.h"

namespace Quillory {

// Vacant cards (1004), not bound to a cat: bounded by what every owned cat still needs.
class VacCardItem : public CatCardItem {
public:
    using CatCardItem::CatCardItem;
    int32_t MaxCount() const override;
};

}  // namespace Quillory
