#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Quillory {

// The platform game service's sign-in, as the Android social-id provider uses it (the sign-in
// facade implements it).
class IPlatformSignIn {
public:
    enum class Interactivity : int32_t { CanPromptOnce = 0, CanPromptAlways = 1, NoPrompt = 2 };
    // Success is 0; any other value is a failure of some kind.
    enum class Status : int32_t { Success = 0, Canceled = 1, InternalError = 2, NotAuthenticated = 3 };

    virtual ~IPlatformSignIn() = default;
    virtual bool IsAuthenticated() = 0;
    virtual void Authenticate(Interactivity interactivity, std::function<void(Status)> onResult) = 0;
    virtual std::string LocalUserId() = 0;
};

}  // namespace Quillory
