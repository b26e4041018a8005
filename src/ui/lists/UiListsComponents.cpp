/*
 * Registers the scroll bar and its thumb by passing the registry to each class's own Register.
 */
#include "ui/lists/UiListsComponents.h"

#include "ui/lists/DynamicWrapScrollBar.h"
#include "ui/lists/DynamicWrapThumb.h"

namespace Quillory::UI {

void UiListsComponents::Register(Engine::ComponentRegistry& registry) {
    DynamicWrapScrollBar::Register(registry);
    DynamicWrapThumb::Register(registry);
}

}  // namespace Quillory::UI
