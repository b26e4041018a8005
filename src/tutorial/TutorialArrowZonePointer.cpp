/*
 * Keeps a detached arrow at this object's position, turns it about the vertical axis towards a
 * target point and hides it once the local player is back inside the zone. The target is not
 * picked every frame: Show and SetTargetZone pick it through ChooseTarget, and LateUpdate only
 * aims at the stored point. Other code reaches the component through the per-world instance that
 * Awake sets.
 */
#include "tutorial/TutorialArrowZonePointer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "matchbase/BattleRoyaleZone.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "tutorial/TutorialZonePointForArrow.h"

namespace Quillory {

namespace {
struct Statics {
    Engine::Ref<TutorialArrowZonePointer> instance;
};
Statics& S() { return Engine::World::Current().Get<Statics>(); }

Match::PlayerBaseEntity* LocalPlayer() {
    auto* gc = Match::GameController::Instance();
    return gc ? gc->LocalPlayer() : nullptr;
}

Engine::Transform* Body(Match::PlayerBaseEntity* me) {
    if (!me) return nullptr;
    return me->mainTransform() ? me->mainTransform() : me->transform();
}
}  // namespace

void TutorialArrowZonePointer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialArrowZonePointer>("TutorialArrowZonePointer").Reference("arrow", &TutorialArrowZonePointer::arrow);
}

TutorialArrowZonePointer* TutorialArrowZonePointer::Instance() { return S().instance.Get(); }

void TutorialArrowZonePointer::Awake() { S().instance = this; }

void TutorialArrowZonePointer::OnDestroy() {
    // Clears only its own entry, so an instance that registered later is kept.
    if (S().instance.Get() == this) S().instance = nullptr;
}

void TutorialArrowZonePointer::Start() {
    if (auto* a = arrow.Get()) {
        // Without a parent the arrow no longer turns or moves with this object, so LateUpdate has
        // to copy the position.
        a->SetParent(nullptr, true);
        a->gameObject()->SetActive(false);
    }
}

// The nearest way point, or the zone's stage centre; with neither the last target stays.
void TutorialArrowZonePointer::ChooseTarget() {
    if (targetIsZone_) {
        // Way points are not tried in zone mode, even when there is no zone.
        if (auto* zone = Match::BattleRoyaleZone::Instance()) target_ = zone->CurrentStageCenter();
        return;
    }
    auto* points = TutorialZonePointForArrow::Instance();
    Engine::Transform* body = Body(LocalPlayer());
    if (!points || !body) return;
    const glm::vec3 at = body->position();
    // Compared with squared distances, so points beyond about 3162 units are ignored. An offset of
    // (3, 0, 4) counts as 25.
    float best = 9999999.0f;
    for (const auto& p : points->pointsToGOBeforeZone) {
        if (!p) continue;
        const glm::vec3 d = p->position() - at;
        const float dist = d.x * d.x + d.y * d.y + d.z * d.z;
        if (dist < best) {
            best = dist;
            target_ = p->position();
        }
    }
}

void TutorialArrowZonePointer::SetTargetZone(bool targetIsZone) {
    targetIsZone_ = targetIsZone;
    ChooseTarget();
}

void TutorialArrowZonePointer::Show(bool show) {
    if (auto* a = arrow.Get()) a->gameObject()->SetActive(show);
    shown_ = show;
    if (show) ChooseTarget();
}

void TutorialArrowZonePointer::LateUpdate() {
    if (!shown_) return;
    Engine::Transform* a = arrow.Get();
    if (a) {
        a->SetPosition(transform()->position());
        const glm::vec3 to = target_ - a->position();
        // A target straight above or below gives no heading, so the arrow keeps its rotation.
        if (to.x != 0.0f || to.z != 0.0f) {
            // Yaw is measured from +z: an offset of (1, 0, 0) gives 90 degrees.
            const glm::quat goal = glm::angleAxis(std::atan2(to.x, to.z), glm::vec3(0, 1, 0));
            // A 0.05 s frame closes 0.3 of the gap; the cap stops long frames from overshooting.
            const float t = std::min(1.0f, Engine::Time::deltaTime() * kTurnRate);
            glm::quat from = a->rotation();
            // A quaternion and its negative are the same rotation; matching signs makes the blend
            // take the shorter turn.
            if (glm::dot(from, goal) < 0.0f) from = -from;
            a->SetRotation(glm::normalize(glm::quat(from.w + (goal.w - from.w) * t, from.x + (goal.x - from.x) * t,
                                                    from.y + (goal.y - from.y) * t, from.z + (goal.z - from.z) * t)));
        }
    }
    auto* zone = Match::BattleRoyaleZone::Instance();
    Engine::Transform* body = Body(LocalPlayer());
    if (!zone || !body) return;
    const glm::vec3 at = body->position();
    // Until the first stage is past, the edge distance decides: exactly 3 keeps the arrow,
    // anything above hides it.
    const bool back = zone->IsPastFirstStage() ? !zone->IsOutside(at) : zone->DistanceToEdge(at) > kFirstStageHideDistance;
    if (back) Show(false);
}

}  // namespace Quillory
