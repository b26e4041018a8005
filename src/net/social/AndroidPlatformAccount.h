#pragma once
#include "net/social/SocialIdProvider.h"

namespace Quillory {

// Google Play Games, through its facade.
class AndroidPlatformAccount : public SocialIdProvider {
public:
    static constexpr const char* kGiftsKey = "gfts";

    void Authenticate(OnFinish onFinish) override;
    // Reports false at once; a later success still reports true.
    void AuthenticateForce(OnFinish onFinish) override;
    bool IsAuthenticated() override;
    std::string PlatformUserId() override;
    std::string PlatformName() const override { return "android"; }
    std::string IdentityToken() override;
};

}  // namespace Quillory
