/*
 * RegisterTypes hands one registry to the seven step classes. The Register bodies of four of them
 * follow below and share one pattern: create the builder under the class name, let BindFields add
 * the inherited started flag, then chain the step's own members.
 */
#include "ui/indication/UiIndicationModule.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/indication/IndicationStepAnimation.h"
#include "ui/indication/IndicationStepAnimator.h"
#include "ui/indication/IndicationStepEnable.h"
#include "ui/indication/IndicationStepGroup.h"
#include "ui/indication/IndicationStepProgressBar.h"
#include "ui/indication/IndicationStepTextCounter.h"
#include "ui/indication/IndicationStepTweener.h"

namespace Quillory::UI {

// A group refers to its steps through their abstract base, so each concrete class that a group may
// hold needs its line here.
void UiIndicationModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    IndicationStepAnimation::Register(registry);
    IndicationStepAnimator::Register(registry);
    IndicationStepEnable::Register(registry);
    IndicationStepGroup::Register(registry);
    IndicationStepProgressBar::Register(registry);
    IndicationStepTextCounter::Register(registry);
    IndicationStepTweener::Register(registry);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

// The builder passes through BindFields first, which takes it as a temporary and returns it for
// the chain.
void IndicationStepAnimation::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAbstract::BindFields(registry.Register<IndicationStepAnimation>("IndicationStepAnimation"))
        .Reference("animation", &IndicationStepAnimation::animation);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

// The names of the two states are plain strings; the animator that knows them is bound as a
// reference.
void IndicationStepAnimator::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAbstract::BindFields(registry.Register<IndicationStepAnimator>("IndicationStepAnimator"))
        .Reference("_animator", &IndicationStepAnimator::_animator)
        .Field("state", &IndicationStepAnimator::state)
        .Field("nextState", &IndicationStepAnimator::nextState);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

// The object to switch is a reference, the goal state a plain flag.
void IndicationStepEnable::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAbstract::BindFields(registry.Register<IndicationStepEnable>("IndicationStepEnable"))
        .Reference("go", &IndicationStepEnable::go)
        .Field("setToEnabled", &IndicationStepEnable::setToEnabled);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

// The tween's own settings are not bound here, only the link to it.
void IndicationStepTweener::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAbstract::BindFields(registry.Register<IndicationStepTweener>("IndicationStepTweener"))
        .Reference("tweener", &IndicationStepTweener::tweener);
}

}  // namespace Quillory::UI
