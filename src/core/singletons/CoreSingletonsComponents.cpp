#include "core/singletons/CoreSingletonsComponents.h"

#include "core/singletons/CoroutineRunner.h"
#include "core/singletons/RuntimeEventManager.h"

namespace Core {

void CoreSingletonsComponents::Register(Engine::ComponentRegistry& registry) {
    CoroutineRunner::Register(registry);
    Quillory::RuntimeEventManager::Register(registry);
}

}  // namespace Core
