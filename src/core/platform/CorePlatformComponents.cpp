/*
 * Adds the touch manager's registration to the registry it is given.
 */
#include "core/platform/CorePlatformComponents.h"

#include "core/platform/TouchManager.h"

namespace Core {

void CorePlatformComponents::Register(Engine::ComponentRegistry& registry) {
    TouchManager::Register(registry);
}

}  // namespace Core
