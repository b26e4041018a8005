/*
 * Forwards the provider calls to the world's EditorGameCenter and logs the sign-in result after
 * the caller has received it.
 */
#include "net/social/EditorSocialIdProvider.h"

#include "net/social/EditorGameCenter.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace Quillory {

void EditorSocialIdProvider::Authenticate(OnFinish onFinish) {
    EditorGameCenter::Instance().Authenticate([onFinish = std::move(onFinish)](bool result) {
        if (onFinish) onFinish(result);
        Engine::Debug::Log(Engine::Format("[{0}] Authenticate result = {1}", "EditorSocialIdProvider", result));
    });
}

bool EditorSocialIdProvider::IsAuthenticated() { return EditorGameCenter::Instance().Authenticated(); }

std::string EditorSocialIdProvider::PlatformUserId() {
    auto& gc = EditorGameCenter::Instance();
    // A signed-out editor yields an empty id, which makes PlayerSocialId() empty too; the id "a1"
    // gives "editor_a1".
    return gc.Authenticated() ? gc.Id() : std::string();
}

}  // namespace Quillory
