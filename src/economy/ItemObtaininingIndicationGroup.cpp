/*
 * Binds the marker component to its name in the component registry and exposes no fields.
 */
#include "economy/ItemObtaininingIndicationGroup.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void ItemObtaininingIndicationGroup::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ItemObtaininingIndicationGroup>("ItemObtaininingIndicationGroup");
}

}  // namespace Quillory
