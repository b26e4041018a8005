#include "ui/widgets/OpenPrivacyButton.h"

#include "ui/widgets/LegalPages.h"

namespace Quillory::UI {

void OpenPrivacyButton::OnClick() { LegalPages::OpenPrivacyPolicy(); }

}  // namespace Quillory::UI
