#pragma once
#include <functional>
#include <string>

namespace Quillory {

// One platform's sign-in, behind the social authenticator.
class SocialIdProvider {
public:
    using OnFinish = std::function<void(bool)>;

    virtual ~SocialIdProvider() = default;
    virtual void Authenticate(OnFinish onFinish) = 0;
    // May show the platform's interface again.
    virtual void AuthenticateForce(OnFinish onFinish) = 0;
    virtual bool IsAuthenticated() = 0;
    // Empty while signed out.
    virtual std::string PlatformUserId() = 0;
    virtual std::string PlatformName() const = 0;
    // The platform's verifiable credential of the signed-in user; empty where it gives none.
    virtual std::string IdentityToken() { return {}; }

    // "<platform name>_<platform user id>", or empty when either part is empty.
    std::string PlayerSocialId();
};

}  // namespace Quillory
