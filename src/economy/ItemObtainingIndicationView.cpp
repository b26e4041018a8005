/*
 * Flies an item's icon from a start position to a target, either directly or by way of a random
 * waiting point. Launch sets up positions, size and curve multipliers; Update then advances one
 * leg per frame through Move and shows the result through Apply. On arrival Finish applies the
 * deferred item change and raises Finished. Update moves nothing unless both launched_ and active_
 * are set, and Launch sets just the first.
 */
#include "economy/ItemObtainingIndicationView.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/items/InventoryItem.h"

namespace Quillory {

namespace {
struct ViewRandom {
    std::mt19937 engine{std::random_device{}()};
};
// The generator belongs to the current world and is seeded when that world's copy is created.
std::mt19937& Random() { return Engine::World::Current().Get<ViewRandom>().engine; }

// An empty curve gives the caller's neutral value, so a setting without curves still flies in a
// straight line at full size and opacity.
float CurveOr(const Curves::AnimationCurve& c, float t, float none) { return c.length() == 0 ? none : c.Evaluate(t); }
}  // namespace

// Advances t from 0 to 1 and reports whether the leg is done. The path is worked out along the x
// axis, with the trajectory curve as its height, then turned towards the target. From (0,0) to
// (0,100) at t 0.5 with a curve value of 0.2 and multiplier 1, the offset (50,20) turns by 90
// degrees into (-20,50).
bool ItemObtainingIndicationView::Move(const glm::vec3& from, const glm::vec3& to, float length, float& t,
                                       const MovingSettings& s, float multiplier, float dt, glm::vec3& position,
                                       float& scale, float& alpha) {
    const float speed = s.movingSpeed * CurveOr(s.speedCurve, t, 1.0f) * dt;
    // Speed is in units per second: 500 over 0.02 seconds on a length of 200 adds 0.05. A leg
    // without length ends at once, which also avoids dividing by zero.
    t = length > 0.0f ? std::min(1.0f, t + speed / length) : 1.0f;
    const glm::vec2 offset(t * length, CurveOr(s.trajectoryCurve, t, 0.0f) * length * multiplier);
    const glm::vec2 dir(to.x - from.x, to.y - from.y);
    const float angle = (dir.x == 0.0f && dir.y == 0.0f) ? 0.0f : std::atan2(dir.y, dir.x);
    const float c = std::cos(angle), sn = std::sin(angle);
    position = from + glm::vec3(offset.x * c - offset.y * sn, offset.x * sn + offset.y * c, 0.0f);
    scale = CurveOr(s.scaleCurve, t, 1.0f);
    alpha = CurveOr(s.alphaCurve, t, 1.0f);
    return t >= 1.0f;
}

float ItemObtainingIndicationView::Multiplier(const MovingSettings& s) {
    // The distribution requires its lower bound first, so the limits may be configured in either
    // order.
    std::uniform_real_distribution<float> range(std::min(s.minTrajectoryMultiplier, s.maxTrajectoryMultiplier),
                                                std::max(s.minTrajectoryMultiplier, s.maxTrajectoryMultiplier));
    float m = range(Random());
    if (s.randomizeTrajectorySide && std::bernoulli_distribution(0.5)(Random())) m = -m;
    return m;
}

void ItemObtainingIndicationView::Launch(Engine::Transform* start, const glm::vec3& startWorld, Engine::Transform* point) {
    (void)start;
    Engine::Transform* parent = transform()->parent();
    // Positions are kept in the parent's space because Apply sets the local position. Without a
    // parent, world and local are the same.
    auto toLocal = [parent](const glm::vec3& world) { return parent ? parent->InverseTransformPoint(world) : world; };
    start_ = toLocal(startWorld);
    dest_ = point ? toLocal(point->position()) : start_;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The square root spreads the points evenly over the disc around the parent's origin; a plain
    // random radius would crowd them at the centre. A draw of 0.25 gives half the radius.
    const float radius = waitPointRandomOffset * std::sqrt(unit(Random()));
    const float angle = unit(Random()) * 6.2831853f;
    wait_ = glm::vec3(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
    launched_ = true;
    firstLeg_ = true;
    transform()->SetLocalPosition(start_);
    Gui::UITexture* texture = itemTexture.Get();
    // The icon is looked up on the first launch that has an item and is kept for later ones.
    if (!textureSet_ && setItemTexture && item_) {
        if (auto item = item_->Item()) iconName_ = item->Icon();
        if (texture && !iconName_.empty()) texture->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{iconName_, 0, 0}));
        textureSet_ = true;
    }
    // A negative width means the size has not been measured. It is taken once, so that reuse
    // starts from the original size.
    if (texture && baseWidth_ < 0) {
        baseWidth_ = texture->width();
        aspect_ = texture->height() > 0 ? static_cast<float>(texture->width()) / static_cast<float>(texture->height()) : 1.0f;
    }
    if (texture) {
        texture->SetAlpha(1.0f);
        texture->SetDimensions(baseWidth_, static_cast<int32_t>(static_cast<float>(baseWidth_) / aspect_));
    }
    t_ = 0.0f;
    // With a waiting point the second leg's length is left for Update to set on arrival there.
    if (useWaitPoint) {
        firstLength_ = glm::distance(start_, wait_);
        firstMultiplier_ = Multiplier(toWaitPointMoving);
        secondMultiplier_ = 1.0f;
    } else {
        secondLength_ = glm::distance(start_, dest_);
        secondMultiplier_ = Multiplier(toDestPointMoving);
    }
    gameObject()->SetActive(true);
}

void ItemObtainingIndicationView::Apply(const glm::vec3& position, float scale, float alpha) {
    transform()->SetLocalPosition(position);
    transform()->SetLocalScale(glm::vec3(scale));
    if (Gui::UITexture* texture = itemTexture.Get()) texture->SetAlpha(alpha);
}

void ItemObtainingIndicationView::Update() {
    if (!launched_ || !active_) return;
    const float dt = Engine::Time::deltaTime();
    glm::vec3 position;
    float scale = 1.0f, alpha = 1.0f;
    if (useWaitPoint && firstLeg_) {
        const bool done = Move(start_, wait_, firstLength_, t_, toWaitPointMoving, firstMultiplier_, dt, position, scale, alpha);
        Apply(position, scale, alpha);
        if (done) {
            // The second leg starts from the waiting point with its own progress, and it begins
            // moving on the next frame.
            t_ = 0.0f;
            start_ = wait_;
            secondLength_ = glm::distance(wait_, dest_);
            firstLeg_ = false;
        }
        return;
    }
    const bool done = Move(start_, dest_, secondLength_, t_, toDestPointMoving, secondMultiplier_, dt, position, scale, alpha);
    Apply(position, scale, alpha);
    if (done) Finish(true);
}

// The guard lets the item change be applied once per flight. Both flags are cleared before
// Finished is raised, so a handler that calls Finish again returns at once. Passing false ends the
// flight without applying the change.
void ItemObtainingIndicationView::Finish(bool release) {
    if (!active_) return;
    launched_ = false;
    active_ = false;
    if (release && item_) DeferredItemsChangingManager::Instance().Apply(item_);
    Finished.Raise(this);
}

namespace {
// Keys missing from the template keep the current values; the curves are not read here.
void MovingFields(const Engine::Json& j, ItemObtainingIndicationView::MovingSettings& s) {
    s.movingSpeed = j.value("movingSpeed", s.movingSpeed);
    s.minTrajectoryMultiplier = j.value("minTrajectoryMultiplier", s.minTrajectoryMultiplier);
    s.maxTrajectoryMultiplier = j.value("maxTrajectoryMultiplier", s.maxTrajectoryMultiplier);
    s.randomizeTrajectorySide = j.value("randomizeTrajectorySide", s.randomizeTrajectorySide);
}
}  // namespace

void ItemObtainingIndicationView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ItemObtainingIndicationView>("ItemObtainingIndicationView")
        .Field("itemIndex", &ItemObtainingIndicationView::itemIndex)
        .Reference("itemTexture", &ItemObtainingIndicationView::itemTexture)
        .Field("setItemTexture", &ItemObtainingIndicationView::setItemTexture)
        .Field("useWaitPoint", &ItemObtainingIndicationView::useWaitPoint)
        .Field("waitPointRandomOffset", &ItemObtainingIndicationView::waitPointRandomOffset)
        .Setter("toWaitPointMoving",
                [](ItemObtainingIndicationView& v, const Engine::Json& j) { MovingFields(j, v.toWaitPointMoving); })
        .Setter("toDestPointMoving",
                [](ItemObtainingIndicationView& v, const Engine::Json& j) { MovingFields(j, v.toDestPointMoving); });
}

}  // namespace Quillory
