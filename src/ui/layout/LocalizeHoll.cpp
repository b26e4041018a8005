/*
 * Registers LocalizeHoll under its class name, with no fields or references bound.
 */
#include "ui/layout/LocalizeHoll.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void LocalizeHoll::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LocalizeHoll>("LocalizeHoll");
}

}  // namespace Quillory::UI
