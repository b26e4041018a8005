#pragma once
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::Clans {

// What the clan parsers hand to the clan chat, which sits above them.
class IClanChat {
public:
    virtual ~IClanChat() = default;
    // A "clan_messages" section, or a join-request notice built like one.
    virtual void ParseMessages(const Engine::Json& section) = 0;
    virtual void RemoveJoinRequestsFor(const std::string& playerId) = 0;
};

}  // namespace Quillory::Clans
