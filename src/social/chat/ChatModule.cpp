#include "social/chat/ChatModule.h"

#include "platform/engine/Services.h"
#include "social/chat/ClanChatController.h"
#include "social/chat/ChatSystemController.h"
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
    void ParseMessages(const Engine::Json& section) override { Chat::ClanChatMessages::Instance().Parse(section); }
    void RemoveJoinRequestsFor(const std::string& playerId) override {
        Chat::ClanLocalStore::Instance().RemoveJoinRequestsFor(playerId);
    }
};

// The store as the clans controller and requests reach it.
class ClanChatStore : public Clans::IClanChatStore {
public:
    void Load() override { Chat::ClanLocalStore::Instance().Load(); }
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
    std::shared_ptr<const Clans::Clan> CurrentClan() const override { return Clans::ClansController::CurrentClan(); }
};

}  // namespace

void ChatModule::Wire(Engine::World& world) {
    Clans::ClanChatLink::Set(std::make_unique<ClanChat>());
    Engine::Services::Of(world).Bind<Clans::IClanChatStore>(std::make_shared<ClanChatStore>());
    Chat::ClanLocalStore::SetCurrentClan(std::make_unique<ControllerClan>());
    // The chat rooms' handlers live for the whole run; they are registered once.
    Chat::ChatSystemController::RegisterCallbacks();
}

}  // namespace Quillory
