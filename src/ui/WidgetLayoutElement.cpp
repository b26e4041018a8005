/*
 * Registers the layout element component and binds its layout reference by name, so the enable and
 * disable hooks can reach it.
 */
#include "ui/WidgetLayoutElement.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void WidgetLayoutElement::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WidgetLayoutElement>("WidgetLayoutElement")
        .Reference("widgetLayout", &WidgetLayoutElement::widgetLayout);
}

}  // namespace Quillory::UI
