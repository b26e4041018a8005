/*
 * Sends one text to a group of labels, taken from the localisation key or the stored text when the
 * object is enabled.
 */
#include "ui/UIGroupLabel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "ui/RefList.h"

namespace Quillory::UI {

void UIGroupLabel::SetText(const std::string& text) {
    _text = text;
    // Must come before the emptiness test: a group whose labels have all gone collects new ones,
    // and the loop below can dereference each reference unchecked.
    std::erase_if(_labels, [](const auto& r) { return !r; });
    if (_labels.empty()) {
        for (Gui::Label* l : GetComponentsInChildren<Gui::Label>(true)) _labels.emplace_back(l);
    }
    for (auto& r : _labels) r->SetText(_text);
}

void UIGroupLabel::OnEnable() {
    if (!_key.empty()) {
        SetText(Localisation::Localization::Get(_key));
    } else if (!_text.empty()) {
        SetText(_text);
    }
}

void UIGroupLabel::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UIGroupLabel>("UIGroupLabel")
        .Setter("_labels", RefList(&UIGroupLabel::_labels))
        .Field("_text", &UIGroupLabel::_text)
        .Field("_key", &UIGroupLabel::_key);
}

}  // namespace Quillory::UI
