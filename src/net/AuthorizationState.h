#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Event.h"

namespace Quillory {

// What the socket layer needs of the sign-in, per world: whether the client is authorised, the
// transitions in and out of that state, and where the socket's connection notices go. The
// authorisation manager drives the state and listens to the notices; the local player facade
// raises the account change.
class AuthorizationState {
public:
    static AuthorizationState& Current();

    bool IsAuthorized() const { return authorized_; }
    // Enters the authorised state; raises Authorized every time, also when already authorised.
    void EnterAuthorized();
    // Leaves it; raises Deauthorized only when the client was authorised.
    void Leave();

    Engine::Event<> Authorized;
    Engine::Event<> Deauthorized;
    // The local player's account changed (a different player id was stored).
    Engine::Event<> AccountChanged;

    // Connection notices of the socket client: "/sio" disconnect, "reconnecting", root "/" error.
    Engine::Event<const std::string&> SocketDisconnected;
    Engine::Event<int32_t> SocketReconnecting;
    Engine::Event<const std::string&> SocketError;

private:
    bool authorized_ = false;
};

}  // namespace Quillory
