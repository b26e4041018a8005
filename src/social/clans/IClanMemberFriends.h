#pragma once
#include <string>

#include "platform/engine/Service.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace Quillory::Clans {

// What a clan member's menu asks of the friends list. Unbound, no member is offered as a friend.
class IClanMemberFriends : public Engine::Service {
public:
    static IClanMemberFriends& Current() {
        return Engine::Services::Of(Engine::World::Current()).Get<IClanMemberFriends>();
    }
    static constexpr const char* kProvider = "Quillory::FriendsModule";

    // False leaves the friend entry out of the menu.
    virtual bool Offers() const { return false; }
    virtual bool IsFriend(const std::string& /*playerId*/) const { return false; }
    // A friend request to the player is out and unanswered.
    virtual bool RequestSent(const std::string& /*playerId*/) const { return false; }
    virtual void SendRequest(const std::string& /*playerId*/) {}
};

}  // namespace Quillory::Clans
