#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/ui/TouchReceiver.h"

namespace Quillory::UI {

// Opens the terms-of-service page in the system browser.
class OpenTermsButton : public Engine::Behaviour, public Gui::TouchReceiver {
public:
    void OnClick() override;
};

}  // namespace Quillory::UI
