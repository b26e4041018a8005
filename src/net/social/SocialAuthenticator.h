#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/settings/Defs.h"
#include "net/social/SocialIdProvider.h"
#include "platform/engine/Event.h"

namespace Quillory {

// Picks the platform's identity provider once per run, signs in (normal or forced) and tells
// whether the player is signed in and the platform social id. Raises Authenticated on a true
// result and AuthenticationFailed on a false one. Per world.
class SocialAuthenticator {
public:
    struct Statics {
        std::unique_ptr<SocialIdProvider> provider;
        Engine::Event<> authenticated;
        Engine::Event<> authenticationFailed;
        bool pauseSubscribed = false;
    };

    // The provider for a platform: editor, then iPhone (8), then the Google Lite edition, else Amazon.
    static std::unique_ptr<SocialIdProvider> ChooseProvider(bool editor, int32_t platform,
                                                            Core::Defs::RuntimeAndroidEdition edition);
    // Installs a provider in place of the chosen one (an application that knows better, tests).
    static void UseProvider(std::unique_ptr<SocialIdProvider> provider);
    static SocialIdProvider& Provider();

    static void Authenticate();
    static void AuthenticateForce();
    static bool IsAuthenticated();
    static std::string PlayerSocialId();
    // The platform's verifiable credential for PlayerSocialId, empty where there is none.
    static std::string IdentityToken();

    static Engine::Event<>::Token AddAuthenticated(std::function<void()> handler);
    static void AddAuthenticated(const Engine::EventKey& key, std::function<void()> handler);
    static void RemoveAuthenticated(Engine::Event<>::Token token);
    static void RemoveAuthenticated(const Engine::EventKey& key);
    static Engine::Event<>::Token AddAuthenticationFailed(std::function<void()> handler);
    static void RemoveAuthenticationFailed(Engine::Event<>::Token token);

    // Returning to the application signed out starts a normal sign-in (not in the editor or on Amazon).
    static void OnApplicationPause(bool paused);

private:
    static Statics& S();
    static void SubscribePause();
    static void OnResult(bool result, bool forced);
};

}  // namespace Quillory
