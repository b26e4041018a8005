/*
 * Ties the settings toggles to the stored options and handles the window's buttons. Awake walks a
 * table of toggle and option pairs, subscribes to each toggle that is set and then shows the
 * stored value on it. The subscriptions are kept in bindings_ until OnDestroy removes them.
 */
#include "ui/widgets/SettingsWindow.h"

#include <functional>
#include <string>

#include "core/platform/VersionController.h"
#include "core/settings/Settings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/WidgetExtensions.h"
#include "ui/widgets/LanguageSelectionWindow.h"
#include "ui/widgets/LegalPages.h"
#include "ui/widgets/OnOffButton.h"

namespace Quillory::UI {

void SettingsWindow::Awake() {
    using Option = Core::Settings::BoolOption;
    // One toggle with the accessor of its option and an optional step to run after a change.
    struct Row {
        Engine::Ref<OnOffButton>& toggle;
        Option& (*option)();
        std::function<void(bool)> after;
    };
    // The audio calls take a muted flag, the opposite of the toggle: switching music on passes
    // false to SetMusicMuted.
    Row rows[] = {
        {musicToggle, &Core::Settings::MusicEnabled, [](bool on) { Audio::AudioSystem::Current().SetMusicMuted(!on); }},
        {soundToggle, &Core::Settings::SoundsEnabled, [](bool on) { Audio::AudioSystem::Current().SetSoundsMuted(!on); }},
        {ignoreInvitesToggle, &Core::Settings::IgnoreInvitesEnabled, nullptr},
        {autorunToggle, &Core::Settings::AutorunEnabled, nullptr},
        {vibrationToggle, &Core::Settings::VibrationEnabled, nullptr},
    };
    for (auto& row : rows) {
        OnOffButton* toggle = row.toggle.Get();
        if (!toggle) continue;
        // Copied for the handler to capture by value, as rows ends with Awake while the handler
        // lives on.
        auto option = row.option;
        auto after = row.after;
        // The token is stored beside its toggle, since it can only be removed from the event that
        // issued it.
        Binding b{row.toggle, toggle->AddChangedHandler([option, after](bool on) {
                      option().SetValue(on);
                      // Empty for options that need nothing beyond being stored.
                      if (after) after(on);
                  })};
        bindings_.push_back(b);
        // SetValue on a toggle raises no event, so showing the stored value neither writes it back
        // nor runs the extra step.
        toggle->SetValue(option().Value());
    }
    WidgetExtensions::SetText(versionLabel.Get(), "Ver " + Core::VersionController::CurrentVersion().ToString() + "\n" +
                                                      Core::VersionController::BuildNumber());
}

void SettingsWindow::OnEnable() {
    // The language list starts closed each time the settings are enabled, even if it was left
    // open.
    if (auto* w = languageWindow.Get()) w->U_Close();
}

void SettingsWindow::OnDestroy() {
    for (auto& b : bindings_) {
        // A toggle may be gone before this window, in which case there is nothing to unsubscribe
        // from.
        if (auto* t = b.toggle.Get()) t->RemoveChangedHandler(b.token);
    }
    bindings_.clear();
}

void SettingsWindow::U_Open() {
    if (auto* c = content.Get()) c->SetActive(true);
}

void SettingsWindow::U_Close() {
    if (auto* c = content.Get()) c->SetActive(false);
}

void SettingsWindow::ShowLanguageSelection() {
    // Choosing a language hides this window again through its own SelectLanguage.
    if (auto* w = languageWindow.Get()) w->gameObject()->SetActive(true);
}

void SettingsWindow::U_TermsClick() { LegalPages::OpenTermsOfService(); }
void SettingsWindow::U_PrivacyClick() { LegalPages::OpenPrivacyPolicy(); }

void SettingsWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SettingsWindow>("SettingsWindow")
        .Reference("content", &SettingsWindow::content)
        .Reference("languageWindow", &SettingsWindow::languageWindow)
        .Reference("musicToggle", &SettingsWindow::musicToggle)
        .Reference("soundToggle", &SettingsWindow::soundToggle)
        .Reference("ignoreInvitesToggle", &SettingsWindow::ignoreInvitesToggle)
        .Reference("autorunToggle", &SettingsWindow::autorunToggle)
        .Reference("vibrationToggle", &SettingsWindow::vibrationToggle)
        .Reference("versionLabel", &SettingsWindow::versionLabel);
}

}  // namespace Quillory::UI
