/*
 * A unique item that adds no rules to ItemSubclassBase.
 */
#pragma once
#include "progress/items/ItemSubclassBase.h"

namespace Quillory {

class MetaUnlockingItem : public ItemSubclassBase {
public:
    using ItemSubclassBase::ItemSubclassBase;
};

}  // namespace Quillory
