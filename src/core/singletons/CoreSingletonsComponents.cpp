/*
 * Passes the registry on to each shared singleton's own Register, which adds the component type
 * under its class name. Registration creates no instance.
 */
#include "core/singletons/CoreSingletonsComponents.h"

#include "core/singletons/CoroutineRunner.h"
#include "core/singletons/RuntimeEventManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Core {

void CoreSingletonsComponents::Register(Engine::ComponentRegistry& registry) {
    CoroutineRunner::Register(registry);
    Quillory::RuntimeEventManager::Register(registry);
}

}  // namespace Core

namespace Quillory {

void RuntimeEventManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RuntimeEventManager>("RuntimeEventManager");
}

}  // namespace Quillory
