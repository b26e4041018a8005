#include "social/chat/ChatModule.h"

#include "social/chat/ChatSystemController.h"
#include "social/chat/ClanChatMessages.h"
#include "social/chat/ClanLocalStore.h"
#include "social/clans/ClanChatLink.h"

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

}  // namespace

void ChatModule::Wire(Engine::World&) {
    Clans::ClanChatLink::Set(std::make_unique<ClanChat>());
    // The chat rooms' handlers live for the whole run; they are registered once.
    Chat::ChatSystemController::RegisterCallbacks();
}

}  // namespace Quillory
