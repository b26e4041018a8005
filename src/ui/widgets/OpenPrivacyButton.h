#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/ui/TouchReceiver.h"

namespace Quillory::UI {

// Opens the privacy-policy page in the system browser.
class OpenPrivacyButton : public Engine::Behaviour, public Gui::TouchReceiver {
public:
    void OnClick() override;
};

}  // namespace Quillory::UI
