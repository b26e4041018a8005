/*
 * Enters ItemView in the given registry through its own Register.
 */
#include "ui/items/UiItemsModule.h"

#include "ui/items/ItemView.h"

namespace Quillory {

void UiItemsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    ItemView::Register(registry);
}

}  // namespace Quillory
