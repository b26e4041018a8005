/*
 * Routes a named animation event to a texture swap on the widget that Start looked up on the same
 * object.
 */
#include "visuals/rendering/ChangeTextureByAnimEvent.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/WidgetExtensions.h"
#include "visuals/rendering/TextureField.h"

namespace Quillory {

void ChangeTextureByAnimEvent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChangeTextureByAnimEvent>("ChangeTextureByAnimEvent").Setter("newTexture", [](ChangeTextureByAnimEvent& c, const Engine::Json& j) {
        c.newTexture = TextureFromJson(j);
    });
}

void ChangeTextureByAnimEvent::Start() { widget_ = GetComponent<Gui::UITexture>(); }

bool ChangeTextureByAnimEvent::OnAnimationEvent(const Animation::AnimationEvent& e) {
    // False tells the caller the event was not taken here. A matching name returns true even if
    // there is no widget to change.
    if (e.functionName != "ChangeTexture") return false;
    ChangeTexture();
    return true;
}

void ChangeTextureByAnimEvent::ChangeTexture() {
    // The widget reference is empty before Start, and stays so on an object with no such
    // component.
    if (widget_) UI::WidgetExtensions::SetTexture(widget_.Get(), newTexture);
}

}  // namespace Quillory
