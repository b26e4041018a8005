#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/WebSocketCallback.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "social/clans/ClanStateMachine.h"

namespace Engine {
class ComponentRegistry;
}
namespace Sources::Scripts::Infrastructure {
class InfoBubble;
}

namespace Quillory::Clans {

class ClanEditWindow;
class ClanSearchWindow;
class ClanCurrentWindow;
class NoClanWindow;

// The lobby's clan screen: one view per state, switched by its state machine; keeps the player's
// clan fresh through the server's pushes while it exists and shows the clan screens' short texts.
class ClansMainWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    struct Statics {
        Engine::Ref<ClansMainWindow> live;
        // Raised as the window is opened (true) or closed (false): it stands for the lobby's clans slide.
        Engine::Event<bool> Shown;
    };
    static constexpr const char* kTemplate = "UI/Clan_UI";
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<ClanEditWindow> editWindow;
    Engine::Ref<ClanSearchWindow> searchWindow;
    Engine::Ref<ClanCurrentWindow> clanWindow;
    Engine::Ref<NoClanWindow> noClanWindow;
    // The clan chat's view, which lives with the chat above this library.
    Engine::Ref<ClanStateMachine::StateView> chatWindow;
    // The form's logo and country choosers.
    Engine::Ref<ClanStateMachine::StateView> logoWindow;
    Engine::Ref<ClanStateMachine::StateView> countryWindow;
    Engine::Ref<Sources::Scripts::Infrastructure::InfoBubble> infoBubble;

    static ClansMainWindow* Instance();
    static Engine::Event<bool>& Shown() { return S().Shown; }
    static void Open();
    static bool IsOpen();
    static void CloseClick();
    static void ShowInfo(const std::string& key);
    static void ShowInfoFormat(const std::string& key, const std::string& argument);
    // Shows a text in the live window's bubble, when a window exists.
    static void ShowBubble(const std::string& text);
    static void ShowClan(const std::shared_ptr<Clan>& clan);
    static void ShowHome();
    static void GoToState(ClanWindowState state, const std::shared_ptr<Clan>& clan, bool clearBack);
    static void GoBack();
    static void OpenRoleChange(const std::shared_ptr<const ClanMember>& member);

    ClanWindowState State() const { return machine_ ? machine_->CurrentState() : ClanWindowState::None; }
    // The shown state and what its view shows, for the walk's report.
    std::string Describe() const;
    // The last text of the information bubble.
    const std::string& LastInfo() const { return lastInfo_; }

    bool InvokeClick(std::string_view method) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static Statics& S();
    void OnClanSet();
    void OnClanLeft();
    void ShowText(const std::string& text);

    std::unique_ptr<ClanStateMachine> machine_;
    Engine::Connection clanChanged_;
    Engine::Connection clanUpdated_;
    Engine::Connection authorized_;
    WebSocketCallback fullClan_;
    WebSocketCallback requestsDelta_;
    WebSocketCallback stateChanged_;
    std::string lastInfo_;
};

}  // namespace Quillory::Clans
