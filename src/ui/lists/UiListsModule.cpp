/*
 * Registers the scroll bar and its thumb by handing one registry to each class in turn.
 */
#include "ui/lists/UiListsModule.h"

#include "ui/lists/DynamicWrapScrollBar.h"
#include "ui/lists/DynamicWrapThumb.h"

namespace Quillory::UI {

void UiListsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    DynamicWrapScrollBar::Register(registry);
    DynamicWrapThumb::Register(registry);
}

}  // namespace Quillory::UI
