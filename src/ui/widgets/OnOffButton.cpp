/*
 * Holds a boolean and shows one of two widgets for it. The starting value is taken on first use,
 * whichever method comes first.
 */
#include "ui/widgets/OnOffButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::UI {

void OnOffButton::EnsureInitialised() {
    if (initialised_) return;
    initialised_ = true;
    value_ = startingValue;
}

bool OnOffButton::Value() {
    EnsureInitialised();
    return value_;
}

void OnOffButton::SetValue(bool value) {
    // Marks the value as set, so a write before Awake survives; otherwise Refresh would replace it
    // with startingValue.
    initialised_ = true;
    value_ = value;
    Refresh();
}

void OnOffButton::Click() {
    EnsureInitialised();
    value_ = !value_;
    Refresh();
    // Raised last, so handlers find the value and both widgets already in the new state.
    changed_.Raise(value_);
}

void OnOffButton::Refresh() {
    EnsureInitialised();
    if (auto* on = onStateWidget.Get()) on->gameObject()->SetActive(value_);
    if (auto* off = offStateWidget.Get()) off->gameObject()->SetActive(!value_);
}

void OnOffButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<OnOffButton>("OnOffButton")
        .Reference("onStateWidget", &OnOffButton::onStateWidget)
        .Reference("offStateWidget", &OnOffButton::offStateWidget)
        .Field("startingValue", &OnOffButton::startingValue);
}

}  // namespace Quillory::UI
