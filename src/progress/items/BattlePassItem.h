#pragma once
#include "progress/items/ItemSubclassBase.h"

namespace Quillory {

// Premium battle-pass access, addable only while a season has started by the server's clock.
class BattlePassItem : public ItemSubclassBase {
public:
    using ItemSubclassBase::ItemSubclassBase;
    bool CanAdd() const override;
};

}  // namespace Quillory
