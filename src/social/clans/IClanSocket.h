#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Json.h"
#include "platform/engine/Service.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace Quillory::Clans {

// How the clan requests reach the game server: the socket client, which adds "req_id" and "sid".
// The neutral answers: never ready, nothing sent.
class IClanSocket : public Engine::Service {
public:
    // The current world's bound one.
    static IClanSocket& Current() { return Engine::Services::Of(Engine::World::Current()).Get<IClanSocket>(); }
    static constexpr const char* kProvider = "Quillory::ClansModule";

    // Open and signed in.
    virtual bool IsReady() const { return false; }
    // The request id, or -1 when nothing was sent.
    virtual int32_t Send(const std::string& /*event*/, Engine::Json /*payload*/) { return -1; }
    virtual void Subscribe(const std::string& /*topic*/, Engine::Json /*payload*/) {}
    virtual void Unsubscribe(const std::string& /*topic*/) {}
};

}  // namespace Quillory::Clans
