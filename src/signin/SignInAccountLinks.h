#pragma once
#include <functional>
#include <string>

#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"

namespace Quillory {

// What the sign-in walk uses of the account binding, the platform identity and the profile's
// start-new-game window, per world. Until those are connected, no account is bound and no platform
// identity is signed in, so the identity check goes straight to the version gate.
struct SignInAccountLinks {
    enum class NewGameAnswer { Stay = 0, NewGame = 1 };

    static SignInAccountLinks& Current();

    std::function<std::string()> boundPlayerId;
    // The bound account's secret: handed to the sign-in as it stands, never logged or shown.
    std::function<std::string()> boundHash;
    std::function<std::string()> boundSocialId;
    // The platform identity's social id when it is signed in, else empty.
    std::function<std::string()> platformSocialId;
    // Opens the start-new-game window under the parent; a failed or cancelled task counts as "stay".
    std::function<Engine::Task<NewGameAnswer>(Engine::Transform* parent)> startNewGame;

    std::string BoundPlayerId() const { return boundPlayerId ? boundPlayerId() : std::string(); }
    std::string BoundHash() const { return boundHash ? boundHash() : std::string(); }
    std::string BoundSocialId() const { return boundSocialId ? boundSocialId() : std::string(); }
    std::string PlatformSocialId() const { return platformSocialId ? platformSocialId() : std::string(); }
};

}  // namespace Quillory
