#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"

namespace Engine {
class ComponentRegistry;
}
namespace Quillory::UI {
class BackHandler;
}

namespace Quillory::Chat {

// The older clan chat panel, kept beside the clan chat window: a clan and a private tab, the smile
// panel, the stickers banner and an input that sends to the clan chat. Its list makes no rows.
class ClanChatController : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kPrivateChatTemplate = "NguiWindows/Clan/PrivateClanChat";
    static constexpr const char* kBackContext = "Clan Chat";

    struct Statics {
        Engine::Ref<ClanChatController> instance;
    };
    static ClanChatController* Instance();
    static void Register(Engine::ComponentRegistry& registry);
    // Empties the whole store, resets its times and its unread count, and saves it.
    static void ClearChat();

    Engine::Ref<Engine::GameObject> _chatsContainer;
    Engine::Ref<Engine::GameObject> _generalChatGo;
    Engine::Ref<Engine::GameObject> _clanChatButtonSelectedGo;
    Engine::Ref<Engine::GameObject> _clanChatButtonNotSelectedGo;
    Engine::Ref<Engine::GameObject> _clanPrivateChatButtonSelectedGo;
    Engine::Ref<Engine::GameObject> _clanPrivateChatButtonNotSelectedGo;
    Engine::Ref<Gui::Button> chatSendButton;
    Engine::Ref<Gui::Table> chatTable;
    Engine::Ref<Gui::ScrollView> chatScrollView;
    std::string serviceMessagePrefab;
    Engine::Ref<Engine::GameObject> stickersShopBanner;
    Engine::Ref<Gui::InputField> chatInput;
    std::string sendMessageSound;
    Engine::Ref<Engine::GameObject> _panelSmiles;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void U_Hide();
    void OpenGeneralChat();
    void OpenPrivateChat();
    void HandleStickersShopButton();
    void U_ToggleSmiles();
    void HandleChatInputChange();
    void HandleSendMesssage();
    void SendChatMessage(const std::string& text, const std::string& preset);
    bool InvokeClick(std::string_view method) override;

    bool SmilesOpen() const { return smilesOpen_; }
    bool ClanTabSelected() const { return clanTab_; }
    Gui::Panel* ScrollPanel() const { return panel_.Get(); }

private:
    void SelectTab(bool clan);
    void Redraw();
    void ScrollToEnd();

    Engine::Ref<Gui::Panel> panel_;
    std::shared_ptr<UI::BackHandler> back_;
    Engine::Connection clanChanged_;
    Engine::Connection inputChanged_;
    bool smilesOpen_ = false;
    bool clanTab_ = true;
    // Frames until the next list refresh after enabling: the first, then once more.
    int32_t refreshIn_ = 0;
    int32_t refreshesLeft_ = 0;
};

}  // namespace Quillory::Chat
