#pragma once
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/indication/IndicationStepAbstract.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// One chest of the 2D chest animation set: its lid, base and shine, the step that plays it, and
// the clip event at which a card appears.
class ChestAnimatorUI : public Engine::Behaviour, public Animation::AnimationEventReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> chestTop;
    Engine::Ref<Engine::GameObject> chestBot;
    Engine::Ref<Engine::GameObject> shine;
    Engine::Ref<UI::IndicationStepAbstract> _animationStep;

    Engine::Event<> CardAppear;

    void FireCardAppear() { CardAppear.Raise(); }
    bool OnAnimationEvent(const Animation::AnimationEvent& e) override;
};

}  // namespace Quillory
