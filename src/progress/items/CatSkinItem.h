#pragma once
#include "progress/items/ItemSubclassBase.h"

namespace Quillory {

// A skin, which needs an owned cat whose name it contains (ArcherAltSkin01 needs Archer).
class CatSkinItem : public ItemSubclassBase {
public:
    using ItemSubclassBase::ItemSubclassBase;
    bool CanAdd() const override;
};

}  // namespace Quillory
