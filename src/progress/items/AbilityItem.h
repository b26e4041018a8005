/*
 * Builds an ability's icon names from suffixes: "_2" for the normal look, "_2_charged" for the
 * charged one.
 */
#pragma once
#include "progress/items/ItemSubclassBase.h"

namespace Quillory {

class AbilityItem : public ItemSubclassBase {
public:
    using ItemSubclassBase::ItemSubclassBase;
    std::string Icon() const override { return IconWithSuffix("_2"); }
    std::string GetChargedTexture() const { return IconWithSuffix("_2_charged"); }
};

}  // namespace Quillory
