/*
 * Hands the caller's registry to four component classes in turn; each one's own Register sets its
 * name and fields, so none are repeated here.
 */
#include "matchbase/MatchbaseComponents.h"

#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/DoorActiveSceneTrap.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"

namespace Quillory::Match {

void MatchbaseComponents::Register(Engine::ComponentRegistry& registry) {
    BattleRoyaleZone::Register(registry);
    DoorActiveSceneTrap::Register(registry);
    InGameTargets::Register(registry);
    PropEntity::Register(registry);
}

}  // namespace Quillory::Match
