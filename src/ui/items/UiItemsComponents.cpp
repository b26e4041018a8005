/*
 * Passes the registry on to ItemView, the one class registered here.
 */
#include "ui/items/UiItemsComponents.h"

#include "ui/items/ItemView.h"

namespace Quillory {

void UiItemsComponents::Register(Engine::ComponentRegistry& registry) {
    ItemView::Register(registry);
}

}  // namespace Quillory
