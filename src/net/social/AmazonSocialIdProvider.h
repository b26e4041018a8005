#pragma once
#include "net/social/SocialIdProvider.h"
#include "platform/engine/Routine.h"

namespace Quillory {

// The Amazon edition has no platform sign-in: every sign-in fails one frame later.
class AmazonSocialIdProvider : public SocialIdProvider {
public:
    void Authenticate(OnFinish onFinish) override;
    void AuthenticateForce(OnFinish onFinish) override { Authenticate(std::move(onFinish)); }
    bool IsAuthenticated() override { return false; }
    std::string PlatformUserId() override { return {}; }
    std::string PlatformName() const override { return "amazon"; }

private:
    Engine::RoutineHandle routine_;
};

}  // namespace Quillory
