#pragma once
#include <cstdint>

#include "economy/chests/ChestAnimatorUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "ui/indication/IndicationStepAbstract.h"
#include "ui/indication/IndicationStepGroup.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// A 2D chest animation set: one of the small, big and mega chests plays for a chest item, and each
// card it lets appear plays the count step.
class ChestAnimatorController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<ChestAnimatorUI> smallChestAnimator;
    Engine::Ref<ChestAnimatorUI> bigChestAnimator;
    Engine::Ref<ChestAnimatorUI> megaChestAnimator;
    Engine::Ref<UI::IndicationStepGroup> indicationGroup;
    Engine::Ref<UI::IndicationStepAbstract> indicationCount;

    void Setup(int32_t chestId);
    void SetShine(bool on);
    ChestAnimatorUI* Current() const { return current_.Get(); }
    int32_t ChestId() const { return chestId_; }

    void OnDestroy() override;

private:
    void Unsubscribe();
    Engine::Ref<ChestAnimatorUI> current_;
    uint64_t cardToken_ = 0;
    int32_t chestId_ = 0;
};

}  // namespace Quillory
