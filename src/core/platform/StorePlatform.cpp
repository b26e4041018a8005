/*
 * Derives the store and the editor answer from one platform code in the world's statics, read
 * through RuntimePlatformCode so that folded codes are treated alike.
 */
#include "core/platform/StorePlatform.h"

#include "platform/engine/World.h"

namespace Core {

int32_t StorePlatform::RuntimePlatformCode() {
    const int32_t code = Engine::World::Current().Statics<StorePlatform>().runtimePlatform;
    return code == 18 || code == 19 || code == 20 ? 19 : code;
}

void StorePlatform::SetRuntimePlatform(int32_t code) {
    Engine::World::Current().Statics<StorePlatform>().runtimePlatform = code;
}

bool StorePlatform::IsEditor() {
    const int32_t code = RuntimePlatformCode();
    return code == 0 || code == 7 || code == 16;
}

StorePlatform::Store StorePlatform::Current() {
    const int32_t code = RuntimePlatformCode();
    if (code == IPhonePlatformCode) return Store::Ios;
    // Codes 18 and 20 arrive here as 19, so they give Play too.
    if (code == AndroidPlatformCode || code == 19) return Store::Play;
    return Store::Unknown;
}

}  // namespace Core
