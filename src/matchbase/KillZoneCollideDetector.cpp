/*
 * Registers the zone's marker component under its class name, with no fields to load.
 */
#include "matchbase/KillZoneCollideDetector.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void KillZoneCollideDetector::Register(Engine::ComponentRegistry& registry) {
    registry.Register<KillZoneCollideDetector>("KillZoneCollideDetector");
}

}  // namespace Quillory::Match
