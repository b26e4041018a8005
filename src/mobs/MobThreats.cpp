#include "mobs/MobThreats.h"

#include "matchbase/InGameTargets.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory::Mobs {

int32_t MobThreats::MobAttackType(Match::ITargetable* threat) {
    const auto* mob = dynamic_cast<MobBaseController*>(threat);
    return mob ? static_cast<int32_t>(mob->mobType) : kNotAMob;
}

// The registry keys a mob by its spawn point's object and drops it when the mob dies.
int32_t MobThreats::LivingMobAttackTypeAt(Engine::Component* spawnPoint) {
    if (!spawnPoint || !spawnPoint->world()) return kNotAMob;
    const auto* targets = Match::InGameTargets::Of(*spawnPoint->world());
    const auto* mob = targets ? dynamic_cast<MobBaseController*>(targets->GetMobBySpawnPoint(spawnPoint->gameObject()))
                              : nullptr;
    return mob ? static_cast<int32_t>(mob->mobType) : kNotAMob;
}

bool MobThreats::IsMob(CombatConstructionSystem::IDamageDealer* dealer) {
    return dynamic_cast<MobBaseController*>(dealer) != nullptr;
}

Engine::Connection MobThreats::OnMobDied(Engine::World& world, MobDiedHandler handler) {
    if (!handler) return {};
    return MobBaseController::S(world).MobDied.Add(
        [handler = std::move(handler)](glm::vec3 at, CombatConstructionSystem::IDamageDealer* killer, bool big,
                                       CombatConstructionSystem::IDamageable* mob) {
            handler(at, killer, big, dynamic_cast<Engine::Component*>(mob));
        });
}

}  // namespace Quillory::Mobs
