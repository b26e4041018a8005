/*
 * Registers the point by class name and exposes itemIndex, so that a template can set it.
 */
#include "economy/ItemObtainingIndicationPoint.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void ItemObtainingIndicationPoint::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ItemObtainingIndicationPoint>("ItemObtainingIndicationPoint")
        .Field("itemIndex", &ItemObtainingIndicationPoint::itemIndex);
}

}  // namespace Quillory
