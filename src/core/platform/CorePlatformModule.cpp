/*
 * Provides the RegisterTypes function that ModuleEntry::Of detects by name.
 */
#include "core/platform/CorePlatformModule.h"

#include "core/platform/TouchManager.h"

namespace Core {

void CorePlatformModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    TouchManager::Register(registry);
}

}  // namespace Core
