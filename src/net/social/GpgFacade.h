#pragma once
#include <functional>

#include "platform/engine/Event.h"
#include "platform/services/PlatformSignIn.h"

namespace Quillory {

// The one place that talks to the Google Play Games SDK (here the platform sign-in stand-in).
// One per world, created on first use.
class GpgFacade {
public:
    GpgFacade();

    static GpgFacade& Instance();
    static void EnsureCreated() { Instance(); }

    bool IsAuthenticated() const;
    // The SDK's platform object; its local user gives the id.
    Services::PlatformSignIn& PlayGamesPlatform() const { return *platform_; }
    void Authenticate(Services::SignInInteractivity interactivity, std::function<void(Services::SignInStatus)> callback);
    // Signs out, then raises SignedOut (also when nobody was signed in).
    void SignOut();

    Engine::Event<GpgFacade&>::Token AddSignedOut(std::function<void(GpgFacade&)> handler) {
        return signedOut_.Add(std::move(handler)).Detach();
    }
    void RemoveSignedOut(Engine::Event<GpgFacade&>::Token token) { signedOut_.Remove(token); }

private:
    Services::PlatformSignIn* platform_;
    Engine::Event<GpgFacade&> signedOut_;
};

}  // namespace Quillory
