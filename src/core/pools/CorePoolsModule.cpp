/*
 * Tells the component registry how to build the pool components and which serialised names fill
 * which members.
 */
#include "core/pools/CorePoolsModule.h"

#include "core/pools/PoolAutoReturn.h"
#include "core/pools/PoolManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Core {

void CorePoolsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    registry.Register<PoolManager>("PoolManager")
        .Field("poolItems", &PoolManager::poolItems)
        .Reference("parentForUIObjects", &PoolManager::parentForUIObjects)
        .Reference("parentForObjects", &PoolManager::parentForObjects);
    registry.Register<PoolAutoReturn>("PoolAutoReturn").Field("duration", &PoolAutoReturn::duration);
}

}  // namespace Core
