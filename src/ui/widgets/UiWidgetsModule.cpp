/*
 * Hands one component registry to the Register function of the shared widget classes, one after
 * the other.
 */
#include "ui/widgets/UiWidgetsModule.h"

#include "ui/widgets/ButtonHandler.h"
#include "ui/widgets/LanguageButton.h"
#include "ui/widgets/LanguageSelectionWindow.h"
#include "ui/widgets/LoadingButton.h"
#include "ui/widgets/MyPlayerIdLabel.h"
#include "ui/widgets/OnClickDestroy.h"
#include "ui/widgets/OnOffButton.h"
#include "ui/widgets/OpenPrivacyButton.h"
#include "ui/widgets/OpenTermsButton.h"
#include "ui/widgets/ProgressBarContainer.h"
#include "ui/widgets/ProgressUi.h"
#include "ui/widgets/SettingsWindow.h"
#include "ui/widgets/TimerUi.h"

namespace Quillory::UI {

// A new widget class needs both its include above and its call here, since nothing in this
// function finds classes by itself.
void UiWidgetsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    // ButtonHandler is outside the Quillory namespace, so its own namespace has to be written out.
    Hollwyke::ButtonHandler::Register(registry);
    OnOffButton::Register(registry);
    LanguageButton::Register(registry);
    LanguageSelectionWindow::Register(registry);
    OpenPrivacyButton::Register(registry);
    OpenTermsButton::Register(registry);
    OnClickDestroy::Register(registry);
    LoadingButton::Register(registry);
    MyPlayerIdLabel::Register(registry);
    SettingsWindow::Register(registry);
    ProgressBarContainer::Register(registry);
    Quillory::ProgressUi::Register(registry);
    TimerUi::Register(registry);
}

}  // namespace Quillory::UI
