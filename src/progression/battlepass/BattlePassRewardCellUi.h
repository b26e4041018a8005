#pragma once
#include <cstdint>
#include <vector>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/TypeReward.h"

namespace Quillory {

// One reward cell of a level row, as state: what a renderer would draw of it.
class BattlePassRewardCellUi {
public:
    static constexpr float kNormalAlpha = 1.0f;
    static constexpr float kTakenAlpha = 0.5f;

    ItemParamsPtr item;  // the reward shown, none when hidden
    bool freeContainer = false;
    bool paidContainer = false;
    bool issuedContainer = false;
    bool notIssuedContainer = false;
    bool lockContainer = false;
    bool glow = false;
    bool pressable = false;
    float alpha = kNormalAlpha;
    int32_t level = 0;
    TypeReward track = TypeReward::Free;

    void ShowCell(int32_t cellLevel, const std::vector<ItemParamsPtr>& rewards, TypeReward cellTrack, bool open);
    // The cell pressed: the reward given, or none (the cell stays as it was).
    ItemParamsPtr U_GiveReward();
};

}  // namespace Quillory
