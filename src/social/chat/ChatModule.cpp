/*
 * Connects the chat to the clan code and registers the chat's component classes. The clan code
 * sees only interfaces, and the small adapters here forward each call to the chat's own objects;
 * two further adapters work the other way and let the local store ask about the current clan and
 * the window's visibility. The adapters hold no state: they look their target up at the time of
 * the call, so wiring them touches none of those targets.
 */
#include "social/chat/ChatModule.h"

#include "platform/engine/Services.h"
#include "social/chat/ChatMessageWrapGrid.h"
#include "social/chat/ChatMessageWrapGridCell.h"
#include "social/chat/ChatSystemController.h"
#include "social/chat/ChatView.h"
#include "social/chat/ClanChatController.h"
#include "social/chat/ClanChatWindow.h"
#include "social/chat/ClanChatWrapGrid.h"
#include "social/chat/ClanMessageItem.h"
#include "social/chat/ClanServiceMessageElementView.h"
#include "social/chat/ClanTextMessageElementView.h"
#include "social/chat/ClanChatMessages.h"
#include "social/chat/ClanLocalStore.h"
#include "social/clans/ClanChatLink.h"
#include "social/clans/ClansController.h"
#include "social/clans/IClanChatStore.h"

namespace Quillory {

namespace {

// The clan chat as the clan parsers below it reach it.
class ClanChat : public Clans::IClanChat {
public:
    // Uses the same parser as ClanChatStore below, so a section gets the same treatment by either
    // route.
    void ParseMessages(const Engine::Json& section) override { Chat::ClanChatMessages::Instance().Parse(section); }
    void RemoveJoinRequestsFor(const std::string& playerId) override {
        Chat::ClanLocalStore::Instance().RemoveJoinRequestsFor(playerId);
    }
};

// The store as the clans controller and requests reach it.
class ClanChatStore : public Clans::IClanChatStore {
public:
    void Load() override { Chat::ClanLocalStore::Instance().Load(); }
    // Clearing goes through the chat controller, whereas loading and the join request calls go
    // straight to the local store.
    void ClearChat() override { Chat::ClanChatController::ClearChat(); }
    void ParseMessages(const Engine::Json& section) override { Chat::ClanChatMessages::Instance().Parse(section); }
    void RemoveJoinRequestsFor(const std::string& playerId) override {
        Chat::ClanLocalStore::Instance().RemoveJoinRequestsFor(playerId);
    }
    void RemoveAllJoinRequests() override { Chat::ClanLocalStore::Instance().RemoveAllJoinRequests(); }
    void DropJoinRequestsForRole(int32_t role) override { Chat::ClanLocalStore::Instance().DropJoinRequestsForRole(role); }
    double LastMessageTime() const override { return Chat::ClanLocalStore::Instance().LastMessageTime(); }
    double LastServiceMessageTime() const override { return Chat::ClanLocalStore::Instance().LastServiceMessageTime(); }
};

// The clans controller's clan, as the store reads it.
class ControllerClan : public Chat::ICurrentClan {
public:
    // Asked afresh each time, so the store follows a change of clan without being wired again.
    std::shared_ptr<const Clans::Clan> CurrentClan() const override { return Clans::ClansController::CurrentClan(); }
};

// Whether the clan chat shows, as the store reads it.
class ChatWindowVisibility : public Chat::IClanChatVisibility {
public:
    bool IsVisible() const override { return Chat::ClanChatWindow::IsVisible(); }
};

}  // namespace

// Needs only the registry and relies on nothing that Wire sets up.
void ChatModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    Chat::ChatView::Register(registry);
    Chat::ChatMessageWrapGrid::Register(registry);
    Chat::ChatMessageWrapGridCell::Register(registry);
    Chat::ClanChatWindow::Register(registry);
    Chat::ClanChatController::Register(registry);
    Chat::ClanChatWrapGrid::Register(registry);
    Chat::ClanMessageItem::Register(registry);
    Chat::ClanTextMessageElementView::Register(registry);
    Chat::ClanServiceMessageElementView::Register(registry);
}

// The world passed in should also be the current one: the store is bound to the argument, but the
// chat callbacks are kept in the statics of World::Current().
void ChatModule::Wire(Engine::World& world) {
    Clans::ClanChatLink::Set(std::make_unique<ClanChat>());
    // The interface is named explicitly so that the store is bound under it and not under the
    // adapter's class.
    Engine::Services::Of(world).Bind<Clans::IClanChatStore>(std::make_shared<ClanChatStore>());
    Chat::ClanLocalStore::SetCurrentClan(std::make_unique<ControllerClan>());
    Chat::ClanLocalStore::SetVisibility(std::make_unique<ChatWindowVisibility>());
    // The chat rooms' handlers live for the whole run; they are registered once.
    Chat::ChatSystemController::RegisterCallbacks();
}

}  // namespace Quillory
