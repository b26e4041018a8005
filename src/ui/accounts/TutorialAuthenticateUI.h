#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The tutorial's sign-in prompt: sign in now (Android only) or later; either closes it.
class TutorialAuthenticateUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void U_Authnticate();
    void U_Later();
};

}  // namespace Quillory::UI
