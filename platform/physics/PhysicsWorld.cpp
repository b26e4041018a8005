#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyChanges.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformChanges.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PrimitiveOverlap.h"
#include "platform/physics/PrimitiveRay.h"
#include "platform/physics/ShapeRayMemo.h"
#include "platform/physics/TreeBox.h"
#include "platform/physics/TreeMove.h"
#include "platform/physics/TreeRay.h"

namespace Engine {

// A trigger receiver on a body's object: its place among the components, and the phases whose
// hooks its class overrides (the base's do nothing).
struct TriggerReceiverEntry {
    size_t index;
    ITriggerReceiver* receiver;
    uint8_t hooks;
};

struct ColliderBody {
    Collider* collider = nullptr;
    uint64_t seq = 0;
    size_t index = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    glm::vec3 scale{std::numeric_limits<float>::quiet_NaN()};
    glm::vec3 position{std::numeric_limits<float>::quiet_NaN()};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // A capsule's box about its position, good while its shape and its basis stay the same.
    btVector3 extent{0, 0, 0};
    bool extentKnown = false;
    // Placed, reshaped or added since the last trigger pass; its trigger flag at that pass.
    bool moved = true;
    bool wasTrigger = false;
    // Among the bodies the current trigger pass tests again.
    bool retested = false;
    // The trigger receivers among its object's components, good while the components are the same
    // ones (by instance id) in the same order; compared again only after the object's subtree
    // changed shape since the mark they were last found good at.
    std::vector<int64_t> componentIds;
    std::vector<TriggerReceiverEntry> receivers;
    // The phases some receiver of the object hears.
    uint8_t heard = 0;
    bool receiversKnown = false;
    uint64_t receiversMark = 0;
};

namespace {

btVector3 Bt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 Glm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
btQuaternion Bt(glm::quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
btTransform Pose(glm::vec3 p, glm::quat q) { return btTransform(Bt(q), Bt(p)); }

// GJK ray casts against convex shapes: closer to the exact surface than the default cast.
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

struct Filter {
    int32_t layerMask = LayerMask::AllLayers;
    bool hitTriggers = true;
    const Collider* ignore = nullptr;
    bool onlyTriggers = false;
};

const ColliderBody* BodyOf(const btCollisionObject* o) {
    return o ? static_cast<const ColliderBody*>(o->getUserPointer()) : nullptr;
}

bool Accepts(const Filter& f, const btBroadphaseProxy* proxy) {
    const ColliderBody* b = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!b || b->collider == f.ignore) return false;
    if (b->collider->isTrigger() && !f.hitTriggers) return false;
    if (f.onlyTriggers && !b->collider->isTrigger()) return false;
    return LayerInMask(b->collider->gameObject()->layer(), f.layerMask);
}

// Nearest hit per body, as Bullet reports them (a mesh reports each triangle crossed).
struct Nearest {
    const ColliderBody* body;
    float fraction;
    glm::vec3 normal;
    glm::vec3 point;
};
void Keep(std::vector<Nearest>& list, const Nearest& n) {
    for (auto& e : list) {
        if (e.body == n.body) {
            if (n.fraction < e.fraction) e = n;
            return;
        }
    }
    list.push_back(n);
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const Filter& f, const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to), filter(f) {
        m_flags = kRayFlags;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(filter, proxy); }
    Filter filter;
};

struct AllRay : btCollisionWorld::RayResultCallback {
    AllRay(const Filter& f, const btVector3& from, const btVector3& to) : filter(f), from(from), to(to) {
        m_flags = kRayFlags;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(filter, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 p;
        p.setInterpolate3(from, to, r.m_hitFraction);
        Keep(hits, {BodyOf(r.m_collisionObject), r.m_hitFraction, Glm(n), Glm(p)});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep every object in reach
    }
    Filter filter;
    btVector3 from, to;
    std::vector<Nearest> hits;
};

// The library's ray walk over the broadphase, with spheres, capsules and boxes answered in
// closed form; meshes and other shapes still go through the library's own test.
struct RayWalk : btBroadphaseRayCallback {
    RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result, ShapeRayMemo& memo)
        : from(from), to(to), result(result), memo(memo) {
        TreeRay::Aim(*this, from, to);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == btScalar(0)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle())) return true;
        btScalar fraction = 1;
        btVector3 normal;
        switch (PrimitiveRay::Cast(*object->getCollisionShape(), object->getWorldTransform(), from, to, fraction, normal)) {
            case PrimitiveRay::Answer::Library: memo.RayTest(from, to, *object, result); break;
            case PrimitiveRay::Answer::Hit:
                if (fraction < result.m_closestHitFraction) {
                    btCollisionWorld::LocalRayResult hit(object, nullptr, normal, fraction);
                    result.addSingleResult(hit, true);
                }
                break;
            case PrimitiveRay::Answer::Miss: break;
        }
        return true;
    }
    btVector3 from, to;
    btCollisionWorld::RayResultCallback& result;
    ShapeRayMemo& memo;
};

struct AllConvex : btCollisionWorld::ConvexResultCallback {
    explicit AllConvex(const Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!Accepts(filter, proxy)) return false;
        const ColliderBody* b = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return std::find(skip.begin(), skip.end(), b) == skip.end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Keep(hits, {BodyOf(r.m_hitCollisionObject), r.m_hitFraction, Glm(n), Glm(r.m_hitPointLocal)});
        return m_closestHitFraction;
    }
    Filter filter;
    std::vector<const ColliderBody*> skip;
    std::vector<Nearest> hits;
};

struct ClosestConvex : btCollisionWorld::ClosestConvexResultCallback {
    ClosestConvex(const Filter& f, const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(filter, proxy); }
    Filter filter;
};

// Bodies that the probe touches or penetrates.
struct Touching : btCollisionWorld::ContactResultCallback {
    Touching(const Filter& f, const btCollisionObject* probe) : filter(f), probe(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != probe && Accepts(filter, proxy);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() > 0) return 0;
        Add(a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject());
        return 0;
    }
    void Add(const btCollisionObject* other) {
        const ColliderBody* body = BodyOf(other);
        if (body && std::find(found.begin(), found.end(), body) == found.end()) found.push_back(body);
    }
    Filter filter;
    const btCollisionObject* probe;
    std::vector<const ColliderBody*> found;
};

// The library's contact test of one object against the broadphase, with pairs of primitive shapes
// decided in closed form; the others go through the library's pair test.
// What is found does not depend on the order bodies are met in (each caller sorts or keys it), so
// in a world of few bodies, `few` (every body's proxy) is tested in turn instead of walking the tree.
void FindTouching(btCollisionWorld& world, const btDbvtBroadphase& broadphase, btCollisionObject& object,
                  Touching& touching, std::vector<const btDbvtNode*>& stack,
                  const std::vector<const btDbvtProxy*>* few) {
    struct Walk : btBroadphaseAabbCallback {
        Walk(btCollisionWorld& world, btCollisionObject& object, Touching& touching)
            : world(world), object(object), touching(touching) {}
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (other == &object || !touching.needsCollision(other->getBroadphaseHandle())) return true;
            switch (PrimitiveOverlap::Test(*object.getCollisionShape(), object.getWorldTransform(),
                                           *other->getCollisionShape(), other->getWorldTransform())) {
                case PrimitiveOverlap::Answer::Library: world.contactPairTest(&object, other, touching); break;
                case PrimitiveOverlap::Answer::Touching: touching.Add(other); break;
                case PrimitiveOverlap::Answer::Apart: break;
            }
            return true;
        }
        btCollisionWorld& world;
        btCollisionObject& object;
        Touching& touching;
    };
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    Walk walk(world, object, touching);
    if (few) {
        TreeBox::Scan(*few, lo, hi, walk);
    } else {
        TreeBox::Walk(broadphase, lo, hi, walk, stack);
    }
}

bool BySeq(const ColliderBody* a, const ColliderBody* b) { return a->seq < b->seq; }

// Up to this many bodies, queries that do not depend on the order bodies are met in test each
// body's leaf in turn: cheaper than walking so small a tree.
constexpr size_t kScannedBodies = 16;
// Up to this many triggers, a body that is not one (and so can only pair with them) tests their
// leaves in turn instead of walking the whole tree.
constexpr size_t kScannedTriggers = 64;

struct TriggerPair {
    Engine::Ref<Collider> a, b;
    // Their bodies, which outlive the pair: a body that goes away takes its pairs with it.
    const ColliderBody* bodyA = nullptr;
    const ColliderBody* bodyB = nullptr;
};

// The trigger pass's lists are kept between passes only while small: a crowded world's lists are
// made afresh each pass instead of being held at their largest for the rest of the match.
constexpr size_t kKeptEntries = 256;

// A pair as the search meets it, by its bodies only: the pair itself is made for the pairs kept.
struct FoundPair {
    std::pair<uint64_t, uint64_t> key;
    const ColliderBody* bodyA = nullptr;
    const ColliderBody* bodyB = nullptr;

    TriggerPair Pair() const { return {bodyA->collider, bodyB->collider, bodyA, bodyB}; }
};

enum class TriggerPhase { Enter, Stay, Exit };

constexpr uint8_t Bit(TriggerPhase phase) { return static_cast<uint8_t>(1u << static_cast<int>(phase)); }
constexpr uint8_t kAllPhases = 0x7;

// Which phases r's class overrides: its final overrider differs from the base's. Read through GCC's
// bound member pointer conversion, as the frame hooks are; elsewhere every phase counts as heard.
uint8_t HeardPhases(ITriggerReceiver* r) {
#if defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    using Fn = void (*)(ITriggerReceiver*, Collider*);
    using Hook = void (ITriggerReceiver::*)(Collider*);
    constexpr Hook kHooks[3] = {&ITriggerReceiver::OnTriggerEnter, &ITriggerReceiver::OnTriggerStay,
                                &ITriggerReceiver::OnTriggerExit};
    ITriggerReceiver base;
    uint8_t m = 0;
    for (int p = 0; p < 3; ++p) {
        if (reinterpret_cast<Fn>(r->*kHooks[p]) != reinterpret_cast<Fn>(base.*kHooks[p])) m |= Bit(static_cast<TriggerPhase>(p));
    }
    return m;
#pragma GCC diagnostic pop
#else
    (void)r;
    return kAllPhases;
#endif
}

const std::vector<TriggerReceiverEntry>& ReceiversOf(ColliderBody& body, const Engine::GameObject* go,
                                                     const HierarchyChanges* changes) {
    if (changes && body.receiversKnown) {
        // Unchanged since the mark: still good now, so the mark moves up (a later change to the
        // object is stamped after it), and the next look needs no more than a glance at the clock.
        if (!changes->ChangedSince(*go, body.receiversMark)) {
            body.receiversMark = changes->Now();
            return body.receivers;
        }
    }
    // Without the world's record of changes, the ids are compared every time.
    body.receiversKnown = changes != nullptr;
    body.receiversMark = changes ? changes->Now() : 0;
    const auto& components = go->components();
    bool same = body.componentIds.size() == components.size();
    for (size_t i = 0; same && i < components.size(); ++i) same = body.componentIds[i] == components[i]->GetInstanceID();
    if (same) return body.receivers;
    body.componentIds.clear();
    body.receivers.clear();
    body.heard = 0;
    for (size_t i = 0; i < components.size(); ++i) {
        body.componentIds.push_back(components[i]->GetInstanceID());
        if (auto* r = dynamic_cast<ITriggerReceiver*>(components[i].get())) {
            const uint8_t hooks = HeardPhases(r);
            body.receivers.push_back({i, r, hooks});
            body.heard |= hooks;
        }
    }
    return body.receivers;
}

// True when delivering the phase to the collider can call nothing: no receiver of its object
// hears that phase.
bool Unheard(ColliderBody* body, Collider* c, TriggerPhase phase, const HierarchyChanges* changes) {
    if (!body) return false;
    // Nothing has changed in the world since the receivers were last found good.
    if (!changes || !body->receiversKnown || body->receiversMark != changes->Now())
        ReceiversOf(*body, c->gameObject(), changes);
    return (body->heard & Bit(phase)) == 0;
}

// The receivers one delivery calls, copied before the calls: a receiver may destroy its
// neighbours, the other collider or this body, so each is checked again before its call.
struct DeliveryTarget {
    Engine::Ref<Engine::Component> component;
    ITriggerReceiver* receiver;
};

// False when it called no receiver (and so ran no game code).
bool Deliver(Collider* self, ColliderBody* selfBody, Collider* other, TriggerPhase phase,
             std::vector<DeliveryTarget>& targets, const HierarchyChanges* changes) {
    Engine::GameObject* go = self->gameObject();
    if (!go->activeInHierarchy()) return false;
    targets.clear();
    const auto& components = go->components();
    if (selfBody) {
        // A receiver whose class keeps the base's hook for the phase would do nothing.
        for (const auto& e : ReceiversOf(*selfBody, go, changes)) {
            if (e.hooks & Bit(phase)) targets.push_back({components[e.index].get(), e.receiver});
        }
    } else {
        for (const auto& c : components) {
            if (auto* r = dynamic_cast<ITriggerReceiver*>(c.get())) targets.push_back({c.get(), r});
        }
    }
    if (targets.empty()) return false;
    // Held aside during the calls, so that a delivery made from a receiver cannot reuse it.
    std::vector<DeliveryTarget> calls = std::move(targets);
    Engine::Ref<Collider> otherRef(other);
    for (auto& t : calls) {
        Engine::Component* c = t.component.Get();
        if (!c || !otherRef) continue;
        try {
            switch (phase) {
                case TriggerPhase::Enter: t.receiver->OnTriggerEnter(other); break;
                case TriggerPhase::Stay: t.receiver->OnTriggerStay(other); break;
                case TriggerPhase::Exit: t.receiver->OnTriggerExit(other); break;
            }
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e, c);
        }
    }
    targets = std::move(calls);
    return true;
}

}  // namespace

namespace {
// The library's default pools hold 4,096 manifolds and collision algorithms, about 4.4 MB written
// through at creation, in every world. Our only narrow-phase use is the pair contact test, which
// frees its algorithm and manifold before it returns, so a handful is all that is ever taken at
// once (a full pool hands out heap memory instead); 16 of each cost about 17 KB a world.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 16;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
}

// The library's broadphase also keeps a cache of overlapping pairs for its own simulation step,
// searched again on every move. Nothing here runs that step: queries and the trigger pass walk the
// tree themselves, so moves only update the tree (which is the same either way, and with it the
// order every query visits bodies in).
std::unique_ptr<btDbvtBroadphase> TreeOnlyBroadphase() {
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    broadphase->m_deferedcollide = true;
    return broadphase;
}
}  // namespace

struct PhysicsWorld::Impl {
    std::unique_ptr<btDefaultCollisionConfiguration> config = std::make_unique<btDefaultCollisionConfiguration>(PoolSizes());
    std::unique_ptr<btCollisionDispatcher> dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    std::unique_ptr<btDbvtBroadphase> broadphase = TreeOnlyBroadphase();
    std::unique_ptr<btCollisionWorld> world =
        std::make_unique<btCollisionWorld>(dispatcher.get(), broadphase.get(), config.get());
    std::vector<std::unique_ptr<ColliderBody>> bodies;
    // Each body's broadphase proxy, in the body list's order.
    std::vector<const btDbvtProxy*> proxies;
    uint64_t nextSeq = 1;
    std::map<std::pair<uint64_t, uint64_t>, TriggerPair> pairs;
    std::unique_ptr<btCollisionObject> probe = std::make_unique<btCollisionObject>();
    // Bodies taken out so far.
    uint64_t removals = 0;
    // The bodies on each transform, by the transform's object slot: a map, since few of a world's
    // slots hold a collider's transform and a table over all of them grows with every object.
    std::unordered_map<uint32_t, std::vector<ColliderBody*>> bySlot;
    // Kept between queries and steps so that neither allocates once they have grown.
    std::vector<ColliderBody*> due;
    std::vector<const btDbvtNode*> rayStack;
    // The library's answers for rays that start inside a plain shape.
    ShapeRayMemo rayMemo;
    std::vector<const btDbvtNode*> boxStack;
    std::vector<FoundPair> found;
    std::vector<const btDbvtProxy*> triggerProxies;
    std::vector<const ColliderBody*> touched;
    // The trigger pass's lists and delivery buffer, taken out for the pass (a pass started from a
    // receiver gets empty ones) and put back empty after it, so that a pass allocates nothing once
    // they have grown.
    std::vector<TriggerPair> enter, stay, exit;
    std::vector<DeliveryTarget> targets;

    ~Impl() {
        for (auto& b : bodies) {
            world->removeCollisionObject(b->object.get());
            b->collider->body_ = nullptr;
        }
    }

    // Every body's proxy, when there are few enough to test in turn.
    const std::vector<const btDbvtProxy*>* Few() const { return bodies.size() <= kScannedBodies ? &proxies : nullptr; }

    // How far a cast from origin can still meet anything: the distance to the far side of the
    // bodies' bounds (casts of infinite length stop there).
    float Reach(glm::vec3 origin, float extra) const {
        btVector3 lo, hi;
        broadphase->getBroadphaseAabb(lo, hi);
        const glm::vec3 c = Glm((lo + hi) * 0.5f), half = Glm((hi - lo) * 0.5f);
        return glm::length(origin - c) + glm::length(half) + extra + 1.0f;
    }

    // min(maxDistance, Reach(origin, extra)) for extra >= 0. The reach is the rounded sum of
    // non-negative lengths, extra and 1, so it is never below extra + 1 (or it is NaN, which the
    // min passes over): a cast that short (a bullet's step) needs no look at the bounds.
    float CastLength(glm::vec3 origin, float maxDistance, float extra) const {
        if (maxDistance <= extra + 1.0f) return maxDistance;
        return std::min(maxDistance, Reach(origin, extra));
    }

    void Place(ColliderBody& b, bool force) {
        Engine::Transform* t = b.collider->transform();
        const glm::vec3 scale = t->lossyScale();
        const glm::quat rot = t->rotation();
        const glm::vec3 pos = t->position() + rot * (b.collider->LocalOffset() * scale);
        if (force || scale != b.scale) {
            b.scale = scale;
            Reshape(b);
        } else if (pos == b.position && rot == b.rotation) {
            return;
        }
        b.moved = true;
        b.position = pos;
        // The basis is made from the rotation alone: the same one, bit for bit, gives the same basis.
        if (std::memcmp(&rot, &b.rotation, sizeof rot) == 0) {
            btTransform pose = b.object->getWorldTransform();
            pose.setOrigin(Bt(pos));
            b.object->setWorldTransform(pose);
        } else {
            b.rotation = rot;
            b.extentKnown = false;
            b.object->setWorldTransform(Pose(pos, rot));
        }
        const btTransform& pose = b.object->getWorldTransform();
        btVector3 lo, hi;
        if (b.shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
            // A moving player's capsule: its box moves with it while it keeps its basis.
            if (!b.extentKnown) {
                b.extent = TreeMove::CapsuleExtent(static_cast<const btCapsuleShape&>(*b.shape), pose.getBasis());
                b.extentKnown = true;
            }
            lo = pose.getOrigin() - b.extent;
            hi = pose.getOrigin() + b.extent;
        } else {
            b.shape->getAabb(pose, lo, hi);
        }
        TreeMove::Update(*world, *broadphase, *b.object, lo, hi);
    }

    void Reshape(ColliderBody& b) {
        b.moved = true;
        b.extentKnown = false;
        auto shape = b.collider->MakeShape(b.scale);
        b.object->setCollisionShape(shape.get());
        if (b.object->getBroadphaseHandle()) {
            world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(b.object->getBroadphaseHandle(),
                                                                                  dispatcher.get());
        }
        b.shape = std::move(shape);
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Of(Engine::World::Current()); }

PhysicsWorld& PhysicsWorld::Of(Engine::World& world) {
    auto& p = world.Get<PhysicsWorld>();
    if (!p.hooked_) {
        p.hooked_ = true;
        p.world_ = &world;
        // Kept from now on, so that what a body learns of its object's components stays checkable.
        world.Get<HierarchyChanges>();
        world.fixedStepped.Add([&p] { p.Simulate(); }).Detach();
    }
    return p;
}

size_t PhysicsWorld::BodyCount() const { return impl_->bodies.size(); }

void PhysicsWorld::Add(Collider& c) {
    if (c.body_) return;
    auto body = std::make_unique<ColliderBody>();
    body->collider = &c;
    body->seq = impl_->nextSeq++;
    body->index = impl_->bodies.size();
    body->object = std::make_unique<btCollisionObject>();
    body->object->setUserPointer(body.get());
    body->scale = c.transform()->lossyScale();
    impl_->Reshape(*body);
    const glm::quat rot = c.transform()->rotation();
    body->rotation = rot;
    body->position = c.transform()->position() + rot * (c.LocalOffset() * body->scale);
    body->object->setWorldTransform(Pose(body->position, rot));
    impl_->world->addCollisionObject(body->object.get());
    impl_->proxies.push_back(static_cast<const btDbvtProxy*>(body->object->getBroadphaseHandle()));
    c.body_ = body.get();
    impl_->bySlot[c.transform()->slotIndex()].push_back(body.get());
    if (world_) world_->Get<TransformChanges>().Watch(c.transform(), true);
    impl_->bodies.push_back(std::move(body));
}

void PhysicsWorld::Remove(Collider& c) {
    ColliderBody* b = c.body_;
    if (!b) return;
    c.body_ = nullptr;
    ++impl_->removals;
    // Pairs of a collider that goes away end without an exit.
    for (auto it = impl_->pairs.begin(); it != impl_->pairs.end();) {
        if (it->first.first == b->seq || it->first.second == b->seq) {
            it = impl_->pairs.erase(it);
        } else {
            ++it;
        }
    }
    impl_->world->removeCollisionObject(b->object.get());
    if (auto it = impl_->bySlot.find(c.transform()->slotIndex()); it != impl_->bySlot.end()) {
        std::erase(it->second, b);
        if (it->second.empty()) impl_->bySlot.erase(it);
    }
    if (world_) {
        if (auto* changes = world_->Find<TransformChanges>()) changes->Watch(c.transform(), false);
    }
    auto& list = impl_->bodies;
    auto& proxies = impl_->proxies;
    const size_t i = b->index;
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
        proxies[i] = proxies.back();
    }
    list.pop_back();
    proxies.pop_back();
}

void PhysicsWorld::RebuildShape(Collider& c) {
    if (c.body_) impl_->Place(*c.body_, true);
}

void PhysicsWorld::SyncOne(Collider& c) {
    if (c.body_) impl_->Place(*c.body_, false);
}

void PhysicsWorld::SyncTransforms() {
    TransformChanges* changes = world_ ? world_->Find<TransformChanges>() : nullptr;
    if (!changes) {
        for (auto& b : impl_->bodies) impl_->Place(*b, false);
        return;
    }
    // Only bodies whose transform changed since their placement can move; placed in the order of
    // the body list, as a walk over all of them would.
    if (!changes->Any()) return;
    std::vector<ColliderBody*>& due = impl_->due;
    due.clear();
    changes->Take([&](size_t slot) {
        if (auto it = impl_->bySlot.find(static_cast<uint32_t>(slot)); it != impl_->bySlot.end())
            due.insert(due.end(), it->second.begin(), it->second.end());
    });
    std::sort(due.begin(), due.end(), [](const ColliderBody* a, const ColliderBody* b) { return a->index < b->index; });
    for (ColliderBody* b : due) impl_->Place(*b, false);
}

void PhysicsWorld::Simulate() {
    SyncTransforms();
    // Only pairs with a body that moved (or changed) can begin or end: the others keep their state,
    // so a still trigger (a grass patch on the ground) costs nothing until something moves near it.
    // The kept pairs stay in place; only those of moved bodies are tested again.
    const auto still = [](const ColliderBody* b) { return b && !b->moved && b->wasTrigger == b->collider->isTrigger(); };
    // A body that is not a trigger only pairs with triggers: in a world too big to test every leaf
    // in turn, while the triggers are few only theirs are (what is found does not depend on the
    // order they are met in).
    const std::vector<const btDbvtProxy*>* few = impl_->Few();
    const std::vector<const btDbvtProxy*>* fewTriggers = few;
    bool anyTrigger = true;
    if (few) {
        for (auto& b : impl_->bodies) b->retested = !still(b.get());
    } else {
        auto& triggerProxies = impl_->triggerProxies;
        triggerProxies.clear();
        for (auto& b : impl_->bodies) {
            b->retested = !still(b.get());
            if (b->collider->isTrigger()) triggerProxies.push_back(impl_->proxies[b->index]);
        }
        if (triggerProxies.size() <= kScannedTriggers) fewTriggers = &triggerProxies;
        anyTrigger = !triggerProxies.empty();
    }
    // The pairs found, in key order, each once (as first found).
    auto& found = impl_->found;
    found.clear();
    Filter all;
    Filter triggers;
    triggers.onlyTriggers = true;
    // One search for every body (the library's pair test keeps nothing in it), with the list kept
    // from the last pass, so that finding allocates nothing once it has grown.
    Touching touching(all, nullptr);
    touching.found = std::move(impl_->touched);
    for (auto& b : impl_->bodies) {
        if (!b->retested) continue;
        const bool trigger = b->collider->isTrigger();
        if (!trigger && !anyTrigger) continue;
        touching.filter = trigger ? all : triggers;
        touching.probe = b->object.get();
        touching.found.clear();
        FindTouching(*impl_->world, *impl_->broadphase, *b->object, touching, impl_->boxStack, trigger ? few : fewTriggers);
        for (const ColliderBody* other : touching.found) {
            auto key = std::minmax(b->seq, other->seq);
            const bool first = b->seq < other->seq;
            found.push_back({key, first ? b.get() : other, first ? other : b.get()});
        }
    }
    touching.found.clear();
    impl_->touched = std::move(touching.found);
    std::stable_sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.key < y.key; });
    found.erase(std::unique(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.key == y.key; }),
                found.end());
    for (auto& b : impl_->bodies) {
        b->moved = false;
        b->wasTrigger = b->collider->isTrigger();
    }
    // Each list in key order: the kept and found-again pairs stay, the new ones enter, the tested
    // ones not found again exit.
    std::vector<TriggerPair> enter = std::move(impl_->enter), stay = std::move(impl_->stay),
                             exit = std::move(impl_->exit);
    auto& pairs = impl_->pairs;
    auto o = pairs.begin();
    auto f = found.begin();
    while (o != pairs.end() || f != found.end()) {
        if (f == found.end() || (o != pairs.end() && o->first < f->key)) {
            if (!o->second.bodyA->retested && !o->second.bodyB->retested) {
                stay.push_back(o->second);
                ++o;
            } else {
                exit.push_back(o->second);
                o = pairs.erase(o);
            }
        } else if (o == pairs.end() || f->key < o->first) {
            enter.push_back(f->Pair());
            pairs.emplace_hint(o, f->key, f->Pair());
            ++f;
        } else {
            stay.push_back(f->Pair());
            ++o;
            ++f;
        }
    }
    found.clear();
    // A crowd met once (everyone at one spawn point) is not held for the rest of the match.
    if (found.capacity() > kKeptEntries) std::vector<FoundPair>().swap(found);
    // One buffer for the deliveries of the pass.
    std::vector<DeliveryTarget> targets = std::move(impl_->targets);
    const HierarchyChanges* changes = world_ ? world_->Find<HierarchyChanges>() : nullptr;
    // A collider leaves the scene (taking its body) in the same call that destroys it or its object:
    // while no body has gone since the pass began, every pair's bodies are in place, each with its
    // live collider, and the pairs' handles need no look-up.
    const uint64_t removals = impl_->removals;
    const Impl* impl = impl_.get();
    auto raise = [&targets, changes, removals, impl](std::vector<TriggerPair>& list, TriggerPhase phase) {
        for (auto& p : list) {
            const bool inPlace = impl->removals == removals;
            Collider* a = inPlace ? p.bodyA->collider : p.a.Get();
            Collider* b = inPlace ? p.bodyB->collider : p.b.Get();
            if (!a || !b) continue;
            // Most pairs have no receiver for the phase on either side, and many none on one: a side
            // that hears nothing of it is passed over, as its delivery would call nothing.
            const bool aHears = !Unheard(a->body_, a, phase, changes);
            if (!aHears && Unheard(b->body_, b, phase, changes)) continue;
            // Receivers may destroy either side: look both up again after any ran (and ask again
            // whether the other side hears, as they may have changed its components).
            if (aHears && Deliver(a, a->body_, b, phase, targets, changes)) {
                a = p.a.Get();
                b = p.b.Get();
            }
            if (a && b && !Unheard(b->body_, b, phase, changes)) Deliver(b, b->body_, a, phase, targets, changes);
        }
    };
    raise(enter, TriggerPhase::Enter);
    raise(stay, TriggerPhase::Stay);
    raise(exit, TriggerPhase::Exit);
    const auto keep = [](auto& list, auto& kept) {
        list.clear();
        if (list.capacity() <= kKeptEntries) kept = std::move(list);
    };
    keep(enter, impl_->enter);
    keep(stay, impl_->stay);
    keep(exit, impl_->exit);
    keep(targets, impl_->targets);
}

namespace {
bool HitTriggers(QueryTriggerInteraction q, bool global) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
}

std::vector<RaycastHit> ToHits(std::vector<Nearest>& list, float length) {
    if (list.empty()) return {};
    std::sort(list.begin(), list.end(), [](const Nearest& a, const Nearest& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.body->seq < b.body->seq;
    });
    std::vector<RaycastHit> out;
    out.reserve(list.size());
    for (auto& n : list) {
        RaycastHit h;
        h.collider = n.body->collider;
        h.point = n.point;
        const float len = glm::length(n.normal);
        h.normal = len > 0 ? n.normal / len : n.normal;
        h.distance = n.fraction * length;
        out.push_back(h);
    }
    return out;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                int32_t layerMask, QueryTriggerInteraction triggers) {
    if (autoSyncTransforms) SyncTransforms();
    const float dl = glm::length(direction);
    if (impl_->bodies.empty() || !(dl > 0) || !(maxDistance > 0)) return std::nullopt;
    const glm::vec3 dir = direction / dl;
    const float length = impl_->CastLength(origin, maxDistance, 0);
    const btVector3 from = Bt(origin), to = Bt(origin + dir * length);
    ClosestRay cb(Filter{layerMask, HitTriggers(triggers, queriesHitTriggers), nullptr}, from, to);
    RayWalk walk(from, to, cb, impl_->rayMemo);
    // Only hits nearer than the nearest so far are taken: the walk passes by what lies beyond it.
    TreeRay::Walk(*impl_->broadphase, from, to, walk, impl_->rayStack, &cb.m_closestHitFraction);
    if (!cb.hasHit()) return std::nullopt;
    RaycastHit h;
    h.collider = BodyOf(cb.m_collisionObject)->collider;
    h.point = Glm(cb.m_hitPointWorld);
    h.normal = glm::normalize(Glm(cb.m_hitNormalWorld));
    h.distance = cb.m_closestHitFraction * length;
    return h;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 int32_t layerMask, QueryTriggerInteraction triggers) {
    if (autoSyncTransforms) SyncTransforms();
    const float dl = glm::length(direction);
    if (impl_->bodies.empty() || !(dl > 0) || !(maxDistance > 0)) return {};
    const glm::vec3 dir = direction / dl;
    const float length = impl_->CastLength(origin, maxDistance, 0);
    const btVector3 from = Bt(origin), to = Bt(origin + dir * length);
    // Each body's nearest hit, sorted by distance and then by body: what is found does not depend on
    // the order bodies are met in, so a world of few bodies tests them in turn instead of walking.
    const bool scanned = impl_->bodies.size() <= kScannedBodies;
    // Most rays (a bullet's step) meet no body's box there: nothing to set up for them.
    if (scanned && !TreeRay::AnyMeets(impl_->proxies, from, to)) return {};
    AllRay cb(Filter{layerMask, HitTriggers(triggers, queriesHitTriggers), nullptr}, from, to);
    RayWalk walk(from, to, cb, impl_->rayMemo);
    if (scanned) {
        TreeRay::Scan(impl_->proxies, from, to, walk);
    } else {
        TreeRay::Walk(*impl_->broadphase, from, to, walk, impl_->rayStack);
    }
    if (cb.hits.empty()) return {};
    return ToHits(cb.hits, length);
}

namespace {
// Hits of a convex shape swept from one pose along dir: what overlaps at the start first
// (distance 0, point zero, normal against the sweep), then the rest nearest first.
std::vector<RaycastHit> SweepAll(btCollisionWorld& world, const btDbvtBroadphase& broadphase,
                                 std::vector<const btDbvtNode*>& stack, const std::vector<const btDbvtProxy*>* few,
                                 btCollisionObject& probe,
                                 const btConvexShape& shape, glm::vec3 origin, glm::quat rot, glm::vec3 dir,
                                 float length, const Filter& filter) {
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(Pose(origin, rot));
    Touching touching(filter, &probe);
    FindTouching(world, broadphase, probe, touching, stack, few);
    std::sort(touching.found.begin(), touching.found.end(), BySeq);
    std::vector<RaycastHit> out;
    for (const ColliderBody* b : touching.found) {
        RaycastHit h;
        h.collider = b->collider;
        h.normal = -dir;
        out.push_back(h);
    }
    if (length > 0) {
        AllConvex cb(filter);
        cb.skip = touching.found;
        world.convexSweepTest(&shape, Pose(origin, rot), Pose(origin + dir * length, rot), cb);
        auto rest = ToHits(cb.hits, length);
        out.insert(out.end(), rest.begin(), rest.end());
    }
    probe.setCollisionShape(nullptr);
    return out;
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                                    float maxDistance, int32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
    if (autoSyncTransforms) SyncTransforms();
    const float dl = glm::length(direction);
    if (impl_->bodies.empty() || !(dl > 0) || !(maxDistance >= 0) || !(radius >= 0)) return {};
    const glm::vec3 dir = direction / dl;
    btSphereShape sphere(radius);
    return SweepAll(*impl_->world, *impl_->broadphase, impl_->boxStack, impl_->Few(), *impl_->probe, sphere, origin,
                    glm::quat(1, 0, 0, 0), dir, impl_->CastLength(origin, maxDistance, radius),
                    Filter{layerMask, HitTriggers(triggers, queriesHitTriggers), nullptr});
}

std::vector<RaycastHit> PhysicsWorld::BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                                                 glm::quat orientation, float maxDistance, int32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    if (autoSyncTransforms) SyncTransforms();
    const float dl = glm::length(direction);
    if (impl_->bodies.empty() || !(dl > 0) || !(maxDistance >= 0)) return {};
    const glm::vec3 half = glm::abs(halfExtents);
    btBoxShape box(Bt(half));
    box.setMargin(std::min({box.getMargin(), half.x, half.y, half.z}));
    return SweepAll(*impl_->world, *impl_->broadphase, impl_->boxStack, impl_->Few(), *impl_->probe, box, center,
                    orientation, direction / dl, impl_->CastLength(center, maxDistance, glm::length(half)),
                    Filter{layerMask, HitTriggers(triggers, queriesHitTriggers), nullptr});
}

namespace {
std::vector<const ColliderBody*> Overlapping(btCollisionWorld& world, const btDbvtBroadphase& broadphase,
                                             std::vector<const btDbvtNode*>& stack,
                                             const std::vector<const btDbvtProxy*>* few, btCollisionObject& probe,
                                             btCollisionShape& shape, glm::vec3 center, glm::quat rot,
                                             const Filter& filter) {
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(Pose(center, rot));
    Touching touching(filter, &probe);
    FindTouching(world, broadphase, probe, touching, stack, few);
    probe.setCollisionShape(nullptr);
    std::sort(touching.found.begin(), touching.found.end(), BySeq);
    return touching.found;
}
}  // namespace

int32_t PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                 std::span<Collider*> results, int32_t layerMask, QueryTriggerInteraction triggers) {
    auto all = OverlapBox(center, halfExtents, orientation, layerMask, triggers);
    const size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int32_t>(n);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                                int32_t layerMask, QueryTriggerInteraction triggers) {
    if (autoSyncTransforms) SyncTransforms();
    const glm::vec3 half = glm::abs(halfExtents);
    btBoxShape box(Bt(half));
    box.setMargin(std::min({box.getMargin(), half.x, half.y, half.z}));
    std::vector<Collider*> out;
    for (const ColliderBody* b :
         Overlapping(*impl_->world, *impl_->broadphase, impl_->boxStack, impl_->Few(), *impl_->probe, box, center,
                     orientation, Filter{layerMask, HitTriggers(triggers, queriesHitTriggers), nullptr})) {
        out.push_back(b->collider);
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, int32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (autoSyncTransforms) SyncTransforms();
    btSphereShape sphere(std::abs(radius));
    std::vector<Collider*> out;
    for (const ColliderBody* b : Overlapping(
             *impl_->world, *impl_->broadphase, impl_->boxStack, impl_->Few(), *impl_->probe, sphere, center,
             glm::quat(1, 0, 0, 0), Filter{layerMask, HitTriggers(triggers, queriesHitTriggers), nullptr})) {
        out.push_back(b->collider);
    }
    return out;
}

std::optional<RaycastHit> PhysicsWorld::SweepCollider(const Collider& collider, glm::vec3 from, glm::vec3 motion) {
    const ColliderBody* self = collider.body_;
    const float length = glm::length(motion);
    if (!self || !(length > 0) || !self->shape->isConvex()) return std::nullopt;
    const auto* shape = static_cast<const btConvexShape*>(self->shape.get());
    const btTransform a = Pose(from, self->rotation), b = Pose(from + motion, self->rotation);
    ClosestConvex cb(Filter{LayerMask::AllLayers, false, &collider}, a.getOrigin(), b.getOrigin());
    TreeRay::SweepNearest(*impl_->broadphase, *shape, a, b, cb, impl_->rayStack);
    if (!cb.hasHit()) return std::nullopt;
    RaycastHit h;
    h.collider = BodyOf(cb.m_hitCollisionObject)->collider;
    h.point = Glm(cb.m_hitPointWorld);
    const glm::vec3 n = Glm(cb.m_hitNormalWorld);
    h.normal = glm::length(n) > 0 ? glm::normalize(n) : n;
    h.distance = cb.m_closestHitFraction * length;
    return h;
}

}  // namespace Engine
