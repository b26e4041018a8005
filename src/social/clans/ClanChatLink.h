#pragma once
#include <memory>
#include <string>

#include "platform/engine/Json.h"
#include "social/clans/IClanChat.h"

namespace Quillory::Clans {

// The clan chat of this world as the clan parsers reach it; the chat's module registers it. Until
// then the sections are dropped.
class ClanChatLink {
public:
    struct Statics {
        std::unique_ptr<IClanChat> chat;
    };
    static void Set(std::unique_ptr<IClanChat> chat);
    static void ParseMessages(const Engine::Json& section);
    static void RemoveJoinRequestsFor(const std::string& playerId);
    // {"service_messages": [{T: {"target_id", "target_name", "text", "action": 99}}]}.
    static Engine::Json JoinRequestNotice(const std::string& id, const std::string& name, const std::string& message,
                                          double time);

private:
    static Statics& S();
};

}  // namespace Quillory::Clans
