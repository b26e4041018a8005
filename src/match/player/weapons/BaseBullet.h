#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/glm.hpp>

#include "abilities/DotsController.h"
#include "core/pools/PoolItemDealer.h"
#include "core/pools/PoolType.h"
#include "match/movers/BaseObjectMover.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Json.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/Routine.h"
#include "platform/physics/RaycastHit.h"

namespace CombatConstructionSystem {
class ICombatShooterSources;
class IDamageable;
class IDamageDealer;
}  // namespace CombatConstructionSystem

namespace Quillory::Match {

class BaseWeapon;
class BulletComponentDamageMultiplier;
class ITargetable;

// A straight bullet: flies from the start toward the aim point at its speed until it has gone its
// range or meets a collider (teammates of a shooting player are flown through). Only the owner's controlling client deals its damage; the other
// clients' copies fly through characters (the shooter's client reports the hit, StopOnHit) and stop
// on walls and props. Every hit and every end is also raised on the world's BulletEvents.
class BaseBullet : public Engine::Behaviour {
  public:
    using IDamageable = CombatConstructionSystem::IDamageable;
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;

    Engine::Event<BaseBullet*, IDamageable*> Hit;
    Engine::Event<BaseBullet*> Ended;
    Engine::Event<> Launched;

    // Below 0 only the target hit is damaged; else every shoot target within this ground radius.
    float damageRadius = -1;
    // Full damage inside; 0 or less: full damage in the whole radius.
    float internalDamageRadius = -1;
    float damagleMiltiplierInternalRadiusToRadius = 0;
    // The end effect sits on the ground below the bullet.
    bool playEffectOnGround = false;

    // What a bullet's template may add to its flight, looks and hits. A weapon's own bare bullets
    // have none of it, so it is made only when first asked for.
    struct Extras {
        // Flies the bullet when set; unset: a straight flight over the ground plane.
        Engine::Ref<BaseObjectMover> objectMover;
        // The looks for enemies and for the local team (components with a bullet look); either may
        // be missing.
        Engine::Ref<Engine::Component> enemyVisualObject;
        Engine::Ref<Engine::Component> temmeateVisualObject;
        std::vector<Abilities::Dot> dots;
        // Shown on a player or mob this bullet damages.
        Core::PoolItemDealer applyDamageEffect;
        // The end effect; the one for a hit on a damageable collider (a prop).
        Core::PoolItemDealer destroyEffect;
        Core::PoolItemDealer propsHitEffect;
        // Layer names whose hits show no end effect.
        std::vector<std::string> ingoreLayerForShowDestroyEffect;
        // The end effects of the last flight; only a bullet with effects shows any.
        Engine::Ref<Engine::GameObject> shownDestroyEffect;
        Engine::Ref<Engine::GameObject> shownTargetHitEffect;
    };
    BaseBullet() = default;
    Extras& MadeExtras();
    // None until first asked for.
    const Extras* FoundExtras() const { return extras_.get(); }
    std::vector<Abilities::Dot>& Dots() { return MadeExtras().dots; }
    Core::PoolItemDealer& ApplyDamageEffect() { return MadeExtras().applyDamageEffect; }
    Core::PoolItemDealer& DestroyEffect() { return MadeExtras().destroyEffect; }
    Core::PoolItemDealer& PropsHitEffect() { return MadeExtras().propsHitEffect; }
    std::vector<std::string>& IgnoredLayersForDestroyEffect() { return MadeExtras().ingoreLayerForShowDestroyEffect; }
    BaseObjectMover* ObjectMover() const { return extras_ ? extras_->objectMover.Get() : nullptr; }
    Engine::Component* EnemyLook() const { return extras_ ? extras_->enemyVisualObject.Get() : nullptr; }
    Engine::Component* TeammateLook() const { return extras_ ? extras_->temmeateVisualObject.Get() : nullptr; }

    struct Links {
        // Shakes the player camera (an area bullet of the local player).
        std::function<void()> shakeCamera;
        // The owner's ability of that name is active.
        std::function<bool(IDamageDealer&, const std::string&)> isAbilityActive;
    };
    struct Statics {
        Links links;
    };
    static Statics& S();

    static void Register(Engine::ComponentRegistry& registry);
    template <class B>
    static Engine::ComponentRegistry::Builder<B> RegisterBulletFields(Engine::ComponentRegistry& registry,
                                                                      const char* name) {
        auto b = registry.Register<B>(name);
        b.Setter("objectMover", [](B& bullet, const Engine::Json& j) { DeferMover(bullet, j); })
            .Field("damageRadius", static_cast<float B::*>(&B::damageRadius))
            .Field("internalDamageRadius", static_cast<float B::*>(&B::internalDamageRadius))
            .Field("damagleMiltiplierInternalRadiusToRadius",
                   static_cast<float B::*>(&B::damagleMiltiplierInternalRadiusToRadius))
            .Setter("dots", [](B& bullet, const Engine::Json& j) { bullet.Dots() = Abilities::DotsController::ReadDots(j, "BaseBullet"); })
            .Setter("applyDamageEffect", [](B& bullet, const Engine::Json& j) { Core::from_json(j, bullet.ApplyDamageEffect()); })
            .Setter("destroyEffect", [](B& bullet, const Engine::Json& j) { Core::from_json(j, bullet.DestroyEffect()); })
            .Setter("propsHitEffect", [](B& bullet, const Engine::Json& j) { Core::from_json(j, bullet.PropsHitEffect()); })
            .Field("playEffectOnGround", static_cast<bool B::*>(&B::playEffectOnGround))
            .Setter("ingoreLayerForShowDestroyEffect",
                    [](B& bullet, const Engine::Json& j) { j.get_to(bullet.IgnoredLayersForDestroyEffect()); })
            .Setter("enemyVisualObject", [](B& bullet, const Engine::Json& j) { DeferLook(bullet, j, false); })
            .Setter("temmeateVisualObject", [](B& bullet, const Engine::Json& j) { DeferLook(bullet, j, true); });
        return b;
    }

    // The mover named by a template path.
    static void DeferMover(BaseBullet& bullet, const Engine::Json& path);
    // The look named by a template path: the first component on that object that is a bullet look.
    static void DeferLook(BaseBullet& bullet, const Engine::Json& path, bool teammate);
    // The local team's look for shots of the local team (the local player included), the enemy
    // look for all others; the other look is off with its trails.
    void SetupVisuals();

    // Where the bullet goes back when released; unset: it is only switched off.
    void SetPoolSource(Core::PoolType type, std::string recordName);
    bool IsPooled() const { return poolSource_ && !poolSource_->record.empty(); }
    float DamageByDistance(float damage, float squaredDistance) const;
    // The damage after every multiplier of the bullet, in order.
    float MultipliedDamage(float amount) const;

    void Launch(float damage, float speed, float range, glm::vec3 start, glm::vec3 aim, IDamageDealer* owner,
                bool ownerOnly);
    void SetWeapon(BaseWeapon* weapon) { weapon_ = weapon; }
    BaseWeapon* Weapon() const { return weapon_.Get(); }
    bool IsFlying() const { return flying_; }
    // Its flight ended and its object went off; when (the world's time).
    bool IsEnded() const;
    float EndedAt() const { return endedAt_; }
    // How long an ended bullet's last look fades before it may fly again.
    static constexpr float kReleaseDelay = 0.5f;
    float Damage() const { return damage_; }
    // Ends the flight where the bullet is.
    void Stop();
    // A copy told that the shooter's bullet hit this target: a live bullet ends on the target's
    // spot at its own height, with no damage and no hit event.
    void StopOnHit(ITargetable* target);
    bool StoppedByRemoteHit() const { return stoppedByRemoteHit_; }

    void Update() override;
    void OnDestroy() override;

    // The end effect where the bullet ends, and the one where it hits a prop; the shown object, or
    // none. A point of (0, 0, 0) leaves the effect where the pool put it.
    virtual Engine::GameObject* ShowDestroyEffect(glm::vec3 point);
    virtual Engine::GameObject* ShowTargetHitEffect(glm::vec3 point);
    // The end effects of a hit (at most once per flight in which the bullet damaged something).
    void PlayHitEffects(bool damaged, const Engine::RaycastHit* hit);
    Engine::GameObject* ShownDestroyEffect() const { return extras_ ? extras_->shownDestroyEffect.Get() : nullptr; }
    Engine::GameObject* ShownTargetHitEffect() const {
        return extras_ ? extras_->shownTargetHitEffect.Get() : nullptr;
    }

  protected:
    // A kind that holds pool dealers of its own makes the extras first, so that every dealer of the
    // bullet is registered for preparation in the order of its fields.
    struct WithExtras {};
    explicit BaseBullet(WithExtras) { MadeExtras(); }
    IDamageDealer* OwnerDealer() const { return Owner(); }

  private:
    // Whether the hit counted (an ignored one lets the bullet fly on).
    bool OnHit(IDamageable* target, glm::vec3 point, bool onTrigger, const Engine::RaycastHit* hit = nullptr);
    void OnMoverHit(const Engine::RaycastHit& hit);
    void OnMoverFinished();
    void ApplyDamageTo(IDamageable* target, float amount);
    bool AreaDamage(IDamageDealer* owner, IDamageable* self);
    void Release();
    bool Decides(IDamageable* target) const;
    void Unsubscribe();
    void HitEffects(const Engine::RaycastHit* hit);
    void ShowDamageEffect(IDamageable* target, glm::vec3 point);
    Engine::GameObject* ShowEffect(Core::PoolItemDealer* source);
    static Engine::Routine StopOnHitRoutine(Engine::Ref<BaseBullet> self, uint32_t launch,
                                            Engine::Ref<Engine::Component> targetObject, ITargetable* target,
                                            float deadline);
    void FinishStopOnHit(ITargetable* target);
    bool StopOnHitReached(ITargetable* target, const Engine::Ref<Engine::Component>& targetObject, float deadline) const;
    float damage_ = 0, speed_ = 0, range_ = 0, travelled_ = 0, launchTime_ = 0, endedAt_ = 0;
    glm::vec3 direction_{0, 0, 1};
    // The shooter may leave while its bullet flies: an owner object is held weakly.
    IDamageDealer* Owner() const;
    static bool PassesThrough(IDamageDealer* owner, IDamageable& target);
    Engine::RefTo<IDamageDealer> owner_;
    // The owner's shooter side (its look tells the teams apart).
    const CombatConstructionSystem::ICombatShooterSources* Shooter() const;
    Engine::Ref<BaseWeapon> weapon_;
    bool ownerOnly_ = false;
    bool flying_ = false;
    bool stoppedByRemoteHit_ = false;
    // Only a bullet taken from a pool has one; it keeps it while it goes round that pool.
    struct PoolSource {
        Core::PoolType type = Core::PoolType::Main;
        std::string record;
    };
    std::unique_ptr<PoolSource> poolSource_;
    uint32_t launches_ = 0;
    bool hitEffectsPlayed_ = false;
    Engine::RoutineHandle stopOnHit_;
    std::unique_ptr<Extras> extras_;
};

}  // namespace Quillory::Match
