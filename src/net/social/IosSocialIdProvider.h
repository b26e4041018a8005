#pragma once
#include "net/social/SocialIdProvider.h"

namespace Quillory {

// The platform's own sign-in on iOS (Game Center).
class IosSocialIdProvider : public SocialIdProvider {
public:
    void Authenticate(OnFinish onFinish) override;
    void AuthenticateForce(OnFinish onFinish) override { Authenticate(std::move(onFinish)); }
    bool IsAuthenticated() override;
    std::string PlatformUserId() override;
    std::string PlatformName() const override { return "ios"; }
    std::string IdentityToken() override;
};

}  // namespace Quillory
