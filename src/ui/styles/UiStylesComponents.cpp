/*
 * Registers the colour, texture and view classes of the styling system by passing one registry to
 * each in turn.
 */
#include "ui/styles/UiStylesComponents.h"

#include "ui/styles/UIStyleColor.h"
#include "ui/styles/UIStyleTexture.h"
#include "ui/styles/UIStyleView.h"

namespace UIStyleSystem {

void UiStylesComponents::Register(Engine::ComponentRegistry& registry) {
    UIStyleColor::Register(registry);
    UIStyleTexture::Register(registry);
    UIStyleView::Register(registry);
}

}  // namespace UIStyleSystem
