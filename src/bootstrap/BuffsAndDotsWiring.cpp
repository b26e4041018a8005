/*
 * Installs lambdas into the default hooks of player entities and of three ability components, so
 * that those hooks can reach the abilities controller, weapons, colliders and rotators. Each
 * lambda looks its component up from the object, owner or target it receives, at call time. A
 * missing component makes the call do nothing or give a neutral answer (false or 0). The component
 * defaults belong to the current world, so the right world has to be current when this runs.
 */
#include "bootstrap/BuffsAndDotsWiring.h"

#include "abilities/DamagingObjectNearPlayerAbilityComponent.h"
#include "abilities/NearbyEnemyShootAbilityComponent.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/RotatorAbilityComponent.h"
#include "match/player/companions/DamageDealCollider.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/weapons/BaseWeapon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "visuals/Rotator.h"

namespace Bootstrap {

void WireBuffsAndDots() {
    // Common damage (kind 0) reaches the shield and the dodge of the hit player's active abilities.
    Quillory::Match::PlayerBaseEntity::S().defaults.absorbHit = [](Quillory::Match::PlayerBaseEntity& e, float& amount) {
        const auto* c = e.GetComponent<Quillory::Abilities::PlayerAbilitiesController>();
        // Without the controller the hit is not absorbed and amount stays as it was.
        return c && c->TryHandleDamage(0, amount);
    };

    // The shooting drone fires a player weapon of its own.
    using Quillory::Abilities::NearbyEnemyShootAbilityComponent;
    using Quillory::Match::BaseWeapon;
    auto& drone = Engine::World::Current().Statics<NearbyEnemyShootAbilityComponent>().defaults;
    drone.setupWeapon = [](Engine::GameObject* go, CombatConstructionSystem::IDamageDealer* owner,
                           std::function<float()> damage, std::function<float()> speed, std::function<float()> range) {
        // Damage, speed and range are handed over as functions, not as numbers fixed at setup.
        if (auto* w = go ? go->GetComponentInChildren<BaseWeapon>(true) : nullptr)
            w->Setup(owner, std::move(damage), std::move(speed), std::move(range));
    };
    drone.fire = [](Engine::GameObject* go, Quillory::Match::ITargetable* target) {
        if (auto* w = go ? go->GetComponentInChildren<BaseWeapon>(true) : nullptr) w->Attack(target);
    };
    drone.aimPointHeight = [](Engine::GameObject* go) {
        auto* w = go ? go->GetComponentInChildren<BaseWeapon>(true) : nullptr;
        // A weapon without an aim point is measured at its own transform: standing at y 1.2 it
        // gives 1.2. Without a weapon the height is 0.
        Engine::Transform* aim = w ? (w->aimPoint ? w->aimPoint.Get() : w->transform()) : nullptr;
        return aim ? aim->position().y : 0.0f;
    };
    drone.ownerBulletSpeed = [](CombatConstructionSystem::IDamageDealer* owner) {
        // The entity's bullet speed already carries its bullet-speed buff.
        const auto* e = dynamic_cast<const Quillory::Match::PlayerBaseEntity*>(owner);
        // The cast fails for a null owner or one that is not a player entity, and the speed is
        // then 0.
        return e ? e->BulletSpeed() : 0.0f;
    };
    drone.isInvisible = [](Quillory::Match::ITargetable* target) {
        const auto* e = dynamic_cast<const Quillory::Match::PlayerBaseEntity*>(target);
        // A target that is not a player, or a player whose view is not set, counts as visible.
        const Quillory::Match::PlayerCharacterView* view = e ? e->characterView.Get() : nullptr;
        return view && view->IsInvisible();
    };

    // The damage triggers of an object beside the owner deal the ability's contact damage.
    Engine::World::Current().Statics<Quillory::Abilities::DamagingObjectNearPlayerAbilityComponent>().defaults.setupDealer =
        [](Engine::GameObject* go, float damage, Quillory::Abilities::PlayerAbility* ability) {
            auto* collider = go ? go->GetComponent<Quillory::Match::DamageDealCollider>() : nullptr;
            if (!collider || !ability) return;
            // An owner unit that is not a player entity is passed on as null, while the damage is
            // still set.
            collider->Setup(damage, dynamic_cast<Quillory::Match::PlayerBaseEntity*>(ability->OwnerUnit()));
        };
    Engine::World::Current().Statics<Quillory::Abilities::RotatorAbilityComponent>().defaults.setRotationSpeed =
        [](Engine::GameObject* go, float speed) {
            if (auto* r = go ? go->GetComponent<Quillory::Rotator>() : nullptr) r->SetEulersPerSecond(speed);
        };
}

}  // namespace Bootstrap
