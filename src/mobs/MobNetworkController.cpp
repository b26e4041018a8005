/*
 * Keeps the copies of one mob in step across the room. Initialize ties the component to its mob,
 * the mob's weapon and the world's bullet events, and until then the stream and the per-frame
 * update do nothing. The owning copy writes pose, animation and target to the stream; the others
 * check them in OnSerializeView and ease towards them in Update. Damage, shots and bullet hits
 * travel as messages through OnEventFired, which checks the sender before raising an event. Two
 * maps, bullet by id and id by bullet, let the copies speak of the same shot and have to be
 * changed together.
 */
#include "mobs/MobNetworkController.h"

#include <glm/gtx/norm.hpp>

#include "match/player/network/BulletEvents.h"
#include "match/player/network/INetworkPlayer.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseShootWeapon.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/room/SenderRules.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "matchbase/StreamedPoseLimits.h"
#include "mobs/MobAnimatorController.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RaiseFor.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeStream.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Mobs {

using Match::InGameTargets;
using Match::Code;
using Match::RealtimeRpcCode;
using Realtime::RealtimeTarget;
using Realtime::ValueType;

namespace {
constexpr const char* kWho = "MobNetworkController";
}  // namespace

void MobNetworkController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MobNetworkController>("MobNetworkController").Reference("view", &MobNetworkController::view);
}

// Looks for a view on the same object only when the serialized reference is empty. If there is
// still none, sends are skipped and the shot, launch and hit messages are dropped, as their sender
// can't be checked.
void MobNetworkController::Awake() {
    if (!view) view = GetComponent<Realtime::RealtimeView>();
}

// Also false before Initialize and after the mob is gone, so a caller needs no check of its own
// for those cases.
bool MobNetworkController::IsOwner() const {
    const MobBaseController* mob = mob_.Get();
    return mob && mob->IsMine();
}

void MobNetworkController::Initialize(MobBaseController& mob) {
    // A second run would subscribe every handler again, and one hit would then send its damage
    // twice.
    if (initialized_) return;
    mob_ = &mob;
    initialized_ = true;
    // Update eases towards this state before the first stream arrives. Starting from the mob's
    // present pose keeps it in place; default values would drag it away.
    syncedState_.position = mob.transform()->position();
    syncedState_.rotation = mob.transform()->rotation();
    syncedState_.animState = mob.mobAnimatorController ? mob.mobAnimatorController->CurrentState() : MobAnimState::Idle;
    syncedState_.targetId.clear();

    // One key marks all subscriptions of this component. OnDestroy uses it again to remove the two
    // on the world's bullet events, which belong to the world and not to this mob.
    const auto key = Engine::EventKey::Of(this);
    mob.Damaged.Add(key, [this](float d, std::string id, const CombatConstructionSystem::DamageParams* p) {
        SendDamage(d, id, p);
    }).Detach();
    RemoteLaunch.Add(key, [this](int32_t weaponId, glm::vec3 start, glm::vec3 aim) {
        auto it = weapons_.find(weaponId);
        if (auto* shooter = it == weapons_.end() ? nullptr : dynamic_cast<Match::BaseShootWeapon*>(it->second.Get()))
            shooter->Shoot(start, aim, nullptr);
    }).Detach();
    // Uses find because the id comes from a message; operator[] would add an empty entry for an
    // unknown id.
    RemoteShot.Add(key, [this](int32_t weaponId) {
        auto it = weapons_.find(weaponId);
        if (it != weapons_.end() && it->second) it->second->PlayAttackEffect();
    }).Detach();
    RemoteBulletHit.Add(key, [](Match::BaseBullet* bullet, Match::ITargetable* target) {
        if (bullet) bullet->StopOnHit(target);
    }).Detach();
    // This event reports the bullets of all shooters in the world. OnAnyBulletHit picks out this
    // mob's by looking them up in idsByBullet_.
    Match::BulletEvents::Of(*world()).BulletHit.Add(
        key, [this](Engine::Object* b, CombatConstructionSystem::IDamageable* d, const Engine::RaycastHit*) {
            OnAnyBulletHit(b, d);
        }).Detach();
    // A pooled bullet that ended flies again for someone else: its record goes.
    Match::BulletEvents::Of(*world()).BulletEnded.Add(key, [this](Engine::Object* b) {
        // A null object or a bullet without a record ends here. The id is read from this entry for
        // the first erase, so the entry itself has to go second.
        auto it = b ? idsByBullet_.find(b->GetInstanceID()) : idsByBullet_.end();
        if (it == idsByBullet_.end()) return;
        bulletsById_.erase(it->second);
        idsByBullet_.erase(it);
    }).Detach();

    if (Match::BaseWeapon* weapon = mob._baseWeapon.Get()) {
        // The callbacks hold a Ref and not the reference parameter, so after the mob is destroyed
        // they return 0 instead of touching a dead object.
        Engine::Ref<MobBaseController> m(&mob);
        weapon->Setup(
            &mob, [m] { return m ? m->damage : 0.0f; }, [m] { return m ? m->bulletSpeed : 0.0f; },
            [m] { return m ? m->bulletDistance : 0.0f; });
        // A mob's hit on a player counts only on the client that controls that player.
        weapon->isMobWeapon = true;
        RegisterWeapon(*weapon);
        if (auto* shooter = dynamic_cast<Match::BaseShootWeapon*>(weapon))
            shooter->ShotFired.Add(key, [this](int32_t id, Match::BaseBullet* b, glm::vec3 s, glm::vec3 a,
                                               Match::ITargetable*) { OnShotFired(id, b, s, a); }).Detach();
    }
    mob.Died.Add(key, [this](glm::vec3 at, CombatConstructionSystem::IDamageDealer*, bool big,
                             CombatConstructionSystem::IDamageable*) { SendKill(at, big); }).Detach();
}

// Registering a weapon twice gives back its first id. Ids are handed out by counting, so the
// copies must register their weapons in the same order, or a weapon id in a message would name a
// different weapon here.
int32_t MobNetworkController::RegisterWeapon(Match::BaseWeapon& weapon) {
    for (const auto& [id, w] : weapons_)
        if (w.Get() == &weapon) return id;
    const int32_t id = ++weaponCounter_;
    weapons_[id] = &weapon;
    return id;
}

void MobNetworkController::OnShotFired(int32_t, Match::BaseBullet* bullet, glm::vec3, glm::vec3) {
    if (!bullet) return;
    // Every copy fires the same shots, so the ids agree; a launch from a message takes its own id.
    const int32_t id = launchingBulletId_ >= 0 ? launchingBulletId_ : ++bulletCounter_;
    // Moves the counter up to a received id so that later local shots don't reuse it. With the
    // counter at 4, a launch with id 7 sets it to 7 and the next local shot gets 8; a late launch
    // with id 3 leaves it at 4.
    if (launchingBulletId_ >= 0 && id > bulletCounter_) bulletCounter_ = id;
    // A pooled bullet may still have the record of its previous flight. Without this erase, a late
    // hit message for the old id would stop the new flight.
    auto old = idsByBullet_.find(bullet->GetInstanceID());
    if (old != idsByBullet_.end()) bulletsById_.erase(old->second);
    bulletsById_[id] = bullet;
    idsByBullet_[bullet->GetInstanceID()] = id;
}

// Gives null when there is no target id, no registry, no unit with that id, or a unit that can't
// be targeted, so callers need only one check.
Match::ITargetable* MobNetworkController::SyncedTarget() const {
    if (syncedState_.targetId.empty() || !world()) return nullptr;
    InGameTargets* targets = InGameTargets::Of(*world());
    CombatConstructionSystem::IDamageable* d = targets ? targets->GetDamageableById(syncedState_.targetId) : nullptr;
    return dynamic_cast<Match::ITargetable*>(d);
}

void MobNetworkController::SendDamage(float amount, const std::string& dealerId,
                                      const CombatConstructionSystem::DamageParams* params) {
    // Damage that only the target's owner applies is not mirrored.
    if (params && params->ownerOnly) return;
    // The order of the values is a contract with OnEventFired, which expects a float and then a
    // text and drops anything else.
    if (view) view->SendCall(Code(RealtimeRpcCode::SynchDamageRPC), RealtimeTarget::Others, {amount, dealerId});
}

void MobNetworkController::SendKill(glm::vec3 position, bool big) {
    // Died can be raised on several clients for the same mob. Sending from the room owner alone
    // keeps that to one kill message.
    if (!view || !Realtime::RealtimeClient::Of(*world()).IsRoomOwner()) return;
    view->SendCall(Code(RealtimeRpcCode::KillRPC), RealtimeTarget::Plugin,
                   {static_cast<int32_t>(KilledUnitKind::Mob), position, big});
}

// Expects the dealer's id as the second value. A dealer that can't be found here makes the result
// false, so its damage is dropped.
bool MobNetworkController::DamageSenderControlsDealer(const Realtime::RealtimeArgs& args) const {
    const auto& client = Realtime::RealtimeClient::Of(*world());
    InGameTargets* targets = InGameTargets::Of(*world());
    auto* dealer = targets ? targets->GetDealerById(args.String(1)) : nullptr;
    if (!dealer) return false;
    // A player's own client for its entity; the room owner for bots and mobs (room objects).
    auto* object = dynamic_cast<Engine::Component*>(dealer);
    auto* dealerView = object ? object->GetComponent<Realtime::RealtimeView>() : nullptr;
    // Owner 0 or no view means the room controls the dealer. If the room owner is actor 1, damage
    // by such a dealer counts only from sender 1; damage by a dealer whose view belongs to actor 3
    // counts only from sender 3.
    const bool roomControlled = !dealerView || dealerView->OwnerActor() == 0;
    const int32_t controller = roomControlled ? client.RoomOwnerActor() : dealerView->OwnerActor();
    return args.Sender() == controller;
}

// The result says whether the code belongs to this component, not whether the message was
// accepted. Dropped and malformed messages also return true; false is left for codes it does not
// know.
bool MobNetworkController::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    try {
        switch (static_cast<RealtimeRpcCode>(code)) {
            case RealtimeRpcCode::SynchDamageRPC: {
                if (!args.StartsWith({ValueType::Float, ValueType::String}))
                    throw Realtime::RealtimeValueError("damage needs (float, text)");
                const float amount = args.FiniteFloat(0);
                if (amount < 0) throw Realtime::RealtimeValueError("negative damage");
                // Damage to this mob may come from any client, so being the view's owner is not
                // the test here. The sender has to be the one that controls the dealer it names.
                if (!DamageSenderControlsDealer(args)) {
                    Match::SenderRules::LogDropped(kWho, code, args, "not from the dealer's controlling client");
                    return true;
                }
                (void)Engine::RaiseFor(*this, RemoteDamage, amount, args.String(1));
                return true;
            }
            case RealtimeRpcCode::ShootRPC:
                // Shots, launches and bullet hits describe this mob's own weapon, so these three
                // cases accept them only from the view's owner.
                if (!view || !Match::SenderRules::FromOwner(*view, args)) {
                    Match::SenderRules::LogDropped(kWho, code, args, "not from the view's owner");
                    return true;
                }
                (void)Engine::RaiseFor(*this, RemoteShot, args.Int32(0));
                return true;
            case RealtimeRpcCode::LaunchBulletRPC:
                if (!view || !Match::SenderRules::FromOwner(*view, args)) {
                    Match::SenderRules::LogDropped(kWho, code, args, "not from the view's owner");
                    return true;
                }
                OnRemoteLaunch(args);
                return true;
            case RealtimeRpcCode::BulletHitTargetRPC:
                if (!view || !Match::SenderRules::FromOwner(*view, args)) {
                    Match::SenderRules::LogDropped(kWho, code, args, "not from the view's owner");
                    return true;
                }
                OnRemoteBulletHit(args);
                return true;
            default:
                return false;
        }
    } catch (const Realtime::RealtimeValueError& e) {
        // Reading a value of the wrong kind throws, so the cases above need no check for each
        // argument. A bad message is logged and ends here.
        Match::SenderRules::LogDropped(kWho, code, args, e.what());
        return true;
    }
}

void MobNetworkController::OnRemoteLaunch(const Realtime::RealtimeArgs& args) {
    // The four required values are read before anything is changed, so a malformed message throws
    // while launchingBulletId_ is still untouched.
    const int32_t weaponId = args.Int32(0);
    const int32_t bulletId = args.Int32(1);
    const glm::vec3 start = args.FiniteVector3(2);
    glm::vec3 aim = args.FiniteVector3(3);
    if (args.Is(4, ValueType::String) && !args.String(4).empty()) {
        InGameTargets* targets = InGameTargets::Of(*world());
        auto* dealer = targets ? targets->GetDealerById(args.String(4)) : nullptr;
        auto* d = dealer ? dealer->Damageable() : nullptr;
        // Shifts the sent aim part of the way to where the target stands on this client. With a
        // lead of 0.5, an aim at x = 10 and a target at x = 14 would give 12. Without a target
        // that resolves, the aim stays as sent.
        if (d && d->mainTransform()) aim = glm::mix(aim, d->mainTransform()->position(), kLaunchLead);
    }
    auto it = weapons_.find(weaponId);
    if (it == weapons_.end() || !dynamic_cast<Match::BaseShootWeapon*>(it->second.Get())) return;
    // The weapon's ShotFired callback has no way to receive the sender's bullet id, so it waits in
    // this member, where OnShotFired picks it up during the raise. It must return to -1
    // afterwards, or the next local shot would take the same id. When the raise returns false this
    // component must not be touched any more, hence the early return.
    launchingBulletId_ = bulletId;
    if (!Engine::RaiseFor(*this, RemoteLaunch, weaponId, start, aim)) return;
    launchingBulletId_ = -1;
}

void MobNetworkController::OnRemoteBulletHit(const Realtime::RealtimeArgs& args) {
    MobBaseController* mob = mob_.Get();
    if (!mob || mob->IsKilled()) return;
    auto it = bulletsById_.find(args.Int32(0));
    if (it == bulletsById_.end()) return;
    Match::BaseBullet* bullet = it->second.Get();
    // The instance id has to be read while the bullet still exists; if the bullet is already gone,
    // only the record by id can be removed. Both go before the bullet is stopped, so a hit
    // reported by that stop finds no record and is not sent again.
    if (bullet) idsByBullet_.erase(bullet->GetInstanceID());
    bulletsById_.erase(it);
    Match::ITargetable* target = nullptr;
    CombatConstructionSystem::IDamageDealer* dealer = nullptr;
    if (args.Is(1, ValueType::String) && !args.String(1).empty()) {
        InGameTargets* targets = InGameTargets::Of(*world());
        dealer = targets ? targets->GetDealerById(args.String(1)) : nullptr;
        // An id that is missing or doesn't resolve leaves the target null, and the bullet is still
        // stopped.
        target = dynamic_cast<Match::ITargetable*>(dealer);
    }
    // A mob's damage to a unit counts on the client that controls the unit: the owner's report
    // must not stop the bullet that decides it here.
    if (dealer && dealer->IsMine()) return;
    if (bullet) (void)Engine::RaiseFor(*this, RemoteBulletHit, bullet, target);
}

// The record goes with the first hit, so a second report for the same bullet is ignored. Every
// copy clears its record, but only the owner sends, and only when something damageable was hit.
void MobNetworkController::OnAnyBulletHit(Engine::Object* bullet, CombatConstructionSystem::IDamageable* hit) {
    auto it = bullet ? idsByBullet_.find(bullet->GetInstanceID()) : idsByBullet_.end();
    if (it == idsByBullet_.end()) return;
    const int32_t id = it->second;
    idsByBullet_.erase(it);
    bulletsById_.erase(id);
    if (hit && IsOwner() && view)
        view->SendCall(Code(RealtimeRpcCode::BulletHitTargetRPC), RealtimeTarget::Others, {id, hit->DamagableId()});
}

void MobNetworkController::OnSerializeView(Realtime::RealtimeStream& stream, const Realtime::MessageInfo&) {
    MobBaseController* mob = mob_.Get();
    if (!initialized_ || !mob || mob->IsKilled()) return;
    if (stream.IsWriting()) {
        if (!mob->IsMine()) return;
        // Position, rotation, animation state and target id form a fixed sequence. The reading
        // half below takes them in the same order, so a change here needs the same change there.
        stream.SendNext(mob->transform()->position());
        stream.SendNext(mob->transform()->rotation());
        const MobAnimState state =
            mob->mobAnimatorController ? mob->mobAnimatorController->CurrentState() : MobAnimState::Idle;
        stream.SendNext(static_cast<int32_t>(state));
        Match::ITargetable* target = mob->Target();
        auto* d = target ? target->Damageable() : nullptr;
        // A mob without a target still sends a text, so the reader finds four values each time.
        stream.SendNext(d ? d->DamagableId() : std::string());
        return;
    }
    // The unit's combat synch reads its value first: what is left is this pose, or nothing when the
    // owner's mob wrote none (dead or not set up there yet).
    if (mob->IsMine() || !stream.HasNext()) return;
    try {
        // Values are collected in a local and copied over only after all checks pass, so a bad
        // stream can't leave a new position with an old rotation.
        MobSyncState next;
        next.position = stream.ReceiveNext().AsVector3();
        next.rotation = stream.ReceiveNext().AsQuaternion();
        const int32_t state = stream.ReceiveNext().AsInt32();
        // The range check has to come before the cast. States 0, 1 and 2 pass and 3 drops the
        // whole update, so a further animation state needs a higher bound here.
        if (state < 0 || state > 2) throw Realtime::RealtimeValueError("animation state out of range");
        next.animState = static_cast<MobAnimState>(state);
        next.targetId = stream.ReceiveNext().AsString();
        // The copies move and turn by these, as the players' copies do by theirs.
        if (!Match::StreamedPoseLimits::InRange(next.position) || !Match::StreamedPoseLimits::InRange(next.rotation))
            throw Realtime::RealtimeValueError("pose not finite or out of range");
        syncedState_ = next;
    } catch (const Realtime::RealtimeValueError& e) {
        Engine::Debug::LogError(std::string("[Mobs] a mob stream was dropped: ") + e.what(), this);
        return;
    }
    // A following copy doesn't choose targets itself, so it ends a running attack when the
    // streamed target is empty or no longer found.
    if (!SyncedTarget() && mob->IsAttacking()) mob->EndAttack(true);
}

void MobNetworkController::Update() {
    MobBaseController* mob = mob_.Get();
    if (!initialized_ || !mob || mob->IsMine()) return;
    // The cap matters on long frames: with a smoothing of 10, a frame of 0.016 s moves 16% of the
    // way, while one of 0.2 s would give 2 and overshoot the streamed pose.
    const float t = std::min(1.0f, Engine::Time::deltaTime() * kSmoothing);
    Engine::Transform* tr = mob->transform();
    tr->SetPosition(glm::mix(tr->position(), syncedState_.position, t));
    if (mob->mobAnimatorController) mob->mobAnimatorController->SetState(syncedState_.animState);
    // Position and animation are already applied by now; only the turning is held back, so the
    // stream doesn't fight the attack pose or a stun.
    if (mob->IsAttacking() || mob->IsStunned()) return;
    Match::ITargetable* target = SyncedTarget();
    auto* d = target ? target->Damageable() : nullptr;
    // During an attack the mob turns to where its living target stands on this client, since the
    // streamed rotation was made for the owner's view of the target.
    if (syncedState_.animState == MobAnimState::Attack && d && !d->IsKilled() && d->mainTransform()) {
        mob->FaceTowards(d->mainTransform()->position());
    } else {
        // A linear blend of two unit quaternions is shorter than unit length, so it must be
        // normalized before it can serve as a rotation. The blend also needs a factor between 0
        // and 1, which the cap on t provides from above.
        tr->SetRotation(glm::normalize(glm::lerp(tr->rotation(), syncedState_.rotation, t)));
    }
}

void MobNetworkController::OnDestroy() {
    if (!world()) return;
    Match::BulletEvents::Of(*world()).BulletHit.Remove(Engine::EventKey::Of(this));
    Match::BulletEvents::Of(*world()).BulletEnded.Remove(Engine::EventKey::Of(this));
}

}  // namespace Quillory::Mobs
