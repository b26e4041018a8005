/*
 * Applies a language choice: hides the window, sets the language and has the listed buttons redraw
 * their marks. Buttons reach the window through the instance in the current world's statics, set
 * in Awake.
 */
#include "ui/widgets/LanguageSelectionWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "ui/RefList.h"
#include "ui/widgets/LanguageButton.h"

namespace Quillory::UI {

LanguageSelectionWindow* LanguageSelectionWindow::Instance() {
    return Engine::World::Current().Statics<LanguageSelectionWindow>().instance.Get();
}

void LanguageSelectionWindow::Awake() { Engine::World::Current().Statics<LanguageSelectionWindow>().instance = this; }

void LanguageSelectionWindow::OnDestroy() {
    auto& s = Engine::World::Current().Statics<LanguageSelectionWindow>();
    // Leaves the slot alone if another window has since taken it.
    if (s.instance.Get() == this) s.instance = nullptr;
}

void LanguageSelectionWindow::SelectLanguage(const std::string& language) {
    U_Close();
    Localisation::Localization::SetLanguage(language);
    // Must follow SetLanguage: each button compares itself with the current language, so an
    // earlier refresh would mark the previous one. Empty references are skipped.
    for (auto& button : _buttons) {
        if (auto* b = button.Get()) b->Refresh();
    }
}

void LanguageSelectionWindow::U_Close() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void LanguageSelectionWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LanguageSelectionWindow>("LanguageSelectionWindow")
        .Setter("_buttons",
                RefList<LanguageSelectionWindow, LanguageButton>(&LanguageSelectionWindow::_buttons));
}

}  // namespace Quillory::UI
