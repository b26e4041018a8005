#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// One platform's item of the accounts window: which binding state it shows, whether its buttons
// are enabled and the platform name on its labels, as the window would show them.
class AccountsMenuItem : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    enum class State : int32_t {
        NotLoggedNoIdBinding = 0,
        LoggedIdCorrectlyBinded = 1,
        LoggedIdMisbinded = 2,
        LoggedInNotBinded = 3,
    };

    static constexpr const char* kWarningPath = "UI/AccountsInLobby/AccountProgressWarning";
    static constexpr const char* kInfoPath = "UI/AccountsInLobby/AccountProgressInfo";
    static constexpr const char* kAlreadyBindedPath = "UI/AccountsInLobby/AccountProgressAlreadyBindedMessage";
    static constexpr const char* kStartNewGamePath = "UI/AccountsInLobby/StartNewGame";

    static State ChooseState(bool signedIn, const std::optional<std::string>& socialId, const std::string& playerSocialId,
                             const std::string& rememberedSocialId);
    // The binding buttons are blocked while the bound social id is unknown or offline.
    static bool BindingBlocked(const std::optional<std::string>& socialId, bool offline) {
        return !socialId || offline;
    }
    // The platform's local user name while signed in, else empty.
    static std::string SocialName();
    // The accounts item's platform sign-in: forced on Android (normal on Amazon), the warning elsewhere.
    static void Authenticate();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Refresh();
    void UpdateBindingButtons();

    void U_UpdateBindingClick();
    void U_Authenticate() { Authenticate(); }
    void U_InfoClick();
    void U_AlreadyBindedClick();
    bool InvokeClick(std::string_view method) override;

    // The item's objects, one per state, and its buttons and labels (all optional).
    Engine::Ref<Engine::GameObject> _notLoggedNoIdBinding;
    Engine::Ref<Engine::GameObject> _loggedIdCorrectlyBinded;
    Engine::Ref<Engine::GameObject> _loggedIdMisbinded;
    Engine::Ref<Engine::GameObject> _loggedInNotBinded;
    std::vector<Engine::Ref<Gui::Button>> _notSignedInButtons;
    std::vector<Engine::Ref<Gui::Button>> _buttonsWithHandlerUpdateBindingClick;
    std::vector<Engine::Ref<Gui::Label>> _socialNameLabels;

    // What the item shows.
    State state = State::NotLoggedNoIdBinding;
    bool notSignedInButtonsEnabled = true;
    bool bindingButtonsEnabled = true;
    std::string socialNameLabel;
    int32_t startNewGameOpened = 0;

private:
    void OnAuthenticated();
    Engine::Routine AfterAuthenticated();
    Engine::Event<>::Token authenticatedToken_ = 0;
};

}  // namespace Quillory::UI
