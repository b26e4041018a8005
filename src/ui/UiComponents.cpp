/*
 * Registers two component types, the loading screen and the label localiser, with the given
 * registry.
 */
#include "ui/UiComponents.h"

#include "ui/LoadingUi.h"
#include "ui/UILocalize.h"

namespace Quillory::UI {

void UiComponents::Register(Engine::ComponentRegistry& registry) {
    LoadingUi::Register(registry);
    UILocalize::Register(registry);
}

}  // namespace Quillory::UI
