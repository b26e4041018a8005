#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Json.h"
#include "platform/engine/Service.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace Quillory::Clans {

// What the clans controller and requests need of the clan chat kept on the device, which sits
// above them.
class IClanChatStore : public Engine::Service {
public:
    // The current world's bound one.
    static IClanChatStore& Current() { return Engine::Services::Of(Engine::World::Current()).Get<IClanChatStore>(); }
    static constexpr const char* kProvider = "Quillory::ChatModule";

    virtual void Load() {}
    // Empties the chat, as when the player's clan is lost or a new one is made.
    virtual void ClearChat() {}
    virtual void ParseMessages(const Engine::Json& /*section*/) {}
    virtual void RemoveJoinRequestsFor(const std::string& /*playerId*/) {}
    virtual void RemoveAllJoinRequests() {}
    virtual void DropJoinRequestsForRole(int32_t /*role*/) {}
    virtual double LastMessageTime() const { return 0; }
    virtual double LastServiceMessageTime() const { return 0; }
};

}  // namespace Quillory::Clans
