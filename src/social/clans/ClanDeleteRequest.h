/*
 * Pairs delete requests with their replies by request id and announces the outcome through events
 * that all instances in a world share.
 */
#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"

namespace Quillory::Clans {

// Deletes a clan. No screen issues it; the controller listens to it.
class ClanDeleteRequest {
public:
    struct Statics {
        Engine::Event<> Deleted;
        Engine::Event<int32_t, const std::string&> Failed;
    };
    static Engine::Event<>& Deleted();
    static Engine::Event<int32_t, const std::string&>& Failed();

    ClanDeleteRequest();
    void Delete(const std::string& clanId);
    void OnReply(const Engine::Json* reply);
    bool IsPending(int32_t requestId) const { return pending_.count(requestId) > 0; }

private:
    // Ids of sent requests still waiting for a reply; OnReply removes an id before it looks for an
    // error.
    std::set<int32_t> pending_;
    WebSocketCallback handler_;
};

}  // namespace Quillory::Clans
