/*
 * Registers the step with the shared started flag, the object it switches and the active state it
 * should end in.
 */
#include "ui/indication/IndicationStepEnable.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void IndicationStepEnable::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAbstract::BindFields(registry.Register<IndicationStepEnable>("IndicationStepEnable"))
        .Reference("go", &IndicationStepEnable::go)
        .Field("setToEnabled", &IndicationStepEnable::setToEnabled);
}

}  // namespace Quillory::UI
