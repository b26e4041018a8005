/*
 * Declares the mob unit: its serialized settings, the attack and sense operations, the events it
 * raises and the private state behind them. The isMine_ flag splits the roles. The copy that has
 * it set writes its pose, animation and target to the stream, while MobNetworkController moves the
 * other copies towards what they receive. That controller also listens to Damaged and Died and
 * hands the weapon callbacks that read the mob's numbers. Other units are held through weak
 * handles, so a target or attacker may vanish between two calls and each getter result needs a
 * check.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "abilities/IDotReceiver.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/ITargetEventSources.h"
#include "matchbase/ITargetable.h"
#include "mobs/MobTypes.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/Routine.h"

namespace Engine {
// Forward declarations are enough here because these types appear only behind Ref, pointers or
// references. A source file that calls into one of them has to include its header itself.
class Collider;
class ComponentRegistry;
class GameObject;
namespace AI {
class NavMeshAgent;
}
}  // namespace Engine
namespace Particles {
class ParticleSystem;
}
namespace Render {
class Renderer;
}
namespace Tweening {
class UITweener;
}
namespace Anthill::AI {
class AntAIAgent;
}
namespace Realtime {
struct RealtimePlayer;
}
namespace Quillory::Match {
class BaseWeapon;
class PreShootVisualContainer;
}

namespace Quillory::Mobs {

class MobAnimatorController;
class MobNetworkController;
class MobSense;
class MobSoundsController;
class SpawnPointMob;

// A non-player creature: a combat unit that is damageable, deals damage, can be aimed at and takes
// damage over time. The room owner's copy decides through its planner agent; the other copies follow
// the owner's stream. Damage is applied where it happens and mirrored to the other copies.
class MobBaseController : public CombatConstructionSystem::CombatUnit,
                          public CombatConstructionSystem::IDamageable,
                          public CombatConstructionSystem::IDamageDealer,
                          public Match::ITargetable,
                          public Match::IShootAtTargetSource,
                          public Match::IKilledDamagableSource,
                          public Match::IRegisteredMob,
                          public Abilities::IDotReceiver {
  public:
    using IDamageable = CombatConstructionSystem::IDamageable;
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;
    using DamageParams = CombatConstructionSystem::DamageParams;
    using ITargetable = Match::ITargetable;

    static constexpr float kInterruptWindow = 6.0f;
    static constexpr float kRemoveDelay = 10.0f;
    static constexpr float kLowestFlash = 0.25f;

    // The match-wide mob events (per world).
    struct Statics {
        // (position, killer, big mob, the mob)
        Engine::Event<glm::vec3, IDamageDealer*, bool, IDamageable*> MobDied;
        // (damage truncated toward zero, attacker, big mob, the mob)
        Engine::Event<int32_t, IDamageDealer*, bool, IDamageable*> MobDamaged;
        // (the mob, dealer, damage, parameters or none)
        Engine::Event<IDamageable*, IDamageDealer*, float, const DamageParams*> AnyMobDamaged;
        // Seen from outside the mob library: the head bar and the damage effect are other subsystems'.
        std::function<void(MobBaseController&, bool show)> headBar;
        // The head bar goes back to its pool when the mob is removed.
        std::function<void(MobBaseController&)> releaseHeadBar;
        // The three hooks are plain std::function members and start empty. Calling an empty one
        // throws std::bad_function_call, so test it before the call.
        std::function<void(MobBaseController&, glm::vec3 direction, float damage)> damageEffect;
    };
    static Statics& S();
    static Statics& S(Engine::World& world);

    static void Register(Engine::ComponentRegistry& registry);

    // Serialized.
    MobAttackType mobType = MobAttackType::NoAttack;
    Engine::Ref<Anthill::AI::AntAIAgent> mobAiAgent;
    Engine::Ref<MobSense> mobSense;
    Engine::Ref<MobNetworkController> mobNetworkController;
    Engine::Ref<MobAnimatorController> mobAnimatorController;
    Engine::Ref<Engine::AI::NavMeshAgent> navMeshAgent;
    Engine::Ref<Engine::Collider> damagableCollider;
    Engine::Ref<Render::Renderer> _skinnedMeshRenderer;
    std::vector<Engine::Ref<Tweening::UITweener>> damagedTweeners;
    std::vector<Engine::Ref<Particles::ParticleSystem>> damagedEffects;
    Engine::Ref<Match::BaseWeapon> _baseWeapon;
    std::vector<Engine::Ref<Match::PreShootVisualContainer>> preShootVisualContainers;
    Engine::Ref<Particles::ParticleSystem> deadEffect;
    MobAggression typeAttackMob = MobAggression::Passive;
    MobMission typeGlobalMission = MobMission::Stay;
    // Compared squared against squared flat distances, so it works as a plain distance.
    float findTargetSqrDistance = 0;
    float attackRadius = 0;
    bool forcedGoToBaseOrPathPoint = false;
    float autoReturnToBaseOrPathPointDistance = 0;
    // The weapon gets a callback that reads this field at the moment of the call, not a copy taken
    // at setup. A change during the match therefore shows in the next read, and the same holds for
    // bulletSpeed and bulletDistance.
    float damage = 0;
    float bulletSpeed = 5;
    float bulletDistance = 8;
    float headUiUpOffset = 0;
    float speedAnimAttackModificator = 1;
    bool isBigMob = false;
    float delayLivingAfterShoot = 0.5f;
    // RestoreFullHealth() copies this value into health_, so with the default of 0 a restored mob
    // would have no health.
    float maxHealth = 0;
    float spawnHealth = 0;
    Engine::Ref<Tweening::UITweener> targetMarkTweener;
    Engine::Ref<Engine::GameObject> targetMarkTriangle;
    Engine::Ref<Engine::GameObject> shadow;
    Engine::Ref<MobSoundsController> soundsController;

    // Instance events.
    Engine::Event<glm::vec3, IDamageDealer*, bool, IDamageable*> Died;
    // Carries the damage, the dealer's id and the parameters or none. MobNetworkController answers
    // a raise with a message to the other copies unless the parameters say ownerOnly, so raising
    // it for damage that itself came from a message would send that damage out again.
    Engine::Event<float, std::string, const DamageParams*> Damaged;
    Engine::Event<> TargetMarkShown;
    Engine::Event<IDamageable*> KilledDamagable;
    ShotEvent ShootAtTarget;
    ShotEvent PreShootAtTarget;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Setup(glm::vec3 position, SpawnPointMob* point, bool active);
    // Takes the dealer as an id because that is how the damage message carries it, as an amount
    // followed by a text. ApplyDamage takes a live dealer pointer instead.
    void ApplyRemoteDamage(float amount, const std::string& dealerId);
    // Changes the health number and nothing else. The killed_ and deathVisualsApplied_ flags stay
    // as they are and no event is raised, so this alone does not bring a dead mob back.
    void RestoreFullHealth() { health_ = maxHealth; }
    void OnRoomOwnerChanged(const Realtime::RealtimePlayer& owner);

    // IDamageable.
    Engine::Transform* mainTransform() const override;
    // Reads the flag, not the health, so code that lowers health_ to 0 must also set killed_ for
    // the mob to count as dead. Once it is true, MobNetworkController neither writes nor reads
    // this mob's stream.
    bool IsKilled() const override { return killed_; }
    // The same id serves the mob as damageable and as dealer. The network code relies on this: a
    // bullet hit is sent with DamagableId() and looked up by the receiver with GetDealerById.
    std::string DamagableId() const override { return idDealer_; }
    CombatConstructionSystem::DamageableParameters Parameters() const override;
    void ApplyDamage(float amount, IDamageDealer* dealer, const DamageParams* parameters) override;
    bool IsCanBeDamaged(IDamageDealer* dealer) const override;
    // IDamageDealer.
    std::string idDealer() const override { return idDealer_; }
    int32_t CurrentTeam() const override { return kMobTeam; }
    bool IsMine() const override { return isMine_; }
    // Only flips the flag. MobNetworkController reads it afresh in each update and each stream
    // pass, so the mob starts or stops following the stream from the next one.
    void SetIsMine(bool mine) { isMine_ = mine; }
    // The dealer interface asks for a mutable pointer from a const method, hence the cast. It is
    // valid as long as the mob object itself was not created const. The non-const overload below
    // serves the other interface and returns the same object.
    IDamageable* Damageable() const override { return const_cast<MobBaseController*>(this); }
    // IRegisteredMob.
    IDamageable* Damageable() override { return this; }
    // ITargetable.
    void EnableTargetMark(bool on) override;
    glm::vec3 AimPoint() const override;
    // Shot and kill sources.
    ShotEvent& OnShootAtTarget() override { return ShootAtTarget; }
    ShotEvent& OnPreShootAtTarget() override { return PreShootAtTarget; }
    Engine::Event<IDamageable*>& OnKilledDamagable() override { return KilledDamagable; }
    // IDotReceiver.
    void ApplyDotDamage(float amount, Render::Color color, CombatConstructionSystem::DotType dotType,
                        IDamageDealer* dealer) override;
    void ApplyDot(const Abilities::Dot& dot, IDamageDealer* dealer) override;

    // Attack pose, driven by the animation events.
    void BeginAttack();
    void FireAtTarget();
    // MobNetworkController calls this with true on a following copy when an attack is running and
    // the streamed target no longer resolves.
    void EndAttack(bool delayed);

    // Sense operations.
    ITargetable* AsValidTarget(ITargetable* candidate) const;
    bool IsInFindRange(ITargetable* candidate) const;
    ITargetable* FindTargetAmongAll() const;
    ITargetable* FindTargetAmongAttackers();
    void SetTarget(ITargetable* candidate);
    void OnTargetKilled(IDamageable* killed);
    void ClearTargets();
    void MoveTo(glm::vec3 point, MobMoveKind kind);
    bool CanMove();
    bool ShouldReturnHome() const;
    bool CanAttack(ITargetable* target) const;
    bool HasLineOfSight(ITargetable* target) const;
    void LookAtFlat(const Engine::Transform* target);
    void FaceTowards(glm::vec3 point);

    // Queries.
    // None once the target's object is gone.
    ITargetable* Target() const { return target_.Get(); }
    // The attackers that still live.
    std::vector<IDamageDealer*> Attackers() const;
    void RemoveAttacker(ITargetable* target);
    bool IsAttacking() const { return isAttacking_; }
    // While this or IsAttacking() is true, a following copy keeps taking position and animation
    // from the stream but leaves its rotation alone.
    bool IsStunned() const;
    float Health() const { return health_; }
    float MaxHealth() const { return maxHealth; }
    SpawnPointMob* SpawnPoint() const;
    int32_t BotsEndZoneConnection() const { return botsEndZoneConnection_; }
    glm::vec3 HomePosition() const { return home_; }
    glm::vec3 Destination() const { return destination_; }
    MobMoveKind MoveKind() const { return moveKind_; }
    glm::vec3 AimPosition() const { return aimPosition_; }
    bool DeathVisualsApplied() const { return deathVisualsApplied_; }
    bool TargetMarkIsShown() const { return targetMarkShown_; }
    bool IsSetUp() const { return setUp_; }
    float FlashOpacity() const { return flashOpacity_; }

  private:
    // False when a handler of the damage or death events destroyed the mob: touch nothing of it then.
    [[nodiscard]] bool TakeDamage(float amount, IDamageDealer* dealer);
    [[nodiscard]] bool Die(IDamageDealer* killer);
    void ApplyDeathVisuals();
    void EndAttackNow();
    void RespawnAtPoint();
    void Unregister();
    void SetNavigation(bool on);
    // The target the attack uses: the mob's own on the owner's copy, the streamed one elsewhere.
    ITargetable* AttackTarget() const;
    // The routines are static and take the mob as a Ref by value. A routine can still be waiting
    // after the mob is destroyed; its own Ref can be tested after a wait, while a plain this
    // pointer or a reference parameter could dangle.
    static Engine::Routine StartRoutine(Engine::Ref<MobBaseController> self);
    static Engine::Routine InterruptWindowRoutine(Engine::Ref<MobBaseController> self);
    static Engine::Routine HitEffectRoutine(Engine::Ref<MobBaseController> self, glm::vec3 direction, float amount);
    static Engine::Routine DamageFeedbackRoutine(Engine::Ref<MobBaseController> self);
    static Engine::Routine FlashRoutine(Engine::Ref<MobBaseController> self);
    static Engine::Routine EndAttackRoutine(Engine::Ref<MobBaseController> self);
    static Engine::Routine ReviveRoutine(Engine::Ref<MobBaseController> self, float seconds);
    static Engine::Routine RemoveRoutine(Engine::Ref<MobBaseController> self);
    void ApplyFlash(float value);

    std::string idDealer_;
    float health_ = 0;
    bool isMine_ = false;
    bool killed_ = false;
    bool setUp_ = false;
    bool started_ = false;
    Engine::RefTo<ITargetable> target_;
    // Entries can outlast the units they point to. Attackers() builds a new vector of the living
    // ones, so its size may be smaller than this list's and its indices do not match.
    std::vector<Engine::RefTo<IDamageDealer>> attackers_;
    glm::vec3 destination_{0};
    MobMoveKind moveKind_ = MobMoveKind::None;
    glm::vec3 home_{0};
    bool isAttacking_ = false;
    glm::vec3 aimPosition_{0};
    // Stored as the base component type, so SpawnPoint() has to cast it back to SpawnPointMob, and
    // that class must be fully defined where the cast is made.
    Engine::Ref<Engine::Component> spawnPoint_;
    // BotsEndZoneConnection() returns -1 until a connection is assigned, so check for it before
    // using the result as an index.
    int32_t botsEndZoneConnection_ = -1;
    bool deathVisualsApplied_ = false;
    bool targetMarkShown_ = false;
    bool registered_ = false;
    bool removed_ = false;
    Engine::RoutineHandle endAttackRoutine_;
    Engine::RoutineHandle interruptRoutine_;
    Engine::RoutineHandle flashRoutine_;
    // Starts at the floor of 0.25, not at 0, so FlashOpacity() already reports 0.25 before a flash
    // has run.
    float flashOpacity_ = kLowestFlash;
};

}  // namespace Quillory::Mobs
