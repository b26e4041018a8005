/*
 * Passes the registry on to the colour, texture and view styles, each of which registers its own
 * type.
 */
#include "ui/styles/UiStylesModule.h"

#include "ui/styles/UIStyleColor.h"
#include "ui/styles/UIStyleTexture.h"
#include "ui/styles/UIStyleView.h"

namespace UIStyleSystem {

void UiStylesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    UIStyleColor::Register(registry);
    UIStyleTexture::Register(registry);
    UIStyleView::Register(registry);
}

}  // namespace UIStyleSystem
