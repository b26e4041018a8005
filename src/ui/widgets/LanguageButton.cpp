/*
 * Sends its language to the selection window on a click and shows one of two marks, depending on
 * whether that language is the current one.
 */
#include "ui/widgets/LanguageButton.h"

#include <cctype>
#include <string_view>

#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"
#include "ui/widgets/LanguageSelectionWindow.h"

namespace Quillory::UI {

namespace {

// Ordinal, ignoring the case of ASCII letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, and a plain char above 127 may
        // be negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

void SetActiveIfDifferent(Engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

void LanguageButton::U_Click() {
    // With no window in the current world the language stays as it is, and only the marks are
    // brought up to date.
    if (auto* window = LanguageSelectionWindow::Instance()) window->SelectLanguage(language);
    // The window refreshes just the buttons in its own list; this covers a button outside it.
    Refresh();
}

void LanguageButton::Refresh() {
    const bool current = EqualsIgnoreCase(Localisation::Localization::Language(), language);
    SetActiveIfDifferent(selected.Get(), current);
    SetActiveIfDifferent(notSelected.Get(), !current);
}

void LanguageButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LanguageButton>("LanguageButton")
        .Field("language", &LanguageButton::language)
        .Reference("selected", &LanguageButton::selected)
        .Reference("notSelected", &LanguageButton::notSelected);
}

}  // namespace Quillory::UI
