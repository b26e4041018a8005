/*
 * Passes one registry on to the Register function of each of the seven step classes.
 */
#include "ui/indication/UiIndicationComponents.h"

#include "ui/indication/IndicationStepAnimation.h"
#include "ui/indication/IndicationStepAnimator.h"
#include "ui/indication/IndicationStepEnable.h"
#include "ui/indication/IndicationStepGroup.h"
#include "ui/indication/IndicationStepProgressBar.h"
#include "ui/indication/IndicationStepTextCounter.h"
#include "ui/indication/IndicationStepTweener.h"

namespace Quillory::UI {

// The abstract base class has no entry, as it cannot be created; its started field is bound by
// each step through BindFields. A new step class needs a line here.
void UiIndicationComponents::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAnimation::Register(registry);
    IndicationStepAnimator::Register(registry);
    IndicationStepEnable::Register(registry);
    IndicationStepGroup::Register(registry);
    IndicationStepProgressBar::Register(registry);
    IndicationStepTextCounter::Register(registry);
    IndicationStepTweener::Register(registry);
}

}  // namespace Quillory::UI
