#include "match/world/MatchWorldModule.h"

#include "match/world/BattleRoyaleAreaDamageController.h"
#include "match/world/PropsVFXController.h"
#include "match/world/SpawnSystemController.h"
#include "match/world/movers/TrajectoryObjectMover.h"
#include "match/world/WorldController.h"

namespace Quillory::Match {

void MatchWorldModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    WorldController::Register(registry);
    BattleRoyaleAreaDamageController::Register(registry);
    PropsVFXController::Register(registry);
    SpawnSystemController::Register(registry);
    TrajectoryObjectMover::Register(registry);
}

}  // namespace Quillory::Match
