/*
 * Joins the platform name and the user id into one social id, such as "ios_42" from "ios" and
 * "42".
 */
#include "net/social/SocialIdProvider.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace Quillory {

std::string SocialIdProvider::PlayerSocialId() {
    try {
        const std::string name = PlatformName();
        const std::string id = PlatformUserId();
        // Either part missing gives an empty id, which SocialWatchStep() takes as no social id to
        // ask about.
        if (name.empty() || id.empty()) return {};
        return Engine::Format("{0}_{1}{2}", name, id, std::string());
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in Id: {0}", std::string(e.what())));
        return {};
    }
}

}  // namespace Quillory
