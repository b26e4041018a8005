#pragma once
#include "net/social/SocialIdProvider.h"

namespace Quillory {

// The editor's provider, over the editor sign-in substitute; it has no verifiable credential.
class EditorSocialIdProvider : public SocialIdProvider {
public:
    void Authenticate(OnFinish onFinish) override;
    void AuthenticateForce(OnFinish onFinish) override { Authenticate(std::move(onFinish)); }
    bool IsAuthenticated() override;
    std::string PlatformUserId() override;
    std::string PlatformName() const override { return "editor"; }
};

}  // namespace Quillory
