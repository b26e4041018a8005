/*
 * Filters an input field's text on submit. Start hooks CheckInputField to the field and OnDestroy
 * unhooks it.
 */
#include "social/clans/BadWordsInputFieldCheck.h"

#include "platform/engine/ComponentRegistry.h"
#include "social/clans/BadWordsFilter.h"

namespace Quillory::Clans {

void BadWordsInputFieldCheck::CheckInputField() {
    Gui::InputField* input = _inputField.Get();
    if (!input) return;
    input->SetValue(BadWordsFilter::Filter(input->value()), false);
}

void BadWordsInputFieldCheck::Start() {
    Gui::InputField* input = _inputField.Get();
    if (!input) return;
    // The callback holds this component's bare pointer, so it must be removed before the component
    // goes.
    submitToken_ = input->onSubmit.Add([this](const std::string&) { CheckInputField(); }).Detach();
    // Remembers the field that was hooked, so the token goes back to it even if _inputField
    // changes later.
    subscribed_ = input;
}

void BadWordsInputFieldCheck::OnDestroy() {
    if (Gui::InputField* input = subscribed_.Get()) input->onSubmit.Remove(submitToken_);
}

void BadWordsInputFieldCheck::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BadWordsInputFieldCheck>("BadWordsInputFieldCheck")
        .Reference("_inputField", &BadWordsInputFieldCheck::_inputField);
}

}  // namespace Quillory::Clans
