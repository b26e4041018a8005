/*
 * Looks up the key's text and puts it on the label beside this component, on Start and after a
 * language change.
 */
#include "ui/UILocalize.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Label.h"

namespace Quillory::UI {

void UILocalize::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UILocalize>("UILocalize").Field("key", &UILocalize::key);
}

void UILocalize::Refresh() {
    if (auto* label = gameObject()->GetComponent<Gui::Label>()) label->SetText(Localisation::Localization::Get(key));
}

void UILocalize::Start() {
    // The handler answers only later changes, so the current language is applied here.
    Refresh();
    Keep(Localisation::Localization::AddLanguageChangedHandler([this] { Refresh(); }));
}

}  // namespace Quillory::UI
