#include "ui/widgets/OpenTermsButton.h"

#include "ui/widgets/LegalPages.h"

namespace Quillory::UI {

void OpenTermsButton::OnClick() { LegalPages::OpenTermsOfService(); }

}  // namespace Quillory::UI
