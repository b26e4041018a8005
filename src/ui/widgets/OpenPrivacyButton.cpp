/*
 * Turns a click into a call to LegalPages, which holds the page address and opens the browser.
 */
#include "ui/widgets/OpenPrivacyButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/widgets/LegalPages.h"

namespace Quillory::UI {

void OpenPrivacyButton::OnClick() { LegalPages::OpenPrivacyPolicy(); }

void OpenPrivacyButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<OpenPrivacyButton>("OpenPrivacyButton");
}

}  // namespace Quillory::UI
