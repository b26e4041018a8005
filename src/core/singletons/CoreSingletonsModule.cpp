/*
 * Offers a single entry point that registers the routine runner and the pause relay as component
 * types. Each type supplies its own name, and neither exposes any fields.
 */
#include "core/singletons/CoreSingletonsModule.h"

#include "core/singletons/CoroutineRunner.h"
#include "core/singletons/RuntimeEventManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Core {

void CoreSingletonsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CoroutineRunner::Register(registry);
    Quillory::RuntimeEventManager::Register(registry);
}

}  // namespace Core

namespace Quillory {

void RuntimeEventManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RuntimeEventManager>("RuntimeEventManager");
}

}  // namespace Quillory
