#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Services {

// How far a sign-in may go to show the platform's interface.
enum class SignInInteractivity : int32_t { NoPrompt = 0, CanPromptAlways = 1, CanPromptOnce = 2 };

enum class SignInStatus : int32_t {
    Success = 0,
    UiSignInRequired = 1,
    DeveloperError = 2,
    NetworkError = 3,
    InternalError = 4,
    Canceled = 5,
    AlreadyInProgress = 6,
    Failed = 7,
    NotAuthenticated = 8,
};
const char* SignInStatusName(SignInStatus status);

// Desktop stand-in for the platform sign-in service (Google Play Games, Game Center): one device
// account that a prompt signs in or not, as a test or a setting says. The answer arrives on a later
// frame through the main-thread queue. While signed in it hands out a verifiable identity token.
class PlatformSignIn {
public:
    static PlatformSignIn& Current();

    // The device's platform account; empty when the device has none.
    std::string accountId;
    std::string accountName;
    // Whether a prompt (any interactivity but NoPrompt) signs the account in; otherwise it is cancelled.
    bool promptSucceeds = true;
    // Sign-in calls throw, as a broken SDK would. (A silent sign-in succeeds only when the
    // player signed in before in this run.)
    bool failCalls = false;
    // The key with which the identity token is signed (shared with the local game server).
    std::string tokenKey = "quillory-platform-identity-v1";

    std::vector<SignInInteractivity> requests;  // every sign-in asked for
    int prompts = 0;                            // how many showed the platform's interface
    int signOuts = 0;

    bool IsSignedIn() const;
    // Empty while signed out.
    std::string UserId() const;
    std::string UserName() const;
    void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> callback);
    void SignOut();
    // "<user id>:<hex HMAC-SHA1 of 'platform-identity:<user id>' under tokenKey>" while signed in,
    // else empty.
    std::string IdentityToken() const;
    // Signs the account in without a prompt (a player already signed in to the platform).
    void SignInNow();

private:
    bool signedIn_ = false;
    bool signedInBefore_ = false;
};

}  // namespace Services
