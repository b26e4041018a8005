/*
 * Hands one registry to the Register function of each component listed, so names and loaded fields
 * stay with the class that owns them. A component left out of the list is not registered by this
 * call.
 */
#include "matchbase/MatchbaseModule.h"

#include "matchbase/BattleRoyaleVaneZone.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/KillZoneCollideDetector.h"
#include "matchbase/PropEntity.h"
#include "matchbase/PropsController.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void MatchbaseModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BattleRoyaleVaneZone::Register(registry);
    BattleRoyaleZone::Register(registry);
    InGameTargets::Register(registry);
    KillZoneCollideDetector::Register(registry);
    PropEntity::Register(registry);
    PropsController::Register(registry);
}

}  // namespace Quillory::Match

