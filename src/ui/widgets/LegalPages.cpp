/*
 * Opens the fixed addresses of the legal pages through the system browser service.
 */
#include "ui/widgets/LegalPages.h"

#include "platform/services/SystemBrowser.h"

namespace Quillory::UI {

void LegalPages::OpenPrivacyPolicy() { Services::SystemBrowser::Open(kPrivacyPolicy); }
void LegalPages::OpenTermsOfService() { Services::SystemBrowser::Open(kTermsOfService); }

}  // namespace Quillory::UI
