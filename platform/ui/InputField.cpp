/*
 * Edits a line of text from the world's input while the field is selected. Update passes the typed
 * characters to Type, which builds the new text and stores it through SetValue, where the length
 * limit, the label and the change event are handled. Submission comes from a line break, or from
 * Unselect if submitOnUnselect is set.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Input.h"


namespace Gui {

namespace {
// The first `limit` code points of a UTF-8 text (never cut inside a character).
std::string FirstCodePoints(const std::string& text, size_t limit) {
    size_t points = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a character and are not counted: "aéb" with limit 2
        // keeps three bytes.
        if ((byte & 0xC0) != 0x80) {
            if (points == limit) return text.substr(0, i);
            ++points;
        }
    }
    return text;
}
}  // namespace

void InputField::SetValue(const std::string& text, bool notify) {
    std::string cut = text;
    if (characterLimit > 0) cut = FirstCodePoints(text, static_cast<size_t>(characterLimit));
    const bool changed = cut != value_;
    value_ = std::move(cut);
    // The label is refreshed even when the value stays the same.
    if (Label* l = label.Get()) l->SetText(value_);
    if (changed && notify) onChange.Raise(value_);
}

void InputField::Select() {
    if (!isActiveAndEnabled()) return;
    selected_ = true;
}

void InputField::Unselect() {
    if (!selected_) return;
    // Cleared first, so a submit listener that calls Unselect does not submit twice.
    selected_ = false;
    if (submitOnUnselect) Submit();
}

void InputField::Submit() { onSubmit.Raise(value_); }

void InputField::Type(const std::string& typed) {
    if (!selected_ || typed.empty()) return;
    std::string text = value_;
    bool ended = false;
    for (size_t i = 0; i < typed.size() && !ended; ++i) {
        const auto byte = static_cast<unsigned char>(typed[i]);
        if (byte == '\b') {
            // Back over the continuation bytes to the start of the last character.
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
            if (!text.empty()) text.pop_back();
        } else if (byte == '\n' || byte == '\r') {
            // Anything typed after the line break is dropped.
            ended = true;
        } else if (byte >= 0x20 && byte != 0x7F) {
            text += typed[i];
        }
    }
    // Stored before submitting, so onSubmit carries the final, limited text.
    SetValue(text);
    if (ended) {
        selected_ = false;
        Submit();
    }
}

void InputField::Update() {
    if (selected_) Type(Input::Of(*world()).inputString());
}

}  // namespace Gui
