/*
 * Registers the mob components and connects mobs to the rest of the match. RegisterTypes makes the
 * classes known by name, while Wire binds two services and subscribes to scene loading, mob death
 * and mob damage. It also extends the pause checker's hook that releases owned units. The handlers
 * look up the spawner, game mode and target registry when they run, so these may be absent at
 * wiring time.
 */
#include "mobs/MobsModule.h"

#include <memory>

#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "bots/BaseBotAIController.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/room/PhotonOnApplicationPauseChecker.h"
#include "matchbase/IRegisteredUnits.h"
#include "match/scene/GameController.h"
#include "matchbase/InGameTargets.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMesh.h"
#include "bots/BotPointsOfInterestController.h"

#include "mobs/AttackStateMob.h"
#include "mobs/IdleStateMob.h"
#include "mobs/MobAnimationEventsReceiver.h"
#include "mobs/MobAnimatorController.h"
#include "mobs/MobBaseController.h"
#include "mobs/MobNetworkController.h"
#include "mobs/MobSense.h"
#include "mobs/MobSoundsController.h"
#include "mobs/MobThreats.h"
#include "mobs/MobsSpawnController.h"
#include "mobs/MobsStart.h"
#include "mobs/SpawnPointMob.h"
#include "mobs/WalkStateMob.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Mobs {

void MobsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    MobBaseController::Register(registry);
    MobNetworkController::Register(registry);
    MobSense::Register(registry);
    MobAnimatorController::Register(registry);
    MobSoundsController::Register(registry);
    SpawnPointMob::Register(registry);
    MobsSpawnController::Register(registry);
    IdleStateMob::Register(registry);
    WalkStateMob::Register(registry);
    AttackStateMob::Register(registry);
    // Added by the animator controller at run time; a template may also carry it.
    registry.Register<MobAnimationEventsReceiver>("MobAnimationEventsReceiver");
}

namespace {

using Quillory::Mobs::MobBaseController;
using Quillory::Mobs::MobsSpawnController;

// Services and subscriptions go to the current world, so the world being wired must be current
// when this runs.
void WireMobs() {
    // A map with mobs and without bots is walked by its mobs: its mesh is built from its geometry
    // (a map with bots has its mesh built for them).
    Engine::World::Current().Scenes().sceneLoaded.Add([](Engine::Scene scene, Engine::LoadSceneMode) {
        if (!MobsSpawnController::Instance() || BotAI::BotPointsOfInterestController::Instance()) return;
        // A failed build is only logged, and the scene carries on without a mesh.
        if (!Engine::AI::NavMesh::BuildFromScene(scene.name))
            Engine::Debug::LogError("[Mobs] no navigation mesh for the scene \"" + scene.name + "\"");
    }).Detach();
    Engine::Services::Of(Engine::World::Current()).Bind<Quillory::Match::IMatchMobs>(std::make_shared<Quillory::Mobs::MobsStart>());
    Engine::Services::Of(Engine::World::Current()).Bind<Quillory::Match::IMobThreats>(
        std::make_shared<Quillory::Mobs::MobThreats>());
    auto& mobs = MobBaseController::S();
    // One key serves both subscriptions below; they belong to different events.
    const auto key = Engine::EventKey::Of(&mobs);
    mobs.MobDied.Add(key, [](glm::vec3 at, CombatConstructionSystem::IDamageDealer* killer, bool big,
                             CombatConstructionSystem::IDamageable*) {
        // Outside battle royale there is no instance, and the death has no effect here.
        if (auto* br = Quillory::Modes::BattleRoyaleGameModeController::BrInstance()) br->OnMobDied(at, killer, big);
    }).Detach();
    mobs.MobDamaged.Add(key, [](int32_t damage, CombatConstructionSystem::IDamageDealer* attacker, bool big,
                                CombatConstructionSystem::IDamageable* mob) {
        // Raised for all mob damage, before the finder lookup, so it also reaches listeners when
        // the attacker has no finder.
        Quillory::Abilities::BaseInGameAbiltiesReceiving::S().AnyMobDamagedBy.Raise(attacker);
        // The local player's finder remembers a mob it has just hit.
        auto* targets = Quillory::Match::InGameTargets::Instance();
        auto* component = dynamic_cast<Engine::Component*>(attacker);
        // The finder is sought on the attacker's own object; an attacker that is not a component,
        // or carries no finder, is skipped.
        auto* finder = targets && component
                           ? component->GetComponent<Quillory::Match::PlayerTargetFindController>()
                           : nullptr;
        if (finder) finder->OnMobDamaged(float(damage), attacker, big, dynamic_cast<Quillory::Match::ITargetable*>(mob));
    }).Detach();
    // A paused client that gave the room-owner role away no longer drives its mobs.
    auto& pause = Quillory::Match::PhotonOnApplicationPauseChecker::S();
    // The hook is extended, not replaced: the capture copies the old function before the
    // assignment, so the new one calls its predecessor and not itself. Dropping that call would
    // lose whatever was hooked in earlier. Each further wiring would add another layer around the
    // last.
    pause.releaseOwnedBots = [previous = pause.releaseOwnedBots] {
        if (previous) previous();
        if (auto* targets = Quillory::Match::InGameTargets::Instance())
            for (Quillory::Match::IRegisteredMob* m : targets->Mobs())
                if (auto* mob = dynamic_cast<MobBaseController*>(m)) mob->SetIsMine(false);
    };
}

}  // namespace

void MobsModule::Wire(Engine::World&) {
    WireMobs();
}

}  // namespace Quillory::Mobs
