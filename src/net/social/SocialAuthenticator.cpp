/*
 * Routes sign-in calls and id queries to one provider per world and turns the provider's true or
 * false into the Authenticated and AuthenticationFailed events. The provider is chosen on first
 * use or installed through UseProvider(); either way the pause handler is subscribed at that
 * point, so that a return to the application can start a sign-in. The events live beside the
 * provider, so replacing it keeps their handlers.
 */
#include "net/social/SocialAuthenticator.h"

#include <exception>

#include "core/platform/StorePlatform.h"
#include "core/singletons/LifetimeEventsRaiser.h"
#include "net/social/AmazonSocialIdProvider.h"
#include "net/social/AndroidPlatformAccount.h"
#include "net/social/EditorSocialIdProvider.h"
#include "net/social/IosSocialIdProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Quillory {

SocialAuthenticator::Statics& SocialAuthenticator::S() { return Engine::World::Current().Statics<SocialAuthenticator>(); }

std::unique_ptr<SocialIdProvider> SocialAuthenticator::ChooseProvider(bool editor, int32_t platform,
                                                                      Core::Defs::RuntimeAndroidEdition edition) {
    // The order decides: the editor wins over the platform code, and the edition matters only when
    // the platform is not iPhone, so an iPhone code with any edition gives the iOS provider.
    if (editor) return std::make_unique<EditorSocialIdProvider>();
    if (platform == Core::StorePlatform::IPhonePlatformCode) return std::make_unique<IosSocialIdProvider>();
    if (edition == Core::Defs::RuntimeAndroidEdition::RevevoDuru) return std::make_unique<AndroidPlatformAccount>();
    return std::make_unique<AmazonSocialIdProvider>();
}

void SocialAuthenticator::UseProvider(std::unique_ptr<SocialIdProvider> provider) {
    // The previous provider is destroyed here, so references obtained from Provider() become
    // invalid; after a null one, Provider() chooses again.
    S().provider = std::move(provider);
    SubscribePause();
}

SocialIdProvider& SocialAuthenticator::Provider() {
    auto& s = S();
    if (!s.provider) {
        s.provider = ChooseProvider(Core::StorePlatform::IsEditor(), Core::StorePlatform::RuntimePlatformCode(),
                                    Core::Defs::AndroidEdition);
        SubscribePause();
    }
    return *s.provider;
}

void SocialAuthenticator::SubscribePause() {
    auto& s = S();
    if (s.pauseSubscribed) return;
    auto* raiser = Infrastructure::WebSocket::LifetimeEventsRaiser::Instance();
    // Without a raiser the flag stays false, so a later call can still subscribe.
    if (!raiser) return;
    raiser->AddPauseHandler([](bool paused) { OnApplicationPause(paused); });
    s.pauseSubscribed = true;
}

void SocialAuthenticator::OnApplicationPause(bool paused) {
    if (paused) return;
    SocialIdProvider& p = Provider();
    const std::string name = p.PlatformName();
    // Both providers answer a sign-in request with false, so trying on each return would only
    // raise AuthenticationFailed.
    if (name == "editor" || name == "amazon") return;
    if (!p.IsAuthenticated()) Authenticate();
}

void SocialAuthenticator::OnResult(bool result, bool forced) {
    auto& s = S();
    if (result) {
        // Exceptions from handlers stop here and are logged, so they do not reach the provider
        // that reported the result; forced changes only the log text.
        try {
            s.authenticated.Raise();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(Engine::Format(forced ? "Exception in Aut_hentic_ateForce: {0}" : "Exception in Aut_hentic_ate: {0}",
                                                   std::string(e.what())));
        }
        return;
    }
    try {
        s.authenticationFailed.Raise();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in Aut_hentic_ate 2: {0}", std::string(e.what())));
    }
}

void SocialAuthenticator::Authenticate() {
    // An event follows only if the provider calls back; the Android and iOS ones do not when
    // already signed in.
    Provider().Authenticate([](bool result) { OnResult(result, false); });
}

void SocialAuthenticator::AuthenticateForce() {
    Provider().AuthenticateForce([](bool result) { OnResult(result, true); });
}

bool SocialAuthenticator::IsAuthenticated() { return Provider().IsAuthenticated(); }
std::string SocialAuthenticator::PlayerSocialId() { return Provider().PlayerSocialId(); }

std::string SocialAuthenticator::IdentityToken() {
    // An exception counts as no credential, and SocialWatchStep() then sends its request without
    // id_token.
    try {
        return Provider().IdentityToken();
    } catch (const std::exception&) {
        return {};
    }
}

Engine::Event<>::Token SocialAuthenticator::AddAuthenticated(std::function<void()> handler) {
    return S().authenticated.Add(std::move(handler)).Detach();
}
void SocialAuthenticator::AddAuthenticated(const Engine::EventKey& key, std::function<void()> handler) {
    S().authenticated.Add(key, std::move(handler)).Detach();
}
void SocialAuthenticator::RemoveAuthenticated(Engine::Event<>::Token token) { S().authenticated.Remove(token); }
void SocialAuthenticator::RemoveAuthenticated(const Engine::EventKey& key) { S().authenticated.Remove(key); }
Engine::Event<>::Token SocialAuthenticator::AddAuthenticationFailed(std::function<void()> handler) {
    return S().authenticationFailed.Add(std::move(handler)).Detach();
}
void SocialAuthenticator::RemoveAuthenticationFailed(Engine::Event<>::Token token) {
    S().authenticationFailed.Remove(token);
}

}  // namespace Quillory
