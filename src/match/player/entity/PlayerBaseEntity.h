#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "abilities/IBuffReceiver.h"
#include "abilities/IDotReceiver.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatParametersHolder.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/ICombatPlayerEvents.h"
#include "matchbase/ICombatWeaponHolder.h"
#include "combat/projectiles/ICombatShooterSources.h"
#include "match/player/entity/BuffType.h"
#include "match/player/entity/DeathSource.h"
#include "match/player/entity/PlayerEffectType.h"
#include "match/player/network/DamageKind.h"
#include "match/player/network/INetworkPlayer.h"
#include "match/player/network/IStreamedPlayer.h"
#include "match/player/weapons/IAmmoOwner.h"
#include "match/player/weapons/IWeaponOwner.h"
#include "matchbase/GameMode.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/ITargetEventSources.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/RotationMemo.h"
#include "platform/engine/Routine.h"
#include "progress/config/CatStatsRow.h"

namespace Engine {
class CharacterController;
class Collider;
class ComponentRegistry;
}  // namespace Engine

namespace Quillory::Match {

class BaseWeapon;
class PlayerCharacterView;
class PlayerNetworkController;

// The in-match actor of one player or bot: a combat unit that is damageable, deals damage, can be
// aimed at and receives buffs. Every client holds one per participant; the owner decides deaths.
class PlayerBaseEntity : public CombatConstructionSystem::CombatUnit,
                         public CombatConstructionSystem::IDamageable,
                         public CombatConstructionSystem::IDamageDealer,
                         public CombatConstructionSystem::ICombatParametersHolder,
                         public CombatConstructionSystem::ICombatPlayerEntity,
                         public CombatConstructionSystem::ICombatPlayerEvents,
                         public ITargetable,
                         public IRegisteredPlayer,
                         public INetworkPlayer,
                         public IStreamedPlayer,
                         public IShootAtTargetSource,
                         public IKilledDamagableSource,
                         public IWeaponOwner,
                         public IAmmoOwner,
                         public CombatConstructionSystem::ICombatWeaponHolder,
                         public CombatConstructionSystem::ICombatShooterSources,
                         public Abilities::IBuffReceiver,
                         public Abilities::IDotReceiver {
  public:
    using IDamageable = CombatConstructionSystem::IDamageable;
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;
    using DamageParams = CombatConstructionSystem::DamageParams;
    using Stats = CatStatsRow;

    static constexpr float kHealthFloorShare = 0.1f;
    static constexpr float kBotVersusBotFactor = 0.5f;
    static constexpr float kSpawnImmortality = 3.0f;
    static constexpr float kStartArrowTime = 3.0f;

    // Events shared by all entities of the world.
    struct Statics {
        Engine::Event<PlayerBaseEntity*, float, IDamageDealer*> AnyPlayerDamaged;
        Engine::Event<PlayerBaseEntity*, IDamageDealer*, float, const DamageParams&> AnyPlayerHit;
        Engine::Event<PlayerBaseEntity*, IDamageDealer*> AnyPlayerKilled;
        Engine::Event<ITargetable*> AnyTargetChanged;
        Engine::Event<PlayerBaseEntity*> AnyPlayerRespawned;
        Engine::Event<PlayerBaseEntity*> AnyPlayerSpawned;
        Engine::Event<PlayerBaseEntity*> AnyCombatBanChanged;
        Engine::Event<float> LocalPlayerHealthAdded;
    };
    static Statics& S();

    static void Register(Engine::ComponentRegistry& registry);

    // References set by the configurator.
    Engine::Ref<PlayerCharacterView> characterView;
    Engine::Ref<PlayerNetworkController> networkController;
    Engine::Ref<Engine::CharacterController> characterController;

    // Instance events.
    Engine::Event<> Spawned;
    Engine::Event<> ResetDone;
    Engine::Event<float, const std::string&, const std::string&, DamageKind,
                  CombatConstructionSystem::DotType>
        DamageBroadcast;
    Engine::Event<float, IDamageDealer*> DamageTaken;
    Engine::Event<const std::string&> Killed;
    Engine::Event<> Notified;
    Engine::Event<float> Healed;
    Engine::Event<float> HealthAdded;
    Engine::Event<BuffType> BuffNotified;
    Engine::Event<> Respawned;
    Engine::Event<glm::vec3, glm::quat> PositionSet;
    Engine::Event<> Initialized;
    Engine::Event<glm::vec3, glm::quat> Teleported;
    ShotEvent PreShootAtTarget;
    ShotEvent ShootAtTarget;
    ShotEvent EndShootAtTarget;
    Engine::Event<IDamageable*> KilledDamagable;

    PlayerBaseEntity();

    void Awake() override;
    // Initialisation, once, after the references are set.
    void Init(const std::string& characterName);
    // The configurator's mark for the one entity that the local human steers.
    void MarkLocalPlayer(bool on) { localPlayer_ = on; }

    // Identity.
    std::string PlayerId() const override { return playerId_; }
    const std::string& Nickname() const { return nickname_; }
    int32_t CurrentTeam() const override { return team_; }
    int32_t PlayerTeam() const override { return team_; }
    bool IsBot() const override { return isBot_; }
    std::string CharacterName() const override { return characterName_; }
    int32_t ViewId() const override { return viewId_; }
    bool IsMine() const override { return isMine_; }
    void SetIsMine(bool mine) { isMine_ = mine; }
    bool IsInitialized() const override { return initialized_; }
    const Stats& GetStats() const { return stats_; }
    int32_t Level() const { return level_; }

    // Team tests.
    bool IsLocalPlayer() const override { return localPlayer_; }
    bool IsLocalTeam();
    // The same test, naming the local player it compared with (none before that one spawns).
    bool IsLocalTeam(PlayerBaseEntity*& localPlayer);
    // ICombatShooterSources: the same test (it only notes that the local player was found).
    bool IsLocalTeam() const override { return const_cast<PlayerBaseEntity*>(this)->IsLocalTeam(); }
    bool IsSameTeam(const PlayerBaseEntity& other) const { return team_ == other.team_; }
    Core::PoolItemDealer* AbilityBulletDealer() const override;

    // Derived statistics.
    float MaxHealth() const;
    float MoveSpeed() const;
    float WalkSpeed() const { return MoveSpeed() * 0.5f; }
    float FireRate() const;
    // Both, from one look-up of the buffs (the animation reads them together every frame).
    std::pair<float, float> MoveSpeedAndFireRate() const;
    float Damage() const;
    float BaseDamage() const { return stats_.damage; }
    float EffectiveDps() const;
    float BulletSpeed() const;
    float ReloadSpeed() const;
    float ShootingRange() const;
    float BuffMultiplier(BuffType type) const;

    bool GetCombatParameterValue(const std::string& name, float& value) override;

    // State.
    float CurrentHealth() const override { return currentHealth_; }
    void SetCurrentHealth(float health) { currentHealth_ = health; }
    bool IsKilled() const override { return killed_; }
    bool IsMoving() const override;
    void SetMoving(bool moving) override { moving_ = moving; }
    // The flag itself, whatever the stick says.
    bool MovingFlag() const { return moving_; }
    bool IsShooting() const override { return shooting_; }
    void SetShooting(bool shooting) override;
    bool IsInAttack() const { return inAttack_; }
    void SetInAttack(bool on) { inAttack_ = on; }
    bool IsStunned();
    bool IsInputLocked();
    bool IsShootBlockedByConnection() const { return shootBlocked_; }
    bool IsCombatBanned() const override { return combatBanned_; }
    bool IsProtected() const override { return immortal_; }
    void SetImmortal(bool on) override { immortal_ = on; }
    void SetSecondProtection(bool) override {}
    bool IsMovementBlocked() const { return movementBlocked_; }
    void SetMovementBlocked(bool on) { movementBlocked_ = on; }
    bool IgnoresObstacles() const { return ignoreObstacles_; }
    void SetIgnoreObstacles(bool on) { ignoreObstacles_ = on; }
    bool IsHealthFloorActive() const { return healthFloor_; }
    // Damage stops at the floor share of the maximum health: the entity can be hurt but not killed.
    void SetHealthFloor(bool on) { healthFloor_ = on; }
    void LockInputByConnection() { inputLocked_ = true; }
    void UnlockInputByConnection() { inputLocked_ = false; }
    void BlockShootByConnection() { shootBlocked_ = true; }
    void UnblockShootByConnection() { shootBlocked_ = false; }
    bool IsMyControllBuffReceiver() const;
    bool IsEffectShown(PlayerEffectType type) const { return shownEffects_.count(type) > 0; }

    // Movement tracking.
    glm::vec3 Velocity() const { return displacement_; }
    glm::vec3 FrameDisplacement() const override { return displacement_; }
    float YawDelta() const { return yawDelta_; }

    // Targeting.
    // None once a target object has been destroyed.
    ITargetable* CurrentTarget() const override;
    void SetCurrentTarget(ITargetable* target) override;
    std::string CurrentTargetId() const override;
    void EnableTargetMark(bool on) override;
    bool IsOwnCollider(const Engine::Collider* collider) const;
    bool AutoHold() const override { return autoHold_; }
    void SetAutoHold(bool on) override { autoHold_ = on; }

    // Weapons. A player's first weapon id is 0 (its own counter), unlike other owners' weapons.
    int32_t RegisterWeapon(BaseWeapon& weapon) override;
    int32_t NextWeaponId() { return ++lastWeaponId_; }
    BaseWeapon* Weapon() const;
    INetworkWeapon* CurrentWeapon() override;
    // ICombatWeaponHolder: the same weapon, as the ability bridges listen to it.
    Engine::Component* HeldWeapon() const override;
    INetworkWeapon* WeaponById(int32_t id) override;
    // The weapon registered under this id, or none.
    BaseWeapon* RegisteredWeapon(int32_t id) const;
    bool TryUseAbilityOnTarget(ITargetable* target) override;
    Engine::Transform* WeaponShootPoint() const override;
    Engine::Transform* WeaponAimPoint() const override;
    glm::vec3 AimPoint() const override;

    // Roles.
    Engine::Transform* mainTransform() const override;
    IDamageable* Damageable() const override { return const_cast<PlayerBaseEntity*>(this); }
    IDamageable* Damageable() override { return this; }
    std::string DamagableId() const override { return playerId_; }
    std::string idDealer() const override { return playerId_; }
    std::string BuffReceiverID() const override { return playerId_; }
    CombatConstructionSystem::DamageableParameters Parameters() const override { return parameters_; }
    // What the parameters answer, read without their two function calls (they are never replaced).
    HealthValues HealthNow() const override { return {currentHealth_, MaxHealth()}; }
    ShotEvent& OnShootAtTarget() override { return ShootAtTarget; }
    ShotEvent& OnPreShootAtTarget() override { return PreShootAtTarget; }
    Engine::Event<IDamageable*>& OnKilledDamagable() override { return KilledDamagable; }
    Engine::Event<glm::vec3, glm::quat>& PositionSetEvent() override { return PositionSet; }

    // Damage, death and respawn.
    bool IsCanBeDamaged(IDamageDealer* dealer) const override;
    PlayerBaseEntity* PlayerEntity() override { return this; }
    void ApplyDamage(float amount, IDamageDealer* dealer, const DamageParams* parameters) override;
    // A tick of a dot: the ordinary damage path with the dot's type (the colour is the damage
    // numbers' to show).
    void ApplyDotDamage(float amount, Render::Color color, CombatConstructionSystem::DotType dot,
                        IDamageDealer* dealer) override;
    void ApplyDot(const Abilities::Dot& dot, IDamageDealer* dealer) override;
    void Kill() override;
    void ReceiveNetworkDamage(float amount, const std::string& victimId, const std::string& dealerId,
                              DamageKind kind, std::optional<DotType> dot);
    void Heal(float amount) override;
    void AddHealth(float amount);
    void DieFromNetwork(IDamageDealer* killer);
    void RaiseTeleported(glm::vec3 position, glm::quat rotation);
    void RespawnFromNetwork(glm::vec3 position, glm::quat rotation);
    void Respawn(glm::vec3 position, glm::quat rotation);
    void Reset();
    void ApplyNetworkRotation(glm::quat rotation);
    void StartCombatBan(float seconds) override;
    // Shows this player out of its grass on every client for a while.
    void RevealFromGrass() override;
    void RaiseBuffNotified(BuffType type) { BuffNotified.Raise(type); }
    void RaiseEndShootAtTarget() { EndShootAtTarget.Raise(this, CurrentTarget()); }
    void ShowEffect(PlayerEffectType type, float duration);
    void ShowEffectUntilHidden(PlayerEffectType type);
    void HideEffect(PlayerEffectType type);

    // ICombatPlayerEvents.
    void AddSpawned(const Engine::EventKey& key, std::function<void()> handler) override {
        Spawned.Add(key, std::move(handler)).Detach();
    }
    void RemoveSpawned(const Engine::EventKey& key) override { Spawned.Remove(key); }
    void AddKilled(const Engine::EventKey& key, std::function<void(const std::string&)> handler) override {
        Killed.Add(key, std::move(handler)).Detach();
    }
    void RemoveKilled(const Engine::EventKey& key) override { Killed.Remove(key); }

    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void DealDamage(float amount, IDamageDealer* dealer, DamageKind kind, const DamageParams* parameters);
    // knownDealer: the dealer of a hit dealt on this client, kept when its id names no registered dealer.
    void ReceiveDamage(float amount, const std::string& dealerId, DamageKind kind,
                       const DamageParams* parameters, IDamageDealer* knownDealer = nullptr);
    void Die(IDamageDealer* killer);
    DeathSource DeathSourceOf(IDamageDealer* killer) const;
    void ReadSpawnData();
    void StoreTarget(ITargetable* target);
    void WireNetworkController();
    void Register();
    Engine::Routine CombatBanRoutine(float seconds);
    Engine::Routine ImmortalityRoutine();
    Engine::Routine TargetingMeRoutine();
    Engine::Routine StartArrowRoutine();
    void OnMatchStarted();
    GameMode Mode() const;
    // The world's service for what this entity asks of a neighbour.
    template <class I>
    I& Service() const;

    std::string playerId_, nickname_, characterName_;
    // The buff service's number for playerId_, and the service that gave it (compared, never read).
    mutable int32_t buffSlot_ = -1;
    mutable const void* buffSlotOwner_ = nullptr;
    int32_t team_ = 0;
    bool isBot_ = false;
    int32_t viewId_ = -1;
    bool isMine_ = true;
    bool localPlayer_ = false;
    int32_t level_ = 1;
    Stats stats_;
    CombatConstructionSystem::DamageableParameters parameters_;

    float currentHealth_ = 0;
    bool killed_ = false;
    bool movementBlocked_ = false;
    bool immortal_ = false;
    bool ignoreObstacles_ = false;
    bool healthFloor_ = false;
    bool moving_ = false, shooting_ = false, inAttack_ = false, autoHold_ = false;
    Engine::RefTo<ITargetable> target_;
    bool initialized_ = false;
    bool combatBanned_ = false;
    bool inputLocked_ = false, shootBlocked_ = false;
    bool localTeamFound_ = false;
    bool teamRead_ = false;
    std::map<int32_t, Engine::Ref<BaseWeapon>> weapons_;
    int32_t lastWeaponId_ = -1;
    glm::vec3 lastPosition_{0}, displacement_{0};
    float lastYaw_ = 0, yawDelta_ = 0;
    Engine::RotationMemo<float> yaw_;
    std::set<PlayerEffectType> shownEffects_;
    Engine::RoutineHandle banRoutine_, immortalityRoutine_, targetingMeRoutine_, startArrowRoutine_;
    Engine::Event<>* matchStarted_ = nullptr;
};

}  // namespace Quillory::Match
