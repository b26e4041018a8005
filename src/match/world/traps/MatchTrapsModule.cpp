/*
 * Hands the scene trap classes to the component registry and connects the traps to the rest of a
 * world. RegisterTypes fills the registry; Wire binds a SceneTraps object as the ISceneTraps
 * service of one world and gives the doors their test for points outside the battle-royale zone.
 */
#include "match/world/traps/MatchTrapsModule.h"

#include <memory>

#include "match/world/traps/ActivateTrapButton.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "match/world/traps/FlameTurretActiveSceneTrap.h"
#include "match/world/traps/GroupActiveSceneTrap.h"
#include "match/world/traps/SawActiveSceneTrap.h"
#include "match/world/traps/SawSceneTrap.h"
#include "match/world/traps/SceneTraps.h"
#include "match/world/traps/SceneTrapDamageCollider.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "match/world/traps/SpikesActiveSceneTrap.h"
#include "match/world/traps/SpikesSceneTrap.h"
#include "match/world/traps/SpinnerActiveSceneTrap.h"
#include "match/world/traps/TurretActivationSceneTrap.h"
#include "matchbase/BattleRoyaleZone.h"
#include "platform/engine/Services.h"

namespace Quillory::Match {

void MatchTrapsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    SceneTrapSystem::Register(registry);
    SceneTrapDamageCollider::Register(registry);
    SpikesActiveSceneTrap::Register(registry);
    SpinnerActiveSceneTrap::Register(registry);
    SawActiveSceneTrap::Register(registry);
    FlameTurretActiveSceneTrap::Register(registry);
    DoorActiveSceneTrap::Register(registry);
    GroupActiveSceneTrap::Register(registry);
    TurretActivationSceneTrap::Register(registry);
    ActivateTrapButton::Register(registry);
    SpikesSceneTrap::Register(registry);
    SawSceneTrap::Register(registry);
}

void MatchTrapsModule::Wire(Engine::World& world) {
    Engine::Services::Of(world).Bind<ISceneTraps>(std::make_shared<SceneTraps>());
    // The zone is looked up at each call instead of being captured, so a zone that appears after
    // Wire is still found. Without a zone the answer is false: no point counts as outside.
    DoorActiveSceneTrap::DS().defaults.outsideZone = [](glm::vec3 point) {
        const auto* zone = BattleRoyaleZone::Instance();
        return zone && zone->IsOutside(point);
    };
}

}  // namespace Quillory::Match
