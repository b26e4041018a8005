/*
 * Lays out the items of an opened chest in two grids and queues their reveal in one step group.
 * Show empties the group and hides the pooled elements, then goes through the items, filling an
 * element and adding its step for each usable one. The group starts only once the button's step is
 * in and both grids are laid out. The pool in elements_ outlives a call, so later calls reuse
 * elements instead of building them again.
 */
#include "economy/rewards/TotalRewardsUI.h"

#include "economy/rewardviews/ChestSmallRewardElementUI.h"
#include "net/SocketDataUtils.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "progress/items/InventoryItem.h"
#include "ui/items/ItemView.h"

namespace Quillory {

namespace {
constexpr int32_t kGems = 2001;
constexpr int32_t kTokenDoublers = 5001;
}  // namespace

void TotalRewardsUI::Show(const std::vector<std::shared_ptr<InventoryItem>>& items) {
    auto* group = indicationGroup.Get();
    if (group) {
        group->indicationSteps.clear();
        group->ResetState();
    }
    // The group is empty here and takes this label only when a bonus item turns up, so the label
    // is reset on its own.
    if (auto* bonus = bonusLabelIndication.Get()) bonus->ResetState();
    if (group && rewardsLabelIndication.Get()) group->AddStep(rewardsLabelIndication.Get());
    // A shorter list than last time leaves spare elements: after five items and then three, the
    // last two stay hidden.
    for (auto& e : elements_) {
        if (auto* go = e.Get()) go->SetActive(false);
    }
    bool bonusShown = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!item) continue;
        const bool bonus = item->Id() == kGems || item->Id() == kTokenDoublers;
        // The label's step goes in just before the first bonus item: cards, gems, doublers give
        // rewards label, cards, bonus label, gems, doublers, button.
        if (bonus && !bonusShown) {
            bonusShown = true;
            if (group && bonusLabelIndication.Get()) group->AddStep(bonusLabelIndication.Get());
        }
        Gui::Grid* grid = bonus ? bonusRewardsGrid.Get() : smallRewardsGrid.Get();
        Engine::Transform* under = grid ? grid->transform() : transform();
        Engine::GameObject* element = i < elements_.size() ? elements_[i].Get() : nullptr;
        if (element) {
            element->SetActive(true);
            // The slot may have held an item of the other grid last time, so its parent is set
            // anew.
            element->transform()->SetParent(under, false);
        } else {
            element = SocketDataUtils::InstantiateTemplate(rewardElementUI, under);
            if (!element) continue;  // logged by the template reader
            if (i < elements_.size()) {
                elements_[i] = element;
            } else {
                elements_.emplace_back(element);
            }
        }
        // The chest screen's row sets itself up and names its reveal step; other elements are item views.
        UI::IndicationStepAbstract* step = nullptr;
        if (auto* row = element->GetComponent<ChestSmallRewardElementUI>()) {
            step = row->Setup(item->Params());
        } else {
            if (auto* view = element->GetComponent<ItemView>()) view->SetItem(item);
            step = element->GetComponent<UI::IndicationStepAbstract>();
        }
        if (step && group) group->AddStep(step);
    }
    if (group && buttonIndication.Get()) group->AddStep(buttonIndication.Get());
    if (auto* g = smallRewardsGrid.Get()) g->Reposition();
    if (auto* g = bonusRewardsGrid.Get()) g->Reposition();
    if (group) group->Play();
}

void TotalRewardsUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TotalRewardsUI>("TotalRewardsUI")
        .Reference("smallRewardsGrid", &TotalRewardsUI::smallRewardsGrid)
        .Reference("bonusRewardsGrid", &TotalRewardsUI::bonusRewardsGrid)
        .Field("rewardElementUI", &TotalRewardsUI::rewardElementUI)
        .Reference("indicationGroup", &TotalRewardsUI::indicationGroup)
        .Reference("rewardsLabelIndication", &TotalRewardsUI::rewardsLabelIndication)
        .Reference("bonusLabelIndication", &TotalRewardsUI::bonusLabelIndication)
        .Reference("buttonIndication", &TotalRewardsUI::buttonIndication);
}

}  // namespace Quillory
