#pragma once
#include <cstdint>

#include "economy/RewardData.h"

namespace Quillory {

// A character's reward, by the character's item id.
class CatRewardData : public RewardData {
public:
    explicit CatRewardData(int32_t catId) : CatId(catId) {}
    int32_t CatId;
    bool Equals(const RewardData* other) const override {
        const auto* o = dynamic_cast<const CatRewardData*>(other);
        return o && o->CatId == CatId;
    }
};

}  // namespace Quillory
