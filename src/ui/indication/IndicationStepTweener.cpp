/*
 * Registers the step with the shared started flag and the reference to the tween it plays.
 */
#include "ui/indication/IndicationStepTweener.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void IndicationStepTweener::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAbstract::BindFields(registry.Register<IndicationStepTweener>("IndicationStepTweener"))
        .Reference("tweener", &IndicationStepTweener::tweener);
}

}  // namespace Quillory::UI
