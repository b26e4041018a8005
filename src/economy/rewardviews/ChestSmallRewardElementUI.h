#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITexture.h"
#include "progress/catalog/ItemParams.h"
#include "ui/indication/IndicationStepAbstract.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// One row of a chest's summary: the reward's picture (a currency's in its own container) and its
// count ("X 35"; a new cat reads as new). Its reveal step is played by the summary.
class ChestSmallRewardElementUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kNewCatKey = "key_0753";

    Engine::Ref<Gui::UITexture> rewardTexture;
    Engine::Ref<Gui::UITexture> currencyTexture;
    Engine::Ref<Engine::GameObject> currencyContainer;
    Engine::Ref<Engine::GameObject> rewardCount;
    Engine::Ref<Gui::Sprite> rewardCountSprite;
    Engine::Ref<Gui::Label> rewardCountLabel;
    Engine::Ref<UI::IndicationStepAbstract> indication;

    // Shows the reward and returns the row's reveal step (none when the row has none).
    UI::IndicationStepAbstract* Setup(const ItemParamsPtr& item);

    const ItemParamsPtr& Item() const { return item_; }

private:
    ItemParamsPtr item_;
};

}  // namespace Quillory
