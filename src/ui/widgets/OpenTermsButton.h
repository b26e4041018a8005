#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/ui/TouchReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Opens the terms-of-service page in the system browser.
class OpenTermsButton : public Engine::Behaviour, public Gui::TouchReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void OnClick() override;
};

}  // namespace Quillory::UI
