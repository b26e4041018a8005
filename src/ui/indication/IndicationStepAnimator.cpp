/*
 * Registers the step with the shared started flag, the animator reference and the two state names.
 */
#include "ui/indication/IndicationStepAnimator.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void IndicationStepAnimator::Register(Engine::ComponentRegistry& registry) {
    // BindFields returns a reference to the builder it was given, so the step's own fields follow
    // in the same statement.
    IndicationStepAbstract::BindFields(registry.Register<IndicationStepAnimator>("IndicationStepAnimator"))
        .Reference("_animator", &IndicationStepAnimator::_animator)
        .Field("state", &IndicationStepAnimator::state)
        .Field("nextState", &IndicationStepAnimator::nextState);
}

}  // namespace Quillory::UI
