/*
 * Forwards chat sections and join-request removals to the chat held in the current world's
 * statics, and builds the JSON of a join-request notice without needing a chat.
 */
#include "social/clans/ClanChatLink.h"

#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Quillory::Clans {

ClanChatLink::Statics& ClanChatLink::S() { return Engine::World::Current().Statics<ClanChatLink>(); }

// Takes ownership and destroys a chat set earlier; null leaves the world without one.
void ClanChatLink::Set(std::unique_ptr<IClanChat> chat) { S().chat = std::move(chat); }

void ClanChatLink::ParseMessages(const Engine::Json& section) {
    if (auto& chat = S().chat) chat->ParseMessages(section);
}

void ClanChatLink::RemoveJoinRequestsFor(const std::string& playerId) {
    if (auto& chat = S().chat) chat->RemoveJoinRequestsFor(playerId);
}

Engine::Json ClanChatLink::JoinRequestNotice(const std::string& id, const std::string& name, const std::string& message,
                                             double time) {
    Engine::Json body{{"target_id", id}, {"target_name", name}, {"text", message}, {"action", 99}};
    Engine::Json entry = Engine::Json::object();
    // The time is the entry's key, not a field of the body, so it has to be turned into text.
    entry[Engine::ToInvariant(time)] = std::move(body);
    return Engine::Json{{"service_messages", Engine::Json::array({std::move(entry)})}};
}

}  // namespace Quillory::Clans
