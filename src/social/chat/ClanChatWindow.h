#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "social/chat/ClanChatMessage.h"
#include "social/chat/ClanChatWrapGrid.h"
#include "social/clans/ClanStateMachine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Chat {

// The clans window's chat view: the clan's messages, its service lines and the player's unsent
// messages, newest first; typing and sending; a leader's or admin's answer to join requests.
class ClanChatWindow : public Clans::ClanStateMachine::StateView, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<ClanChatWrapGrid> chatWrapGrid;
    Engine::Ref<Gui::InputField> chatInput;
    Engine::Ref<Gui::Panel> panel;

    Clans::ClanWindowState State() const override { return Clans::ClanWindowState::Chat; }
    void Enter(const std::shared_ptr<Clans::Clan>& clan) override;
    void Exit() override;

    // Whether the clans window shows the player's clan page: what arrives then counts as read.
    static bool IsVisible();

    void Redraw();
    void U_SendBtnClicked();
    void U_Back();
    const std::vector<std::shared_ptr<ClanChatMessage>>& Displayed() const { return displayed_; }
    std::string Describe() const override;

    bool InvokeClick(std::string_view method) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayersUpdated(const std::vector<std::string>& ids);

    std::vector<std::shared_ptr<ClanChatMessage>> displayed_;
    std::vector<Engine::Connection> connections_;
};

}  // namespace Quillory::Chat
