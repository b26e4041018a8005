/*
 * Deals repeated damage to the targets inside a trigger zone, on the client that controls the
 * zone's owner. Setup prepares a pooled zone and stamps its start with server time; entering and
 * leaving keep a list of targets with their last hit times, and Update goes through that list
 * while the zone is in its active window. Entry and Update both deal damage through TryDamage,
 * which keeps the interval between hits for each target.
 */
#include "abilities/DamageZoneController.h"

#include <algorithm>

#include "abilities/IDotReceiver.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeClient.h"

namespace Quillory::Abilities {

using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

void DamageZoneController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DamageZoneController>("DamageZoneController")
        .Setter("dots", [](DamageZoneController& z, const Engine::Json& j) { z.dots = DotsController::ReadDots(j, "DamageZoneController"); })
        .Field("applyDotsForceAfterEntered", &DamageZoneController::applyDotsForceAfterEntered)
        .Field("damage", &DamageZoneController::damage)
        .Field("startDelay", &DamageZoneController::startDelay)
        .Field("damageTimeOut", &DamageZoneController::damageTimeOut)
        .Field("lifeTime", &DamageZoneController::lifeTime);
}

double DamageZoneController::NetworkTime() const { return Realtime::RealtimeClient::Of(*world()).ServerTime(); }

// Looked up by id at each use instead of being held as a pointer; once the owner can't be found
// this gives null, and nothing is damaged.
IDamageDealer* DamageZoneController::Owner() const {
    if (ownerId_.empty()) return nullptr;
    Match::InGameTargets* targets = Match::InGameTargets::Of(*world());
    return targets ? targets->GetDealerById(ownerId_) : nullptr;
}

IDamageable* DamageZoneController::TargetOf(Engine::Collider* collider) const {
    Match::InGameTargets* targets = Match::InGameTargets::Of(*world());
    return targets && collider ? targets->GetDamageableByCollider(collider) : nullptr;
}

DamageZoneController::Entry* DamageZoneController::Find(IDamageable* target) {
    auto it = std::find_if(lastHitTimes_.begin(), lastHitTimes_.end(),
                           [&](const Entry& e) { return e.target.Get() == target; });
    return it == lastHitTimes_.end() ? nullptr : &*it;
}

void DamageZoneController::Setup(glm::vec3 position, const std::string& ownerId, float newDamage, float newLifeTime,
                                 const std::vector<Dot>* newDots) {
    // Exactly -1 keeps the current damage, while for the life time any value of -1 or below does.
    // A replaced value stays with the pooled object until another Setup changes it.
    if (newDamage != -1) damage = newDamage;
    if (newDots && !newDots->empty()) dots = *newDots;
    ownerId_ = ownerId;
    transform()->SetPosition(position);
    gameObject()->SetActive(true);
    startTime_ = NetworkTime();
    if (newLifeTime > -1) lifeTime = newLifeTime;
    // A reused zone must not carry over targets and hit times from its previous use.
    lastHitTimes_.clear();
    setUp_ = true;
}

void DamageZoneController::OnTriggerEnter(Engine::Collider* other) {
    IDamageDealer* owner = Owner();
    IDamageable* target = TargetOf(other);
    if (!target || !owner || !owner->IsMine()) return;
    if (Entry* e = Find(target)) {
        e->lastHit = startTime_;
    } else {
        Entry fresh;
        fresh.target = target;
        // Counted from the zone's start, not from the entry. With damageTimeOut 1, a target
        // entering 5 s after the start can be hit at once, and one entering after 0.4 s waits
        // until 1 s has passed.
        fresh.lastHit = startTime_;
        lastHitTimes_.push_back(fresh);
    }
    TryDamage(target, owner, startTime_, true);
}

void DamageZoneController::OnTriggerExit(Engine::Collider* other) {
    IDamageDealer* owner = Owner();
    IDamageable* target = TargetOf(other);
    if (!target || !owner || !owner->IsMine()) return;
    lastHitTimes_.erase(std::remove_if(lastHitTimes_.begin(), lastHitTimes_.end(),
                                       [&](const Entry& e) { return e.target.Identity() == target; }),
                        lastHitTimes_.end());
}

void DamageZoneController::Update() {
    // Targets that are gone are dropped first, so an emptied list ends the frame before the clock
    // and the owner are looked up.
    lastHitTimes_.erase(std::remove_if(lastHitTimes_.begin(), lastHitTimes_.end(), [](const Entry& e) { return !e.Alive(); }),
                        lastHitTimes_.end());
    if (lastHitTimes_.empty()) return;
    const double age = NetworkTime() - startTime_;
    // Both ends belong to the window: with startDelay 1 and lifeTime 4, ages from 1 to 4 deal
    // damage.
    if (age > lifeTime || age < startDelay) return;
    IDamageDealer* owner = Owner();
    // A copy: a damage may kill, destroy or move what the list holds.
    const std::vector<Entry> copy = lastHitTimes_;
    // Damage can lead to this zone's own destruction, so the reference is tested before members
    // are used again.
    Engine::Ref<DamageZoneController> self(this);
    for (const Entry& e : copy) {
        if (!self) return;
        if (!e.Alive()) continue;
        TryDamage(e.target.Get(), owner, e.lastHit, false);
    }
}

void DamageZoneController::TryDamage(IDamageable* target, IDamageDealer* owner, double lastTime, bool entering) {
    if (!owner || !target || !target->IsCanBeDamaged(owner)) return;
    const double now = NetworkTime();
    // With damageTimeOut 0.5 and a last hit at 10.0, a try at 10.4 is dropped and one at 10.5 goes
    // through.
    if (now - lastTime < damageTimeOut) return;
    Engine::Ref<DamageZoneController> self(this);
    // Unless applyDotsForceAfterEntered is set, the hit on entry deals plain damage and the dots
    // come with the later hits from Update.
    if (!entering || applyDotsForceAfterEntered) {
        if (auto* receiver = dynamic_cast<IDotReceiver*>(target)) {
            for (const Dot& d : dots) receiver->ApplyDot(d, owner);
        }
    }
    if (!self) return;
    target->ApplyDamage(damage, owner, nullptr);
    if (!self) return;
    // Found anew because the damage may have changed the list, and because Update passes times
    // from a copy; the real entry must get the new time, or the target would be hit again next
    // frame.
    if (Entry* e = Find(target)) e->lastHit = now;
}

}  // namespace Quillory::Abilities
