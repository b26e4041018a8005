/*
 * Registers the pause relay as a component type without any configurable fields.
 */
#include "core/singletons/RuntimeEventManager.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void RuntimeEventManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RuntimeEventManager>("RuntimeEventManager");
}

}  // namespace Quillory
