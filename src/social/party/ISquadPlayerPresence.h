#pragma once
#include <string>

#include "platform/engine/Service.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace Quillory::Party {

// What the party's screens show of a player's presence, which the friends above the party follow.
class ISquadPlayerPresence : public Engine::Service {
public:
    static ISquadPlayerPresence& Current() { return Engine::Services::Of(Engine::World::Current()).Get<ISquadPlayerPresence>(); }
    static constexpr const char* kProvider = "Quillory::FriendsModule";

    // The localised text of the player's online status; empty when it is not known.
    virtual std::string StatusText(const std::string& /*playerId*/) const { return std::string(); }
};

}  // namespace Quillory::Party
