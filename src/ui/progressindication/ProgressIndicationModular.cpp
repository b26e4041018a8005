/*
 * Registers the composite indicator; its list of child indicators is filled through a setter built
 * by RefList, not a plain field.
 */
#include "ui/progressindication/ProgressIndicationModular.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"

namespace Quillory::UI {

void ProgressIndicationModular::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressIndicationModular>("ProgressIndicationModular")
        .Setter("progressIndications", RefList(&ProgressIndicationModular::progressIndications));
}

}  // namespace Quillory::UI
