#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class ItemView;

// The reward card area of the chest opening screen: one card at a time and the count of those
// still to come. Cards show at once (no reveal animation is played).
class ChestRewardElementUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> itemsRemainingLabel;
    Engine::Ref<Engine::GameObject> itemsRemainingContainer;
    Engine::Ref<Engine::GameObject> rewardContainer;
    Engine::Ref<ItemView> rewardView;
    Engine::Ref<Engine::GameObject> unknownRewardObject;

    void StartCard(const ItemParamsPtr& item, int32_t remaining);
    // Jumps the current card to its end.
    void Skip();
    bool IsAnimating() const { return animating_; }
    const ItemParamsPtr& CurrentItem() const { return current_; }
    int32_t Remaining() const { return remaining_; }

private:
    void Finish();

    bool animating_ = false;
    ItemParamsPtr current_;
    int32_t remaining_ = 0;
};

}  // namespace Quillory
