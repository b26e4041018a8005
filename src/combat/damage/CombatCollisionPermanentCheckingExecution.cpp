/*
 * Repeats a collision check each frame in a coroutine, sweeping from the previous frame's pose.
 * Bind subscribes to the detection once and OnDestroy ends that, while OnExecute and OnReset start
 * and stop the loop; hits that arrive while active is false are ignored. In Collided mode a
 * collider is reported once per stretch of contact: TryAccept adds it to reported, and
 * HitsReceived drops it when a detection no longer lists it.
 */
#include "combat/damage/CombatCollisionPermanentCheckingExecution.h"

#include <algorithm>

#include "combat/CombatFields.h"
#include "combat/damage/CombatCastCollisionDetection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"

namespace CombatConstructionSystem {

void CombatCollisionPermanentCheckingExecution::Register(Engine::ComponentRegistry& registry) {
    CombatCollisionCheckExecution::BindFields(Fields<CombatCollisionPermanentCheckingExecution>(registry, "CombatCollisionPermanentCheckingExecution"))
        .Ref("collisionDetection", &CombatCollisionPermanentCheckingExecution::collisionDetection)
        .Enum("checkingType", &CombatCollisionPermanentCheckingExecution::checkingType, {0, 1});
}

CombatCollisionDetection* CombatCollisionPermanentCheckingExecution::Detection() const {
    // This block's own reference wins, and the base field is the fallback.
    if (auto* d = collisionDetection.Get()) return d;
    return collisionDetectionComponent.Get();
}

void CombatCollisionPermanentCheckingExecution::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatCollisionCheckExecution::Bind(unit, entity);
    // Subscribed once for good, as a created checker is.
    if (subscribed) return;
    auto* cast = dynamic_cast<CombatCastCollisionDetection*>(Detection());
    // Leaves subscribed empty, so a later Bind tries again.
    if (!cast) return;
    // Kept so that Unsubscribe reaches this same detection even if Detection() has come to return
    // another.
    subscribed = cast;
    const auto key = Engine::EventKey::Of(this);
    cast->AddHitDetected(key, [this](const CombatCollisionHit& h) { HitReceived(h); });
    if (checkingType == CheckingType::Collided) {
        cast->AddHitsDetected(key, [this](const std::vector<CombatCollisionHit>& h, int32_t n) { HitsReceived(h, n); });
    }
}

void CombatCollisionPermanentCheckingExecution::Unsubscribe() {
    if (auto* cast = dynamic_cast<CombatCastCollisionDetection*>(subscribed.Get())) {
        const auto key = Engine::EventKey::Of(this);
        cast->RemoveHitDetected(key);
        cast->RemoveHitsDetected(key);
    }
    subscribed.Reset();
}

void CombatCollisionPermanentCheckingExecution::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    Unsubscribe();
    CombatCollisionCheckExecution::OnDestroy();
}

// The base OnExecute is not called, so pending is not raised and the fail event does not fire.
void CombatCollisionPermanentCheckingExecution::OnExecute() {
    lastPosition = transform()->position();
    lastRotation = transform()->rotation();
    active = false;
    if (checkingType == CheckingType::Collided) reported.clear();
    // Stopping the old loop keeps a second execute from running two at once.
    if (routine) StopCoroutine(routine);
    routine = StartCoroutine(Checking());
}

Engine::Routine CombatCollisionPermanentCheckingExecution::Checking() {
    if (CombatCollisionDetection* d = Detection()) d->Prepare();
    active = true;
    while (true) {
        if (!gameObject()->activeInHierarchy()) {
            active = false;
            co_return;
        }
        if (CombatCollisionDetection* d = Detection()) d->Detect(lastPosition, lastRotation);
        // Taken after Detect, so sweeps join up: executed at x = 0 and detecting at 2 and then 5,
        // they cover 0 to 2 and 2 to 5.
        lastPosition = transform()->position();
        lastRotation = transform()->rotation();
        co_await Engine::NextFrame{};
    }
}

void CombatCollisionPermanentCheckingExecution::HitReceived(const CombatCollisionHit& hit) {
    if (active) CombatCollisionCheckExecution::HitReceived(hit);
}

bool CombatCollisionPermanentCheckingExecution::TryAccept(const CombatCollisionHit& hit) {
    Engine::Collider* c = hit.collider.Get();
    if (!c) return false;
    lastHit = hit;
    switch (checkingType) {
        case CheckingType::Every:
            return CombatCollisionCheckExecution::TryAccept(hit);
        case CheckingType::Collided:
            if (std::any_of(reported.begin(), reported.end(), [c](const auto& r) { return r.Get() == c; }))
                return false;
            // Recorded before the base check, so a collider the filter turns down is not asked
            // about again while contact lasts.
            reported.emplace_back(c);
            return CombatCollisionCheckExecution::TryAccept(hit);
    }
    SubLogger().LogError(
        Engine::Format("Not implemented collision execution CheckingType: {0}", static_cast<int32_t>(checkingType)));
    return false;
}

void CombatCollisionPermanentCheckingExecution::HitsReceived(const std::vector<CombatCollisionHit>& hits,
                                                             int32_t count) {
    if (!active) return;
    // Clamps the count to the list: for three hits, 5 becomes 3 and -1 becomes 0.
    const size_t n = std::min(hits.size(), static_cast<size_t>(std::max(count, 0)));
    // Walking backwards means an erase shifts only entries already visited. With A and B reported
    // and only B hit, B stays and A goes, so A's next touch is reported anew.
    for (size_t i = reported.size(); i-- > 0;) {
        Engine::Collider* c = reported[i].Get();
        const bool still = c && std::any_of(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(n),
                                            [c](const CombatCollisionHit& h) { return h.collider.Get() == c; });
        if (!still) reported.erase(reported.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The subscription and reported both survive a reset; the next execute clears reported in Collided
// mode.
void CombatCollisionPermanentCheckingExecution::OnReset() {
    if (routine) StopCoroutine(routine);
    routine = Engine::RoutineHandle();
    active = false;
}

}  // namespace CombatConstructionSystem
