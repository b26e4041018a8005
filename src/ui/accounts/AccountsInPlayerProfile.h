#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The player profile's accounts section, as it would show: the signed-in button with the platform
// name, the sign-in button (enabled or not), the signed-out warning and the sign-out button.
class AccountsInPlayerProfile : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kWarningPath = "UI/AccountsInLobby/AccountProgressWarning";

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    void U_Authenticate();
    void U_SignOut();
    void U_HasAuthenticate() {}

    bool signedInButtonShown = false;
    std::string signedInName;
    bool signInButtonShown = false;
    bool signInButtonEnabled = false;
    bool warningShown = false;
    bool signOutShown = false;
    int32_t repositions = 0;
};

}  // namespace Quillory::UI
