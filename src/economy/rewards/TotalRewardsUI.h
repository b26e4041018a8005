#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Grid.h"
#include "progress/catalog/ItemParams.h"
#include "ui/indication/IndicationStepAbstract.h"
#include "ui/indication/IndicationStepGroup.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory {

class InventoryItem;

// The items of an opened chest in two grids (gems and token doublers apart as the bonus), revealed
// one after another. Each element is made from the element template once and reused.
class TotalRewardsUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Grid> smallRewardsGrid;
    Engine::Ref<Gui::Grid> bonusRewardsGrid;
    std::string rewardElementUI;  // template path: an item view and its reveal step
    Engine::Ref<UI::IndicationStepGroup> indicationGroup;
    Engine::Ref<UI::IndicationStepAbstract> rewardsLabelIndication;
    Engine::Ref<UI::IndicationStepAbstract> bonusLabelIndication;
    Engine::Ref<UI::IndicationStepAbstract> buttonIndication;

    void Show(const std::vector<std::shared_ptr<InventoryItem>>& items);
    const std::vector<Engine::Ref<Engine::GameObject>>& Elements() const { return elements_; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> elements_;
};

}  // namespace Quillory
