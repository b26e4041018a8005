/*
 * Shows a localised text for a key and lets the button's click hide the window.
 */
#include "ui/windows/InfoWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"

namespace Quillory {

void InfoWindow::OnEnable() {
    // Connected on enable and disconnected on disable, so that showing the window repeatedly does
    // not pile up handlers.
    if (auto* b = button.Get()) clicked_ = b->AddClickedHandler([this](Hollwyke::ButtonHandler*) { Hide(); });
}

void InfoWindow::OnDisable() {
    clicked_.Disconnect();
}

void InfoWindow::Show(const std::string& key) {
    gameObject()->SetActive(true);
    auto text = Localisation::Localization::TryGet(key);
    if (!text) Engine::Debug::LogWarning("[InfoWindow.Show] no localised text for " + key, this);
    // A key without a text is shown itself, so the window is not left with its previous message.
    if (auto* label = _label.Get()) label->SetText(text.value_or(key));
}

void InfoWindow::Hide() { gameObject()->SetActive(false); }

void InfoWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InfoWindow>("InfoWindow")
        .Reference("_label", &InfoWindow::_label)
        .Reference("button", &InfoWindow::button);
}

}  // namespace Quillory
