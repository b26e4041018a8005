/*
 * Passes a click on to LegalPages for the terms page; the type registers no fields or references.
 */
#include "ui/widgets/OpenTermsButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/widgets/LegalPages.h"

namespace Quillory::UI {

void OpenTermsButton::OnClick() { LegalPages::OpenTermsOfService(); }

void OpenTermsButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<OpenTermsButton>("OpenTermsButton");
}

}  // namespace Quillory::UI
