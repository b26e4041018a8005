#pragma once
#include <functional>
#include <string>

namespace Quillory {

class IPlatformSignIn;

// The social-id provider of the Google Play edition: signs in through the platform sign-in and
// names the player by the platform's local user id. Every operation is guarded: a failure is
// logged and gives the neutral result.
class AndroidPlatformAccount {
public:
    static constexpr const char* kGiftKey = "gfts";

    explicit AndroidPlatformAccount(IPlatformSignIn& signIn) : signIn_(signIn) {}

    void Authenticate(std::function<void(bool)> onFinish);
    void ForceAuthenticate(std::function<void(bool)> onFinish);
    bool IsAuthenticated();
    std::string PlatformId();
    std::string PlatformName() const { return "android"; }

private:
    IPlatformSignIn& signIn_;
};

}  // namespace Quillory
