/*
 * Keeps the match state of one player or bot: identity, buffed statistics, target, health, death
 * and respawn. Init has to read the spawn data first, because the statistics, the network wiring
 * and the target registration build on it. Actions taken on this client raise events that
 * WireNetworkController forwards to the network controller, while received messages enter through
 * separate methods that end in the same damage, heal, death and respawn code. A handler may
 * destroy the entity during an event, so the steps after a raise run only when RaiseFor returns
 * true, and an alive reference guards the other hooks.
 */
#include "match/player/entity/PlayerBaseEntity.h"

#include <algorithm>
#include <cmath>

#include "abilities/DotsController.h"
#include "combat/CombatDeathHandlerExecution.h"
#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"
#include "combat/CombatUnitSynch.h"
#include "combat/IAboveHeadContainer.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "core/tools/NicknameText.h"
#include "match/player/entity/ILocalPlayerSource.h"
#include "match/player/entity/IPlayerAbilities.h"
#include "match/player/entity/IPlayerBalance.h"
#include "match/player/entity/IPlayerBuffs.h"
#include "match/player/entity/IPlayerControls.h"
#include "match/player/entity/IPlayerDeathRecords.h"
#include "match/player/entity/IPlayerEffectsDisplay.h"
#include "matchbase/IGemThrower.h"
#include "match/player/entity/IPlayerRules.h"
#include "match/player/entity/IPlayerTargetRelations.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/room/RealtimePlayerProperties.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RaiseFor.h"
#include "platform/engine/Services.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeRoom.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

using CombatConstructionSystem::CombatEffectType;
using CombatConstructionSystem::CombatLinks;

namespace {
constexpr const char* kTag = "[PlayerBaseEntity] ";
// The y of the Euler angles alone (the other two are not read).
float Yaw(const glm::quat& r) { return glm::degrees(glm::yaw(r)); }
}  // namespace

// The shared events, such as AnyPlayerKilled, are held per world, so listeners in one world do not
// hear the players of another.
PlayerBaseEntity::Statics& PlayerBaseEntity::S() {
    return Engine::World::Current().Statics<PlayerBaseEntity>();
}

void PlayerBaseEntity::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<PlayerBaseEntity>(registry, "PlayerBaseEntity")
        .Ref("characterView", &PlayerBaseEntity::characterView)
        .Ref("networkController", &PlayerBaseEntity::networkController)
        .Ref("characterController", &PlayerBaseEntity::characterController)
        // The entity is the player's combat unit: a template may give it a synchroniser.
        .Component()
        .Ref("synch", &CombatConstructionSystem::CombatUnit::synch);
}

template <class I>
I& PlayerBaseEntity::Service() const {
    return Engine::Services::Of(*world()).Get<I>();
}

GameMode PlayerBaseEntity::Mode() const {
    return Service<IPlayerRules>().CurrentMode();
}

Core::PoolItemDealer* PlayerBaseEntity::AbilityBulletDealer() const {
    return Service<IPlayerAbilities>().AbilityBulletDealer(*this);
}

PlayerBaseEntity::PlayerBaseEntity() {
    // These lambdas capture this and work out their value on each call, so readers see current
    // health and buffs and not a copy from construction.
    parameters_.maxHealth = [this] { return MaxHealth(); };
    parameters_.currentHealth = [this] { return currentHealth_; };
    parameters_.isProtected = [this] { return IsProtected(); };
}

// Initialisation --------------------------------------------------------------------------------

void PlayerBaseEntity::Awake() {
    CombatUnit::Awake();
}

// Fills the identity, team and level from the network view and throws when the data cannot be
// used. It can run twice, from IsLocalTeam and later from Init, so it only overwrites fields and
// registers nothing.
void PlayerBaseEntity::ReadSpawnData() {
    auto* view = GetComponent<Realtime::RealtimeView>();
    if (!view) throw std::runtime_error("no network view");
    viewId_ = view->ViewID();
    const auto& data = view->InstantiationData();
    // Empty data means a human player. For a bot the layout is: flag, id, team, nickname, hence
    // the check for four values below.
    isBot_ = !data.empty() && data[0].AsBool();
    auto& client = Realtime::RealtimeClient::Of(*gameObject()->world());
    if (isBot_) {
        if (data.size() < 4) throw std::runtime_error("bot spawn data too short");
        playerId_ = data[1].AsString();
        // The remembered buff slot belonged to the former id. Clearing its owner makes WithSlot
        // ask for a new one at the next statistic.
        buffSlotOwner_ = nullptr;
        team_ = data[2].AsInt32();
        // Names come from other clients: shown everywhere in the match, so they lose their mark-up here.
        nickname_ = NicknameText::StripMarkup(data[3].AsString());
        // The bot's level follows the room: the average character level less one, at least 1.
        level_ = 1;
        if (const auto* room = client.CurrentRoom(); room && !room->players.empty()) {
            // The average is a whole-number division: levels 5, 8 and 8 give 21 / 3 = 7, so the
            // bot gets 6. Levels 1 and 2 give 1, less one is 0, which the clamp raises to 1.
            int64_t sum = 0;
            for (const auto& [actor, p] : room->players)
                sum += RealtimePlayerProperties::GetCharacterLevel(&p);
            level_ = std::clamp(static_cast<int32_t>(sum / static_cast<int64_t>(room->players.size())) - 1, 1,
                                999);
        }
    } else {
        const Realtime::RealtimePlayer* owner = client.Player(view->OwnerActor());
        team_ = RealtimePlayerProperties::GetTeam(owner);
        playerId_ = RealtimePlayerProperties::GetUserID(owner);
        buffSlotOwner_ = nullptr;
        nickname_ = owner ? NicknameText::StripMarkup(owner->nickName) : std::string();
        level_ = RealtimePlayerProperties::GetCharacterLevel(owner);
    }
}

void PlayerBaseEntity::Init(const std::string& characterName) {
    // The flag is set only near the end, so an Init that stopped on rejected spawn data can be
    // called again, while one that went through is not repeated.
    if (initialized_) return;
    characterName_ = characterName;
    try {
        ReadSpawnData();
    } catch (const std::exception& e) {
        // Stopping here leaves the entity out of the buff service, the network wiring and the
        // target lists, as it has no reliable id or team to enter them with.
        Engine::Debug::LogError(std::string(kTag) + "spawn data rejected: " + e.what(), gameObject());
        return;
    }
    // A missing row is logged but does not stop the set-up, which goes on with the values stats_
    // already holds.
    if (auto row = Service<IPlayerBalance>().StatsRow(characterName_, level_)) {
        stats_ = *row;
    } else {
        Engine::Debug::LogError(
            std::string(kTag) + "Missed balance row " + characterName_ + " level " + std::to_string(level_),
            gameObject());
    }
    Service<IPlayerBuffs>().RegisterBuffReceiver(*this);
    if (BaseWeapon* w = Weapon()) {
        // The weapon receives functions and not numbers: each call works the statistic out again
        // with the buffs of that moment.
        w->Setup(
            this, [this] { return Damage(); }, [this] { return BulletSpeed(); },
            [this] { return ShootingRange(); });
    }
    // The handlers are attached before Initialize is called below, so whatever it raises already
    // finds them.
    WireNetworkController();
    std::vector<int32_t> abilities;
    if (isBot_) {
        abilities = Service<IPlayerAbilities>().BotAbilities(characterName_);
    } else if (auto* view = GetComponent<Realtime::RealtimeView>()) {
        auto& client = Realtime::RealtimeClient::Of(*gameObject()->world());
        abilities =
            RealtimePlayerProperties::GetCharacterEquippedAbilities(client.Player(view->OwnerActor()));
    }
    Service<IPlayerAbilities>().InitAbilities(*this, abilities);
    if (networkController) networkController->Initialize();
    // Needs stats_ and the buff registration from above, since it fills the health to MaxHealth.
    // It also records the present position, so the first LateUpdate does not measure a jump from
    // an unset one.
    Reset();
    if (characterView) {
        // The target is read when the shot moment comes, not when the handler is added, so a
        // change of target in between is respected.
        characterView->ShootMoment.Add(Engine::EventKey::Of(this),
                                       [this] { (void)Engine::RaiseFor(*this, ShootAtTarget, this, CurrentTarget()); }).Detach();
        characterView->PreShootMoment.Add(Engine::EventKey::Of(this),
                                          [this] { (void)Engine::RaiseFor(*this, PreShootAtTarget, this, CurrentTarget()); }).Detach();
    }
    Register();
    // The marks controller answers what stuns or locks this player only for the types it tracks.
    if (auto* marks = CombatConstructionSystem::CombatEffectMarksController::Instance()) {
        marks->RegisterEffectType(this, CombatEffectType::Stun);
        marks->RegisterEffectType(this, CombatEffectType::LockInput);
    }
    // Set before the spawn events, so their handlers already find the entity initialised.
    initialized_ = true;
    if (IsLocalPlayer()) {
        matchStarted_ = Service<IPlayerRules>().MatchStartedEvent();
        if (matchStarted_) matchStarted_->Add(Engine::EventKey::Of(this), [this] { OnMatchStarted(); }).Detach();
        // In the training modes the local player cannot be brought below a share of its maximum
        // health; IsCanBeDamaged and ApplyDamage both apply this flag.
        healthFloor_ = IsTraining(Mode());
    }
    // The shared event comes before the entity's own Initialized, which is left out if a handler
    // of the first destroyed the entity.
    if (!Engine::RaiseFor(*this, S().AnyPlayerSpawned, this)) return;
    (void)Engine::RaiseFor(*this, Initialized);
}

// Connects both directions: the controller's received events call into the entity, and the
// entity's own events go out through the controller. Without a controller the entity works on this
// client alone.
void PlayerBaseEntity::WireNetworkController() {
    PlayerNetworkController* net = networkController.Get();
    if (!net) return;
    net->entity = this;
    const auto key = Engine::EventKey::Of(this);
    net->DamageReceived.Add(key,
                            [this](float a, const std::string& v, const std::string& d, DamageKind k,
                                   std::optional<DotType> dot) { ReceiveNetworkDamage(a, v, d, k, dot); }).Detach();
    // The received respawn goes to RespawnFromNetwork, which does not raise Teleported; raising it
    // would hand the same teleport back to the controller.
    net->RespawnReceived.Add(key, [this](glm::vec3 p, glm::quat r) { RespawnFromNetwork(p, r); }).Detach();
    // AddHealth and not Heal: Heal raises Healed, and the handler below would pass the received
    // heal to the controller again.
    net->HealReceived.Add(key, [this](float a) { AddHealth(a); }).Detach();
    net->KillReceived.Add(key, [this](IDamageDealer* k) { DieFromNetwork(k); }).Detach();
    // The two DotType enums are matched by number, so their values must stay equal.
    // ReceiveNetworkDamage casts the other way.
    DamageBroadcast.Add(key, [net](float a, const std::string& v, const std::string& d, DamageKind k,
                                   CombatConstructionSystem::DotType dot) {
        net->OnDamageBroadcast(a, v, d, k, static_cast<DotType>(dot));
    }).Detach();
    Healed.Add(key, [net](float a) { net->OnHealed(a); }).Detach();
    Killed.Add(key, [net](const std::string& killer) { net->OnKilled(killer); }).Detach();
    Teleported.Add(key, [net](glm::vec3 p, glm::quat r) { net->OnTeleported(p, r); }).Detach();
}

// Enters the entity in the world's target lists under its roles, and does nothing when the world
// has no InGameTargets. OnDestroy undoes these entries, so an addition here needs its counterpart
// there.
void PlayerBaseEntity::Register() {
    InGameTargets* targets = InGameTargets::Of(*gameObject()->world());
    if (!targets) return;
    targets->RegisterDealer(*this);
    targets->RegisterTargetable(*this);
    targets->AddTargetable(*this);
    if (characterController) targets->RegisterDamageable(*characterController, *this);
    // A human's view may use the character controller itself as its collider, which the line above
    // has already registered. For a bot the view's collider is registered in either case.
    if (characterView && characterView->characterCollider &&
        (isBot_ || characterView->characterCollider.Get() != characterController.Get())) {
        targets->RegisterDamageable(*characterView->characterCollider, *this);
    }
    targets->RegisterPlayer(*this);
}

// Statistics ------------------------------------------------------------------------------------

namespace {
// The buff service, with the player's slot asked of it again only when the service is another.
IPlayerBuffs& WithSlot(IPlayerBuffs& buffs, const std::string& id, int32_t& slot, const void*& owner) {
    // The slot is valid only for the service that gave it. An answer of -1 is remembered too, so
    // the lookup is not repeated for a service that knows only ids.
    if (owner != &buffs) {
        slot = buffs.BuffSlot(id);
        owner = &buffs;
    }
    return buffs;
}
// A stat scaled by two buff types: one look-up of the service serves both.
std::pair<float, float> TwoMultipliers(IPlayerBuffs& buffs, int32_t slot, const std::string& id, BuffType a, BuffType b) {
    // A negative slot means the service knows the player by id only, so the two multipliers are
    // asked for one by one.
    if (slot < 0) return {buffs.BuffMultiplier(id, a), buffs.BuffMultiplier(id, b)};
    return buffs.BuffMultipliersAt(slot, a, b);
}
}  // namespace

float PlayerBaseEntity::BuffMultiplier(BuffType type) const {
    IPlayerBuffs& buffs = WithSlot(Service<IPlayerBuffs>(), playerId_, buffSlot_, buffSlotOwner_);
    return buffSlot_ < 0 ? buffs.BuffMultiplier(playerId_, type) : buffs.BuffMultiplierAt(buffSlot_, type);
}
float PlayerBaseEntity::MaxHealth() const {
    return stats_.health * BuffMultiplier(BuffType::MaxHealth);
}
// Both multipliers apply on top of each other: a base of 4 with 1.5 from own buffs and 0.5 from an
// enemy gives 4 * 1.5 * 0.5 = 3.
float PlayerBaseEntity::MoveSpeed() const {
    IPlayerBuffs& buffs = WithSlot(Service<IPlayerBuffs>(), playerId_, buffSlot_, buffSlotOwner_);
    const auto [walk, fromEnemy] = TwoMultipliers(buffs, buffSlot_, playerId_, BuffType::WalkSpeed, BuffType::WalkSpeedFromEnemy);
    return stats_.moveSpeed * walk * fromEnemy;
}
float PlayerBaseEntity::FireRate() const {
    IPlayerBuffs& buffs = WithSlot(Service<IPlayerBuffs>(), playerId_, buffSlot_, buffSlotOwner_);
    const auto [rate, fromEnemy] = TwoMultipliers(buffs, buffSlot_, playerId_, BuffType::FireRate, BuffType::FireRateFromEnemy);
    return stats_.fireRate * rate * fromEnemy;
}
// Gives the same two values as MoveSpeed and FireRate, but with one lookup of the service and,
// where a slot is known, one call for all four multipliers. A change to either formula has to be
// made here as well.
std::pair<float, float> PlayerBaseEntity::MoveSpeedAndFireRate() const {
    IPlayerBuffs& buffs = WithSlot(Service<IPlayerBuffs>(), playerId_, buffSlot_, buffSlotOwner_);
    if (buffSlot_ >= 0) {
        // The order of the types fixes the indices below: m[0] and m[1] scale the speed, m[2] and
        // m[3] the fire rate.
        const auto m = buffs.FourMultipliersAt(
            buffSlot_, {BuffType::WalkSpeed, BuffType::WalkSpeedFromEnemy, BuffType::FireRate, BuffType::FireRateFromEnemy});
        return {stats_.moveSpeed * m[0] * m[1], stats_.fireRate * m[2] * m[3]};
    }
    const auto [walk, walkFromEnemy] = TwoMultipliers(buffs, buffSlot_, playerId_, BuffType::WalkSpeed, BuffType::WalkSpeedFromEnemy);
    const auto [rate, rateFromEnemy] = TwoMultipliers(buffs, buffSlot_, playerId_, BuffType::FireRate, BuffType::FireRateFromEnemy);
    return {stats_.moveSpeed * walk * walkFromEnemy, stats_.fireRate * rate * rateFromEnemy};
}
float PlayerBaseEntity::Damage() const {
    IPlayerBuffs& buffs = WithSlot(Service<IPlayerBuffs>(), playerId_, buffSlot_, buffSlotOwner_);
    const auto [damage, pack] = TwoMultipliers(buffs, buffSlot_, playerId_, BuffType::Damage, BuffType::DamagePack);
    return stats_.damage * damage * pack;
}
// Adds only the gain from damage buffs to the configured average. With avgDps 100, base damage 50,
// buffed damage 75 and fire rate 2 it returns 100 + 25 * 2 = 150; a damage reduction leaves the
// average as it is.
float PlayerBaseEntity::EffectiveDps() const {
    const float buffed = Damage();
    if (buffed > stats_.damage) return stats_.avgDps + (buffed - stats_.damage) * FireRate();
    return stats_.avgDps;
}
float PlayerBaseEntity::BulletSpeed() const {
    return stats_.bulletSpeed * BuffMultiplier(BuffType::BulletSpeed);
}
float PlayerBaseEntity::ReloadSpeed() const {
    return stats_.reloadSpeed * BuffMultiplier(BuffType::ReloadSpeed);
}
float PlayerBaseEntity::ShootingRange() const {
    return stats_.bulletDistance * BuffMultiplier(BuffType::ShootingRange);
}

// Answers combat parameters by name, with flags given as 1 or 0. The names are compared exactly,
// including case.
bool PlayerBaseEntity::GetCombatParameterValue(const std::string& name, float& value) {
    if (name == "Moving")
        value = moving_ ? 1.0f : 0.0f;
    else if (name == "CurrentHealth")
        value = currentHealth_;
    else if (name == "Damage")
        value = Damage();
    else if (name == "MaxHealth")
        value = MaxHealth();
    else if (name == "BulletSpeed")
        value = BulletSpeed();
    else if (name == "Critical")
        value = HasMarkType("CriticalDamage") ? 1.0f : 0.0f;
    else if (name == "Shooting")
        value = shooting_ ? 1.0f : 0.0f;
    else {
        // An unknown name still writes a defined value, and the false result tells it apart from a
        // real zero.
        value = 0;
        return false;
    }
    return true;
}

// State -----------------------------------------------------------------------------------------

bool PlayerBaseEntity::IsLocalTeam() {
    PlayerBaseEntity* local = nullptr;
    return IsLocalTeam(local);
}

// Also hands back the local player through the argument, which becomes null when there is none
// yet.
bool PlayerBaseEntity::IsLocalTeam(PlayerBaseEntity*& localPlayer) {
    // The character's presentation asks before Init has read the team: read it now.
    if (!initialized_ && !teamRead_) {
        try {
            ReadSpawnData();
            // Set only after a successful read, so rejected data is tried again at the next
            // question, while good data is read once here and once more by Init.
            teamRead_ = true;
        } catch (const std::exception&) {
            // Init logs the rejected data.
        }
    }
    auto& source = Service<ILocalPlayerSource>();
    PlayerBaseEntity* local = source.LocalPlayer();
    localPlayer = local;
    // Before the local player's entity exists, the local client's team stands in for it. If that
    // is unknown too, the answer is false, and localTeamFound_ is not set, as the answer does not
    // come from a local player entity.
    if (!local) {
        const auto team = source.LocalClientTeam();
        return team && *team == team_;
    }
    localTeamFound_ = true;
    return local->team_ == team_;
}

bool PlayerBaseEntity::IsMoving() const {
    if (isBot_) return moving_;
    return moving_ && Service<IPlayerControls>().JoystickHeld();
}

void PlayerBaseEntity::SetShooting(bool shooting) {
    // The weapon is cleared only when a player other than the local one goes from shooting to not
    // shooting, so the old flag has to be compared before it is overwritten below.
    if (!IsLocalPlayer() && !shooting && shooting_) {
        if (BaseWeapon* w = Weapon()) w->Clear();
    }
    shooting_ = shooting;
}

bool PlayerBaseEntity::IsStunned() {
    return IsEffectTypeActive(CombatEffectType::Stun);
}
// Two sources can lock the input: the entity's own flag and an active LockInput mark. Clearing one
// does not lift the other.
bool PlayerBaseEntity::IsInputLocked() {
    return inputLocked_ || IsEffectTypeActive(CombatEffectType::LockInput);
}

// A bot has no client of its own, so the room owner answers for it; a human is answered for by the
// client where it is the local player.
bool PlayerBaseEntity::IsMyControllBuffReceiver() const {
    if (isBot_) return Realtime::RealtimeClient::Of(*gameObject()->world()).IsRoomOwner();
    return IsLocalPlayer();
}

Engine::Transform* PlayerBaseEntity::mainTransform() const {
    return transform();
}

void PlayerBaseEntity::RevealFromGrass() {
    if (PlayerNetworkController* net = networkController.Get()) net->SendRevealFromGrass();
}

// Targeting -------------------------------------------------------------------------------------

ITargetable* PlayerBaseEntity::CurrentTarget() const {
    return target_.Get();
}

void PlayerBaseEntity::StoreTarget(ITargetable* target) {
    target_ = target;
}

// The local player's choice updates the relation flags and raises AnyTargetChanged. For other
// entities it only matters whether they aim at the local player, which is reported after a delay
// and withdrawn at once.
void PlayerBaseEntity::SetCurrentTarget(ITargetable* target) {
    ITargetable* current = CurrentTarget();
    if (IsLocalPlayer()) {
        if (target == current) return;
        // A target without a damageable gives an empty id.
        auto idOf = [](ITargetable* t) {
            auto* d = t ? t->Damageable() : nullptr;
            return d ? d->DamagableId() : std::string();
        };
        auto& relations = Service<IPlayerTargetRelations>();
        // The old target is dropped before the new one is taken: if both led to the same id, the
        // reverse order would leave its flag off.
        if (current) relations.SetInMyTarget(*this, idOf(current), false);
        if (target) relations.SetInMyTarget(*this, idOf(target), true);
        // Stored before the event, so a handler that asks for CurrentTarget gets the new one.
        StoreTarget(target);
        (void)Engine::RaiseFor(*this, S().AnyTargetChanged, target);
        return;
    }
    if (target == current) return;
    // Ends a countdown that is still running; otherwise it would report this entity as aiming at
    // the local player after it had turned away.
    if (targetingMeRoutine_) StopCoroutine(targetingMeRoutine_);
    targetingMeRoutine_ = nullptr;
    PlayerBaseEntity* local = Service<ILocalPlayerSource>().LocalPlayer();
    StoreTarget(target);
    if (local && target && target->Damageable() == local) {
        targetingMeRoutine_ = StartCoroutine(TargetingMeRoutine());
    } else {
        Service<IPlayerTargetRelations>().SetTargettingAtMe(playerId_, false);
    }
}

// Raises the flag only after the target was kept for longer than the delay. With a delay of 4 and
// frames of 0.5 seconds progress grows by 0.125; the eighth frame reaches exactly 1 and still
// loops, so the ninth ends it at 4.5 seconds. A delay of 0 adds 2 and ends after one frame.
Engine::Routine PlayerBaseEntity::TargetingMeRoutine() {
    const float delay = Service<IPlayerTargetRelations>().TargetingAtMeDelay();
    float progress = 0;
    while (progress <= 1) {
        co_await Engine::NextFrame{};
        progress += delay > 0 ? Engine::Time::deltaTime() / delay : 2.0f;
    }
    Service<IPlayerTargetRelations>().SetTargettingAtMe(playerId_, true);
}

std::string PlayerBaseEntity::CurrentTargetId() const {
    ITargetable* t = CurrentTarget();
    auto* d = t ? t->Damageable() : nullptr;
    return d ? d->DamagableId() : std::string();
}

void PlayerBaseEntity::EnableTargetMark(bool on) {
    Service<IPlayerEffectsDisplay>().ShowTargetMark(*this, on);
}

// The null test comes first, because a null argument would otherwise equal an unset
// characterCollider and count as the player's own.
bool PlayerBaseEntity::IsOwnCollider(const Engine::Collider* collider) const {
    return collider && characterView && characterView->characterCollider == collider;
}

// Weapons ---------------------------------------------------------------------------------------

int32_t PlayerBaseEntity::RegisterWeapon(BaseWeapon& weapon) {
    // Ids start one above the stored counter and follow the order of registration. A number is not
    // given out twice, so an old id cannot come to mean a newer weapon.
    const int32_t id = ++lastWeaponId_;
    weapons_[id] = &weapon;
    if (networkController) networkController->BindWeapon(weapon);
    return id;
}

BaseWeapon* PlayerBaseEntity::RegisteredWeapon(int32_t id) const {
    auto it = weapons_.find(id);
    return it == weapons_.end() ? nullptr : it->second.Get();
}

// Null without a character view or while the view has no weapon, so callers test the result before
// using it.
BaseWeapon* PlayerBaseEntity::Weapon() const {
    return characterView ? characterView->weapon.Get() : nullptr;
}
Engine::Component* PlayerBaseEntity::HeldWeapon() const {
    return Weapon();
}

INetworkWeapon* PlayerBaseEntity::CurrentWeapon() {
    return Weapon();
}
INetworkWeapon* PlayerBaseEntity::WeaponById(int32_t id) {
    return RegisteredWeapon(id);
}
bool PlayerBaseEntity::TryUseAbilityOnTarget(ITargetable* target) {
    return Service<IPlayerAbilities>().TryUseAbilityOnTarget(*this, target);
}
Engine::Transform* PlayerBaseEntity::WeaponShootPoint() const {
    return Weapon() ? Weapon()->shootPoint.Get() : nullptr;
}
Engine::Transform* PlayerBaseEntity::WeaponAimPoint() const {
    return Weapon() ? Weapon()->aimPoint.Get() : nullptr;
}
glm::vec3 PlayerBaseEntity::AimPoint() const {
    // Without a weapon or an aim point the entity's own position is used.
    if (auto* a = WeaponAimPoint()) return a->position();
    return transform()->position();
}

// Damage ----------------------------------------------------------------------------------------

bool PlayerBaseEntity::IsCanBeDamaged(IDamageDealer* dealer) const {
    if (IsProtected()) return false;
    // The cast compares addresses of the same base class, since the IDamageDealer part may lie at
    // another address than the entity itself.
    if (dealer == static_cast<const IDamageDealer*>(this)) return false;
    if (killed_) return false;
    // Damage without a dealer skips this test and the one for self-damage, so it can still hurt.
    if (dealer && dealer->CurrentTeam() == team_) return false;
    if (!healthFloor_) return true;
    // If the share were 0.2 and the maximum 100, hits would be taken above 20 health and refused
    // from 20 down.
    return currentHealth_ > kHealthFloorShare * MaxHealth();
}

// The way for hits decided on this client: checks, scaling, damage handlers, absorption and the
// health floor come first, and only what is left is broadcast and applied by DealDamage. The order
// matters, as the later steps work on the amount the earlier ones leave.
void PlayerBaseEntity::ApplyDamage(float amount, IDamageDealer* dealer, const DamageParams* parameters) {
    if (!IsCanBeDamaged(dealer)) return;
    // Damage marked ownerOnly is dealt by the controlling client alone, so the other copies do not
    // add it again.
    if (parameters && parameters->ownerOnly && !isMine_) return;
    if (Mode() == GameMode::BattleRoyaleTraining && isBot_) {
        if (auto* p = dynamic_cast<PlayerBaseEntity*>(dealer); p && p->isBot_) amount *= kBotVersusBotFactor;
    }
    // Handlers may change the amount, and the lower limit of 0 keeps a strong reduction from
    // turning a hit into healing. The negated test below also stops a value that is not a number.
    amount = std::max(ApplyDamageHandlers(amount, dealer), 0.0f);
    if (!(amount > 0)) return;
    // The controlling client offers a common hit (not a tick of a dot) to the shield and the dodge.
    const bool dotTick = parameters && parameters->dotType != CombatConstructionSystem::DotType::None;
    if (isMine_ && !dotTick && Service<IPlayerAbilities>().AbsorbHit(*this, amount)) return;
    if (!(amount > 0)) return;
    // With 30 health, a maximum of 100 and a share of 0.2, a hit of 50 is cut to 10. This has to
    // come before the kind is chosen, or the hit would be sent as fatal.
    if (healthFloor_) amount = std::min(amount, currentHealth_ - kHealthFloorShare * MaxHealth());
    // Health of exactly 0 counts as death: 30 damage at 30 health is fatal.
    const DamageKind kind = currentHealth_ - amount <= 0 ? DamageKind::Fatal : DamageKind::Common;
    DealDamage(amount, dealer, kind, parameters);
}

void PlayerBaseEntity::ApplyDotDamage(float amount, Render::Color /*color*/, CombatConstructionSystem::DotType dot,
                                      IDamageDealer* dealer) {
    DamageParams p;
    p.dotType = dot;
    // Sharing ApplyDamage gives ticks the same checks and handlers as hits; the dotType set above
    // is what keeps them away from AbsorbHit.
    ApplyDamage(amount, dealer, &p);
}

void PlayerBaseEntity::ApplyDot(const Abilities::Dot& dot, IDamageDealer* dealer) {
    Abilities::DotsController::Of(*world()).ApplyDot(this, dot, dealer);
}

void PlayerBaseEntity::Kill() {
    // Goes past ApplyDamage, so protection, team and health floor are not asked. The amount equals
    // the remaining health, and active death handlers can still interrupt the death.
    DealDamage(currentHealth_, this, DamageKind::Fatal, nullptr);
}

void PlayerBaseEntity::DealDamage(float amount, IDamageDealer* dealer, DamageKind kind,
                                  const DamageParams* parameters) {
    const std::string dealerId = dealer ? dealer->idDealer() : std::string();
    const auto dot = parameters ? parameters->dotType : CombatConstructionSystem::DotType::None;
    // The broadcast goes out before the damage is applied here, so it precedes a Killed event that
    // the same hit may cause.
    if (!Engine::RaiseFor(*this, DamageBroadcast, amount, playerId_, dealerId, kind, dot)) return;
    ReceiveDamage(amount, dealerId, kind, parameters, dealer);
}

void PlayerBaseEntity::ReceiveNetworkDamage(float amount, const std::string& /*victimId*/,
                                            const std::string& dealerId, DamageKind kind,
                                            std::optional<DotType> dot) {
    // Any client may send a fatal hit (the dealer's client decides it); the victim's own client still
    // refuses one that its state does not allow (protected, a teammate's, under the health floor).
    if (isMine_ && kind == DamageKind::Fatal) {
        InGameTargets* targets = InGameTargets::Of(*gameObject()->world());
        if (!IsCanBeDamaged(targets ? targets->GetDealerById(dealerId) : nullptr)) {
            Engine::Debug::LogWarning("[PlayerBaseEntity.ReceiveNetworkDamage] fatal hit from \"" + dealerId +
                                      "\" refused: the player cannot be damaged now");
            return;
        }
    }
    DamageParams p;
    p.dotType = static_cast<CombatConstructionSystem::DotType>(dot.value_or(DotType::None));
    ReceiveDamage(amount, dealerId, kind, &p);
}

// Both local and received damage end here. The dealer is looked up by id first, then health is
// lowered and the hooks run, and death is decided last, so the handlers see the reduced health
// while the player still counts as living.
void PlayerBaseEntity::ReceiveDamage(float amount, const std::string& dealerId, DamageKind kind,
                                     const DamageParams* parameters, IDamageDealer* knownDealer) {
    InGameTargets* targets = InGameTargets::Of(*gameObject()->world());
    IDamageDealer* dealer = targets ? targets->GetDealerById(dealerId) : nullptr;
    // A dealer without a registered id (an offline player has none) still owns its hits here.
    if (!dealer) dealer = knownDealer;
    const DamageParams params = parameters ? *parameters : DamageParams{};
    // A ReduceMaxHealth change lowers the health but is not a hit, so the hit and damage events
    // are not raised for it.
    const bool counted = kind != DamageKind::ReduceMaxHealth;
    // A handler may destroy this player at once: every raise stops there, and so does the damage.
    if (counted && !Engine::RaiseFor(*this, S().AnyPlayerHit, this, dealer, amount, params)) return;
    const Engine::Ref<PlayerBaseEntity> alive(this);  // for the hooks that are not events
    currentHealth_ -= amount;
    NotifyDamageHandlers(amount, dealer);
    if (!alive) return;
    // Damage wakes the player: the LethargicStun mark is removed as soon as health was taken.
    if (HasMarkType("LethargicStun")) {
        if (auto* marks = CombatConstructionSystem::CombatEffectMarksController::Instance()) {
            marks->RemoveMark(this, nullptr, "LethargicStun");
        }
    }
    if (counted) {
        if (!alive || !Engine::RaiseFor(*this, DamageTaken, amount, dealer)) return;
        if (!Engine::RaiseFor(*this, S().AnyPlayerDamaged, this, amount, dealer)) return;
    }
    // A fatal hit kills on whichever client receives it, but running out of health kills only on
    // the controlling client. Another client's copy with 40 health that takes a common hit of 50
    // stays alive at -10 until a fatal hit or a kill message arrives.
    if (!alive || (kind != DamageKind::Fatal && !(isMine_ && currentHealth_ <= 0))) return;
    bool interrupted = false;
    // The remaining handlers still run after one has interrupted the death; a single interruption
    // is enough to skip Die.
    for (CombatConstructionSystem::CombatDeathHandlerExecution* h : ActiveDeathHandlers()) {
        if (h->interuptDeath) {
            // The controlling client revives the player where it stands. RaiseTeleported tells the
            // network and then respawns, and Reset inside it takes the health from the first
            // active handler that sets one.
            if (isMine_) RaiseTeleported(transform()->position(), transform()->rotation());
            interrupted = true;
        }
        if (!alive) return;
        h->HandleDeath();
        if (!alive) return;
    }
    if (!interrupted) Die(dealer);
}

DeathSource PlayerBaseEntity::DeathSourceOf(IDamageDealer* killer) const {
    // Without a known killer, and for a dealer the death records do not recognise, the source
    // falls back to Player.
    if (!killer) return DeathSource::Player;
    if (auto* p = dynamic_cast<PlayerBaseEntity*>(killer))
        return p->isBot_ ? DeathSource::Bot : DeathSource::Player;
    if (auto s = Service<IPlayerDeathRecords>().DeathSourceOf(killer)) return *s;
    return DeathSource::Player;
}

void PlayerBaseEntity::Die(IDamageDealer* killer) {
    // A death may arrive both as a fatal hit and as a kill message; this guard lets only the first
    // one count and raise events.
    if (killed_) return;
    auto* killerPlayer = dynamic_cast<PlayerBaseEntity*>(killer);
    if (killerPlayer && killerPlayer->IsLocalPlayer()) Service<IPlayerDeathRecords>().CountLocalKill();
    if (IsLocalPlayer()) Service<IPlayerDeathRecords>().CountDeath(DeathSourceOf(killer));
    // A handler may destroy this player at once: every raise stops there, and so does the death.
    if (!Engine::RaiseFor(*this, Notified)) return;
    const Engine::Ref<PlayerBaseEntity> alive(this);  // for the hooks that are not events
    // Health and flag are set before the Killed events, so their handlers already find a dead
    // player, and damage or healing they start is refused.
    currentHealth_ = 0;
    killed_ = true;
    if (IsLocalPlayer()) Service<IPlayerControls>().ResetJoystick();
    // Empty when the killer is not a player entity, for instance a mob or the zone.
    const std::string killerId = killerPlayer ? killerPlayer->playerId_ : std::string();
    Service<IPlayerBuffs>().DropBuffsAtDeath(playerId_);
    if (!alive) return;
    // The lists of the living are updated before the events, so a handler that counts survivors
    // does not include this player.
    if (InGameTargets* targets = InGameTargets::Of(*gameObject()->world())) {
        if (isBot_) targets->RemoveLivingBot(*this);
        targets->RemoveFromAlivePlayers(*this);
    }
    if (!Engine::RaiseFor(*this, Killed, killerId)) return;
    if (!Engine::RaiseFor(*this, S().AnyPlayerKilled, this, killer)) return;
    if (!Engine::RaiseFor(*this, KilledDamagable, this)) return;
    ShowEffect(PlayerEffectType::KillParticle, 0);
}

void PlayerBaseEntity::DieFromNetwork(IDamageDealer* killer) {
    if (!killed_) Die(killer);
}

void PlayerBaseEntity::Heal(float amount) {
    // A dead entity is not healed, so nothing is raised or sent for it.
    if (killed_) return;
    // Cut down to the missing health before it is sent: at 80 of 100 a heal of 50 is announced and
    // applied as 20. If health is above a lowered maximum, the difference is negative and nothing
    // happens.
    amount = std::min(amount, MaxHealth() - currentHealth_);
    if (!(amount > 0)) return;
    if (!Engine::RaiseFor(*this, Healed, amount)) return;
    AddHealth(amount);
}

// The end of local and received heals. It does not raise Healed, which would send the heal out.
void PlayerBaseEntity::AddHealth(float amount) {
    if (killed_) return;
    // Received heals land here too: never past the maximum.
    amount = std::min(amount, MaxHealth() - currentHealth_);
    if (!(amount > 0)) return;
    currentHealth_ += amount;
    if (!Engine::RaiseFor(*this, HealthAdded, amount)) return;
    if (IsLocalPlayer()) (void)Engine::RaiseFor(*this, S().LocalPlayerHealthAdded, amount);
}

// Respawn ---------------------------------------------------------------------------------------

void PlayerBaseEntity::RaiseTeleported(glm::vec3 position, glm::quat rotation) {
    if (!Engine::RaiseFor(*this, Teleported, position, rotation)) return;
    Respawn(position, rotation);
}

void PlayerBaseEntity::RespawnFromNetwork(glm::vec3 position, glm::quat rotation) {
    Respawn(position, rotation);
}

void PlayerBaseEntity::Respawn(glm::vec3 position, glm::quat rotation) {
    // Comes before Reset, so that a handler that moves the transform has done so when Reset stores
    // lastPosition_. Otherwise the jump would show up as movement in the next frame.
    if (!Engine::RaiseFor(*this, PositionSet, position, rotation)) return;
    const Engine::Ref<PlayerBaseEntity> alive(this);  // the reset and the rotation raise events of their own
    Reset();
    if (!alive) return;
    ApplyNetworkRotation(rotation);
    if (!alive) return;
    if (!Engine::RaiseFor(*this, S().AnyPlayerRespawned, this)) return;
    if (!Engine::RaiseFor(*this, Respawned)) return;
    // The battle royale mode gives no immortality after a respawn, so the rest is skipped.
    if (Mode() == GameMode::BattleRoyale) return;
    // Only the controlling client holds the flag; the others just show the effect.
    if (isMine_) immortal_ = true;
    ShowEffect(PlayerEffectType::Immortality, kSpawnImmortality);
    // A second respawn restarts the time. The older routine would otherwise end the new protection
    // early.
    if (immortalityRoutine_) StopCoroutine(immortalityRoutine_);
    immortalityRoutine_ = StartCoroutine(ImmortalityRoutine());
}

// The first-steps tutorial shows its own arrow, so the entity keeps listening there.
void PlayerBaseEntity::OnMatchStarted() {
    if (Mode() != GameMode::FirstStepsTutorial) {
        // One start is enough, so the entity stops listening. Clearing the pointer keeps OnDestroy
        // from removing the handler again.
        if (matchStarted_) matchStarted_->Remove(Engine::EventKey::Of(this));
        matchStarted_ = nullptr;
        if (startArrowRoutine_) StopCoroutine(startArrowRoutine_);
        startArrowRoutine_ = StartCoroutine(StartArrowRoutine());
    }
    Service<IPlayerRules>().SpectatorKillOnStart();
}

Engine::Routine PlayerBaseEntity::StartArrowRoutine() {
    if (auto* ui = AboveHeadContainer()) ui->ShowStartArrow(true);
    const float shownAt = Engine::Time::time();
    while (Engine::Time::time() - shownAt < kStartArrowTime) co_await Engine::NextFrame{};
    // The container is asked for again, because it may have gone or changed during the wait.
    if (auto* ui = AboveHeadContainer()) ui->ShowStartArrow(false);
    startArrowRoutine_ = nullptr;
}

Engine::Routine PlayerBaseEntity::ImmortalityRoutine() {
    co_await Engine::WaitForSeconds(kSpawnImmortality);
    // On the other clients there is no flag to clear, and the effect was given the same duration
    // when it was shown.
    if (isMine_) {
        immortal_ = false;
        HideEffect(PlayerEffectType::Immortality);
    }
    immortalityRoutine_ = nullptr;
}

// Brings the entity back to life with full buffed health. Init and Respawn both use it, and it
// must follow any change of position, as it takes the present one as the start for measuring
// movement.
void PlayerBaseEntity::Reset() {
    killed_ = false;
    currentHealth_ = MaxHealth();
    for (CombatConstructionSystem::CombatDeathHandlerExecution* h : ActiveDeathHandlers()) {
        // Only the first active handler that sets a health decides, and its value replaces the
        // full health.
        if (h->setHealthOnRevive) {
            currentHealth_ = h->healthOnRevive;
            break;
        }
    }
    lastPosition_ = transform()->position();
    displacement_ = glm::vec3(0);
    (void)Engine::RaiseFor(*this, ResetDone);
}

void PlayerBaseEntity::ApplyNetworkRotation(glm::quat rotation) {
    // Bots stop here, so they do not raise Spawned either.
    if (isBot_) return;
    if (IsLocalPlayer()) Service<IPlayerControls>().SetControllerTargetRotation(*this, rotation);
    Engine::Debug::Log("Spawned player " + std::to_string(viewId_));
    (void)Engine::RaiseFor(*this, Spawned);
}

void PlayerBaseEntity::ShowEffect(PlayerEffectType type, float duration) {
    // Remembered before the display is told, so shownEffects_ already names the effect if the
    // display asks back.
    shownEffects_.insert(type);
    Service<IPlayerEffectsDisplay>().ShowEffect(*this, type, true, duration);
}

void PlayerBaseEntity::ShowEffectUntilHidden(PlayerEffectType type) {
    shownEffects_.insert(type);
    Service<IPlayerEffectsDisplay>().ShowEffect(*this, type, true, -1.0f);
}

void PlayerBaseEntity::HideEffect(PlayerEffectType type) {
    shownEffects_.erase(type);
    Service<IPlayerEffectsDisplay>().ShowEffect(*this, type, false, 0);
}

// Combat ban ------------------------------------------------------------------------------------

void PlayerBaseEntity::StartCombatBan(float seconds) {
    // A new ban replaces the running one and the times are not added: one second started with
    // three left ends after one second.
    if (banRoutine_) StopCoroutine(banRoutine_);
    banRoutine_ = StartCoroutine(CombatBanRoutine(seconds));
    Service<IPlayerAbilities>().DeactivateAbilities(*this);
    (void)Engine::RaiseFor(*this, S().AnyCombatBanChanged, this);
}

Engine::Routine PlayerBaseEntity::CombatBanRoutine(float seconds) {
    combatBanned_ = true;
    // Waits in real time, unlike the immortality after a respawn, which uses the game's time.
    co_await Engine::WaitForSecondsRealtime(seconds);
    combatBanned_ = false;
    (void)Engine::RaiseFor(*this, S().AnyCombatBanChanged, this);
}

// Frame and destruction -------------------------------------------------------------------------

void PlayerBaseEntity::LateUpdate() {
    const glm::vec3 p = transform()->position();
    displacement_ = p - lastPosition_;
    lastPosition_ = p;
    const float yaw = yaw_.Get(transform()->rotation(), Yaw);
    yawDelta_ = yaw - lastYaw_;
    lastYaw_ = yaw;
}

void PlayerBaseEntity::OnDestroy() {
    Engine::World& w = *gameObject()->world();
    // Takes back what Register entered, while the collider references and the player id are still
    // at hand. The dealer is removed by id and not by object.
    if (InGameTargets* targets = InGameTargets::Of(w)) {
        targets->RemoveTargetable(*this);
        if (characterController) targets->UnregisterDamageable(*characterController);
        if (characterView && characterView->characterCollider) {
            targets->UnregisterDamageable(*characterView->characterCollider);
        }
        targets->UnregisterPlayer(*this);
        targets->UnregisterDealer(playerId_);
        targets->UnregisterTargetable(*this);
    }
    Service<IPlayerBuffs>().RemoveBuffReceiver(playerId_);
    // A closing world has no match left to show the leave in or to drop the gems into.
    if (!killed_ && !w.IsQuitting() && IsBattleRoyaleFamily(Mode()) && Mode() == GameMode::BattleRoyale) {
        ShowEffect(PlayerEffectType::KillParticle, 0);
        // Each client destroys its own copy, so only the room owner throws the gems, or they would
        // be thrown once per client.
        if (Realtime::RealtimeClient::Of(w).IsRoomOwner()) {
            auto& gems = Service<IGemThrower>();
            const glm::vec3 from = transform()->position() + glm::vec3(0, 0.3f, 0);
            for (int i = 0; i < 3; ++i) {
                const glm::vec2 c = gems.RandomInsideUnitCircle();
                const float s = gems.RandomRange(1.0f, 2.0f);
                // The random circle point is stretched by 1 to 2 and laid on the ground plane:
                // (0.5, 0) with 1.5 ends 0.75 away along x, at the height it started from.
                gems.ThrowGem(from, from + glm::vec3(c.x, 0, c.y) * s);
            }
        }
    }
    CombatUnit::OnDestroy();
    if (characterView) {
        // The handlers hold a plain this pointer, so they are removed in case the view raises its
        // events after the entity is gone.
        characterView->ShootMoment.Remove(Engine::EventKey::Of(this));
        characterView->PreShootMoment.Remove(Engine::EventKey::Of(this));
    }
    if (immortalityRoutine_) StopCoroutine(immortalityRoutine_);
    // The event belongs to the match's rules and may outlive this entity. The pointer is null for
    // entities that are not the local player and once OnMatchStarted has let go of it.
    if (matchStarted_) matchStarted_->Remove(Engine::EventKey::Of(this));
}

}  // namespace Quillory::Match
