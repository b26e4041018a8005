/*
 * Answers questions about mobs for callers that hold only match interfaces or plain components, by
 * casting back to MobBaseController or by asking the target registry for a spawn point's mob. It
 * keeps no state of its own, so each answer reflects the moment of the call.
 */
#include "mobs/MobThreats.h"

#include "matchbase/InGameTargets.h"
#include "mobs/MobBaseController.h"
#include "mobs/MobsSpawnController.h"
#include "mobs/SpawnPointMob.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory::Mobs {

// A null threat fails the cast like any other non-mob and gives kNotAMob.
int32_t MobThreats::MobAttackType(Match::ITargetable* threat) {
    const auto* mob = dynamic_cast<MobBaseController*>(threat);
    return mob ? static_cast<int32_t>(mob->mobType) : kNotAMob;
}

namespace {
// The registry keys a mob by its spawn point's object and drops it when the mob dies.
MobBaseController* LivingMobOn(Engine::Component* spawnPoint) {
    if (!spawnPoint || !spawnPoint->world()) return nullptr;
    const auto* targets = Match::InGameTargets::Of(*spawnPoint->world());
    return targets ? dynamic_cast<MobBaseController*>(targets->GetMobBySpawnPoint(spawnPoint->gameObject())) : nullptr;
}
}  // namespace

int32_t MobThreats::LivingMobAttackTypeAt(Engine::Component* spawnPoint) {
    const auto* mob = LivingMobOn(spawnPoint);
    return mob ? static_cast<int32_t>(mob->mobType) : kNotAMob;
}

Match::ITargetable* MobThreats::MobAt(Engine::Component* spawnPoint) { return LivingMobOn(spawnPoint); }

float MobThreats::MobDamage(Match::ITargetable* threat) {
    const auto* mob = dynamic_cast<MobBaseController*>(threat);
    return mob ? mob->damage : 0.0f;
}

std::vector<Engine::Component*> MobThreats::MobSpawnPoints(Engine::World& world) {
    std::vector<Engine::Component*> out;
    // Instance() looks in the current world, so the world asked about is made current for this
    // call.
    Engine::World::Scope scope(world);
    // The list stays empty without a spawner or while no valid group is chosen.
    if (MobsSpawnController* spawner = MobsSpawnController::Instance()) {
        for (SpawnPointMob* p : spawner->CurrentGroupPoints()) out.push_back(p);
    }
    return out;
}

Engine::Component* MobThreats::SpawnPointOf(Engine::Component* mob) {
    auto* m = dynamic_cast<MobBaseController*>(mob);
    return m ? m->SpawnPoint() : nullptr;
}

bool MobThreats::IsMob(CombatConstructionSystem::IDamageDealer* dealer) {
    return dynamic_cast<MobBaseController*>(dealer) != nullptr;
}

Engine::Connection MobThreats::OnMobDied(Engine::World& world, MobDiedHandler handler) {
    // An empty handler is never subscribed; the caller gets an empty connection.
    if (!handler) return {};
    return MobBaseController::S(world).MobDied.Add(
        [handler = std::move(handler)](glm::vec3 at, CombatConstructionSystem::IDamageDealer* killer, bool big,
                                       CombatConstructionSystem::IDamageable* mob) {
            // The handler receives the dead mob as a component, or null if the damageable is not
            // one.
            handler(at, killer, big, dynamic_cast<Engine::Component*>(mob));
        });
}

}  // namespace Quillory::Mobs
