/*
 * Registers the step with the started flag shared by the indication steps and adds its own
 * reference to the clip player.
 */
#include "ui/indication/IndicationStepAnimation.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void IndicationStepAnimation::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAbstract::BindFields(registry.Register<IndicationStepAnimation>("IndicationStepAnimation"))
        .Reference("animation", &IndicationStepAnimation::animation);
}

}  // namespace Quillory::UI
