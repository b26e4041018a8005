/*
 * Fills the card for a newly gained cat with its picture and name, then starts the appearance with
 * true, where the currency and cat-card elements pass false. An item without a definition gives an
 * empty picture name and label.
 */
#include "economy/chests/ChestNewCatRewardElementUI.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void ChestNewCatRewardElementUI::Show(const ItemParamsPtr& item) {
    UI::IndicationStepGroup* group = rewardGroup.Get();
    ClearGroup(group);
    const auto defined = Defined(item);
    SetTexture(rewardTexture, defined ? defined->Icon() : std::string());
    SetText(itemNameLabel, defined ? defined->LocalizedName() : std::string());
    if (group) {
        if (auto* info = indicationInfoTweener.Get()) group->AddStep(info);
    }
    PlayAppearance(true);
}

void ChestNewCatRewardElementUI::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<ChestNewCatRewardElementUI>("ChestNewCatRewardElementUI"))
        .Reference("itemNameLabel", &ChestNewCatRewardElementUI::itemNameLabel)
        .Reference("rewardTexture", &ChestNewCatRewardElementUI::rewardTexture)
        .Reference("indicationInfoTweener", &ChestNewCatRewardElementUI::indicationInfoTweener);
}

}  // namespace Quillory
