/*
 * Fills the card for a currency reward and queues its counter steps. Show puts the reward size on
 * the card and sets the text counter to run from the amount held before the reward to the amount
 * held now.
 */
#include "economy/chests/ChestCurrencyRewardElementUI.h"

#include "platform/engine/ComponentRegistry.h"
#include "progress/inventory/InventoryManager.h"

namespace Quillory {

void ChestCurrencyRewardElementUI::Show(const ItemParamsPtr& item) {
    UI::IndicationStepGroup* group = rewardGroup.Get();
    // Emptying the group first keeps the steps of an earlier Show from playing again.
    ClearGroup(group);
    const auto defined = Defined(item);
    const std::string icon = defined ? defined->Icon() : std::string();
    SetTexture(currencyTexture, icon);
    SetTexture(currencyMiniRewardTexture, icon);
    const int32_t amount = item ? item->Count() : 0;
    SetText(currencyCountLabel, "X" + std::to_string(amount));
    SetText(itemNameLabel, defined ? defined->LocalizedName() : std::string());
    // The reward is already applied: count from what was owned before it.
    const int32_t owned = item ? InventoryManager::Instance().GetCount(*ItemParams::Create(item->Id())) : 0;
    // A reward of 50 with 170 now owned counts from 120 to 170; a null item counts from 0 to 0.
    if (auto* counter = indicationTextCurrency.Get()) counter->Setup(owned - amount, owned, std::string());
    if (group) {
        if (auto* c = indicationCounter.Get()) group->AddStep(c);
        if (auto* c = indicationTextCurrency.Get()) group->AddStep(c);
    }
    PlayAppearance(false);
}

// rewardGroup is not listed here, as it belongs to the base class.
void ChestCurrencyRewardElementUI::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<ChestCurrencyRewardElementUI>("ChestCurrencyRewardElementUI"))
        .Reference("currencyTexture", &ChestCurrencyRewardElementUI::currencyTexture)
        .Reference("currencyCountLabel", &ChestCurrencyRewardElementUI::currencyCountLabel)
        .Reference("currencyMiniRewardTexture", &ChestCurrencyRewardElementUI::currencyMiniRewardTexture)
        .Reference("itemNameLabel", &ChestCurrencyRewardElementUI::itemNameLabel)
        .Reference("indicationTextCurrency", &ChestCurrencyRewardElementUI::indicationTextCurrency)
        .Reference("indicationCounter", &ChestCurrencyRewardElementUI::indicationCounter);
}

}  // namespace Quillory
