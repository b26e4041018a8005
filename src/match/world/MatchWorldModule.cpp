/*
 * Plugs the match world into the engine in two steps: component types go into a ComponentRegistry,
 * and services are bound to one particular World. The two steps share no state here.
 */
#include "match/world/MatchWorldModule.h"

#include <memory>

#include "match/world/BattleRoyaleAreaDamageController.h"
#include "match/world/BattleRoyaleZoneService.h"
#include "match/world/MatchZone.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "match/world/PropsVFXController.h"
#include "match/world/SpawnSystemController.h"
#include "match/movers/TrajectoryObjectMover.h"
#include "match/world/WorldController.h"

namespace Quillory::Match {

void MatchWorldModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    WorldController::Register(registry);
    BattleRoyaleAreaDamageController::Register(registry);
    PropsVFXController::Register(registry);
    SpawnSystemController::Register(registry);
    TrajectoryObjectMover::Register(registry);
}

void MatchWorldModule::Wire(Engine::World& world) {
    // The explicit interface argument makes the interface the binding key, so users need not know
    // the concrete class.
    Engine::Services::Of(world).Bind<IBattleRoyaleZoneService>(std::make_shared<BattleRoyaleZoneService>());
    Engine::Services::Of(world).Bind<IMatchZone>(std::make_shared<MatchZone>());
}

}  // namespace Quillory::Match
