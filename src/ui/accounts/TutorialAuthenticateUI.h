#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The tutorial's sign-in prompt: sign in now (Android only) or later; either closes it.
class TutorialAuthenticateUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kTemplate = "UI/TutorialAuthenticateUI";
    static void Register(Engine::ComponentRegistry& registry);

    void U_Authnticate();
    void U_Later();
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory::UI
