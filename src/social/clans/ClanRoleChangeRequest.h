#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "social/clans/Clan.h"

namespace Quillory::Clans {

// The player and role of a role change.
struct RoleChangeArgs {
    std::string playerId;
    int32_t role = -1;
};

// Changes a member's role; the new role reaches the screens through the clan's own updates.
class ClanRoleChangeRequest {
public:
    struct Statics {
        Engine::Event<const RoleChangeArgs&> RoleChanged;
        Engine::Event<int32_t, const RoleChangeArgs&> Failed;
    };
    static Engine::Event<const RoleChangeArgs&>& RoleChanged();
    static Engine::Event<int32_t, const RoleChangeArgs&>& Failed();

    ClanRoleChangeRequest();
    void ChangeRole(ClanMember::Role role, const std::string& playerId, const std::shared_ptr<const Clan>& clan);
    bool IsPending(const std::string& playerId) const { return pending_.count(playerId) > 0; }
    bool AnyPending() const { return !pending_.empty(); }
    void OnReply(const Engine::Json* reply, const Engine::Json* request);

private:
    std::set<std::string> pending_;
    WebSocketCallback handler_;
};

}  // namespace Quillory::Clans
