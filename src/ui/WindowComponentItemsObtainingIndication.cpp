/*
 * Registers a window component that carries a list of transform references.
 */
#include "ui/WindowComponentItemsObtainingIndication.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"
#include "ui/WindowBase.h"

namespace Quillory::UI {

void WindowComponentItemsObtainingIndication::Register(Engine::ComponentRegistry& registry) {
    // BindFields adds the inherited window reference and returns the builder of the derived type,
    // so its own list can be chained on.
    WindowComponent::BindFields(
        registry.Register<WindowComponentItemsObtainingIndication>("WindowComponentItemsObtainingIndication"))
        .Setter("indicationPoints", RefList(&WindowComponentItemsObtainingIndication::indicationPoints));
}

}  // namespace Quillory::UI
