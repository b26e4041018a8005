#include "platform/engine/World.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyChanges.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RoutinePassState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace detail {
size_t NextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}
}  // namespace detail

namespace {

// Runs a hook; an exception is logged with the component and never escapes the frame. The hook
// may have destroyed its own component, so the log reads it through a handle.
template <class F>
void Guard(Behaviour* b, F&& f) {
    const Ref<Behaviour> self(b);
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, self.Get());
    } catch (...) {
        Behaviour* alive = self.Get();
        const std::string who = alive ? alive->name() : std::string("a destroyed component");
        Debug::LogError("unknown exception in " + who, alive);
    }
}
}  // namespace

Object* ResolveObjectElsewhere(WorldId world, uint32_t index, uint32_t generation) {
    World* w = WorldTable::Find(world);
    return w ? w->Resolve(index, generation) : nullptr;
}

World::World(std::unique_ptr<Clock> clock)
    : id_(WorldTable::Add(this)), clock_(clock ? std::move(clock) : std::make_unique<ManualClock>()), objects_(id_) {
    Scope scope(*this);
    routines_ = std::make_unique<RoutineScheduler>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    resources_ = std::make_unique<Resources>(*this);
    registry_ = std::make_unique<ComponentRegistry>();
    Get<FrameHooks>();  // the first slot, so the last one torn down
    lastReal_ = clock_->Now();
}

World::~World() {
    Scope scope(*this);
    quitting_ = true;
    routines_->StopAll();
    // Teardown hooks may create objects; after a few rounds the rest goes without hooks.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        // Handles: one root's hooks may destroy another.
        std::vector<Ref<GameObject>> roots(roots_.begin(), roots_.end());
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
            GameObject* go = it->Get();
            if (go && !go->IsBeingDestroyed()) DestroyGameObjectNow(go);
        }
    }
    while (!roots_.empty()) {
        GameObject* go = roots_.back();
        roots_.pop_back();
        ReleaseSubtree(go);
    }
    routines_->StopAll();
    for (auto it = slotOrder_.rbegin(); it != slotOrder_.rend(); ++it) slots_[*it].reset();
    slots_.clear();
    scenes_.reset();
    resources_.reset();
    routines_.reset();
    WorldTable::Remove(id_);  // every handle into this world reads as null from here on
}

// Made before its slot is filled, as a constructor may ask for other per-world objects: those
// go before it in the order, so they outlive it.
void* World::Make(size_t slot, std::shared_ptr<void> (*make)()) {
    std::shared_ptr<void> made = make();
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = std::move(made);
    slotOrder_.push_back(slot);
    return slots_[slot].get();
}

void World::NoCurrentWorld() { throw std::logic_error("no current world"); }

World::Scope::Scope(World& w) : previous_(current_) {
    current_ = &w;
    ObjectTable::SetCurrent(&w.objects_);
}
World::Scope::~Scope() {
    current_ = previous_;
    ObjectTable::SetCurrent(previous_ ? &previous_->objects_ : nullptr);
}

template <class F>
void World::ForBehaviours(F&& f) {
    ++passDepth_;
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->isActiveAndEnabled()) f(b);
    }
    --passDepth_;
    if (passDepth_ == 0 && behavioursDirty_) CompactBehaviours();
}

namespace {
// What a pass over all behaviours would run b for: the hooks it overrides while active and enabled,
// Update and LateUpdate once it started, and Start until then when any hook that waits for the
// start is there.
uint8_t WantedHooks(const Behaviour* b, uint8_t overridden, bool started) {
    if (!b->enabled() || !b->gameObject()->activeInHierarchy()) return 0;
    using H = FrameHooks;
    constexpr uint8_t kAfterStart = H::Bit(H::kUpdate) | H::Bit(H::kLateUpdate);
    uint8_t want = overridden & H::Bit(H::kFixedUpdate);
    if (started) {
        want |= overridden & kAfterStart;
    } else if (overridden & (H::Bit(H::kStart) | kAfterStart)) {
        want |= H::Bit(H::kStart);
    }
    return want;
}

// A pass visits only its hook's list, registered before the pass began: the same calls, in the
// same order, as a walk over all behaviours. A behaviour is listed only while it is enabled and
// its object active (every change of either re-lists it at once, mid-pass too), so the pass does
// not read each one's object again.
template <class F>
void RunPass(FrameHooks& hooks, FrameHooks::Pass pass, int& depth, F&& f) {
    ++depth;
    hooks.Visit(pass, hooks.NextSeq(), f);
    --depth;
    if (depth == 0) hooks.Compact();
}

// Puts b into (or, once it is destroyed, out of) the lists its state asks for.
void SyncHooks(World& w, Behaviour* b, bool started, bool alive = true) {
    // Gone only after the world's last teardown step.
    if (auto* hooks = w.Find<FrameHooks>()) hooks->Set(b, alive ? WantedHooks(b, hooks->Overridden(b), started) : 0);
}

void SyncHooksOf(World& w, const GameObject* go, bool (*started)(const Behaviour*)) {
    for (auto& c : go->components()) {
        if (c->IsBehaviour()) {
            auto* b = static_cast<Behaviour*>(c.get());
            SyncHooks(w, b, started(b));
        }
    }
}
}  // namespace

void World::Step() {
    Scope scope(*this);
    inFrame_ = true;
    // 1. clocks
    clock_->BeginFrame();
    const double now = clock_->Now();
    double unscaled = std::max(0.0, now - lastReal_);
    lastReal_ = now;
    time_.unscaledDeltaTime = unscaled;
    time_.unscaledTime += unscaled;
    time_.realtimeSinceStartup = now;
    time_.deltaTime = std::min(unscaled, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    FrameHooks& hooks = Get<FrameHooks>();

    // 2. I/O completions
    queue_.Drain();

    // 3. fixed steps
    if (time_.fixedDeltaTime > 0) {
        while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
            time_.fixedTime += time_.fixedDeltaTime;
            time_.inFixedStep = true;
            RunPass(hooks, FrameHooks::kFixedUpdate, passDepth_,
                    [](Behaviour* b) { Guard(b, [b] { b->FixedUpdate(); }); });
            fixedStepped.Raise();
            time_.inFixedStep = false;
        }
    }

    // 4. input
    inputPolled.Raise();

    // 5. Start, then Update
    RunPass(hooks, FrameHooks::kStart, passDepth_, [this](Behaviour* b) {
        if (!b->started_) {
            b->started_ = true;
            SyncHooks(*this, b, true);
            Guard(b, [b] { b->Start(); });
        }
    });
    RunPass(hooks, FrameHooks::kUpdate, passDepth_, [](Behaviour* b) { Guard(b, [b] { b->Update(); }); });

    // 6. routines
    routines_->ResumeFrameWaits();

    // 7. LateUpdate
    RunPass(hooks, FrameHooks::kLateUpdate, passDepth_, [](Behaviour* b) { Guard(b, [b] { b->LateUpdate(); }); });

    // 8. presentation adapters
    presented.Raise(static_cast<float>(time_.deltaTime));

    // 9. end of frame
    routines_->ResumeEndOfFrameWaits();

    // 10. deferred destruction, scene activation
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& r : pending) {
        if (Object* o = r.Get()) DestroyImmediate(o);
    }
    scenes_->ProcessPending();
    frameEnded.Raise();
    inFrame_ = false;
}

GameObject* World::CreateGameObject(std::string_view name, Transform* parent) {
    Scope scope(*this);
    auto* go = new GameObject(Get<ObjectNames>().Intern(name));
    RegisterObject(go);
    go->scene_ = activeScene_;
    go->transform_ = go->AddComponent<Transform>();
    roots_.push_back(go);
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

void World::RegisterObject(Object* obj) {
    objects_.Add(obj, obj->index_, obj->generation_);
    obj->world_ = this;
    obj->worldId_ = id_;
}

void World::Unregister(Object* obj) { objects_.Remove(obj, obj->index_); }

bool World::RegisterComponent(Component* c) {
    RegisterObject(c);
    if (!c->IsBehaviour()) return true;
    auto* b = static_cast<Behaviour*>(c);
    // Gaps left by destroyed behaviours are closed only when the list would grow: a walk passes
    // over them, and closing them after every destruction walked the whole list each time.
    if (behavioursDirty_ && passDepth_ == 0 && behaviours_.size() == behaviours_.capacity()) CompactBehaviours();
    b->updateSlot_ = static_cast<int64_t>(behaviours_.size());
    behaviours_.push_back(b);
    Get<FrameHooks>().Register(b);
    SyncHooks(*this, b, b->started_);
    if (building_ || !c->gameObject()->activeInHierarchy()) return true;
    const Ref<Behaviour> alive(b);  // Awake and OnEnable may destroy the component or its object
    b->awoken_ = true;
    Guard(b, [b] { b->Awake(); });
    if (alive && b->enabled_ && b->gameObject()->activeInHierarchy() && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        Guard(b, [b] { b->OnEnable(); });
    }
    return static_cast<bool>(alive);
}

void World::RefreshBehaviour(Behaviour* b) {
    SyncHooks(*this, b, b->started_);
    if (!b->gameObject()->activeInHierarchy() || !b->awoken_) return;
    if (b->enabled_ && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        Guard(b, [b] { b->OnEnable(); });
    } else if (!b->enabled_ && b->enabledCalled_) {
        b->enabledCalled_ = false;
        Guard(b, [b] { b->OnDisable(); });
    }
}

namespace {
std::vector<Ref<Behaviour>> BehavioursOf(const GameObject* go) {
    std::vector<Ref<Behaviour>> out;
    for (const auto& c : go->components()) {
        if (c->IsBehaviour()) out.emplace_back(static_cast<Behaviour*>(c.get()));
    }
    return out;
}
}  // namespace

// Hooks may add, remove or destroy components and the object itself, so the walk goes over handles
// taken before any hook runs, and then once more for components added meanwhile.
void World::ActivateHooks(GameObject* go) {
    const Ref<GameObject> keep(go);
    for (;;) {
        // Read straight off the components (no hook runs while the list is made): most rounds,
        // and every last one, find none waiting and so make no list at all.
        std::vector<Ref<Behaviour>> waiting;
        for (const auto& c : go->components()) {
            if (!c->IsBehaviour()) continue;
            auto* b = static_cast<Behaviour*>(c.get());
            if (!b->awoken_ || (b->enabled_ && !b->enabledCalled_)) waiting.emplace_back(b);
        }
        if (waiting.empty()) return;
        for (auto& r : waiting) {
            Behaviour* b = r.Get();
            if (b && !b->awoken_) {
                b->awoken_ = true;
                Guard(b, [b] { b->Awake(); });
            }
            if (!keep || !go->activeInHierarchy_) return;
            b = r.Get();
            if (b && b->enabled_ && !b->enabledCalled_) {
                b->enabledCalled_ = true;
                Guard(b, [b] { b->OnEnable(); });
            }
            if (!keep || !go->activeInHierarchy_) return;
        }
    }
}

void World::DeactivateHooks(GameObject* go) {
    // Without a behaviour that owned a routine or had OnEnable called, the walk below does nothing.
    const auto& components = go->components();
    if (std::none_of(components.begin(), components.end(), [](const auto& c) {
            if (!c->IsBehaviour()) return false;
            const auto* b = static_cast<const Behaviour*>(c.get());
            return b->ownedRoutine_ || b->enabledCalled_;
        }))
        return;
    const Ref<GameObject> keep(go);
    for (auto& r : BehavioursOf(go)) {
        Behaviour* b = r.Get();
        if (!b) continue;
        routines_->StopAllOwnedBy(b);
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            Guard(b, [b] { b->OnDisable(); });
        }
        if (!keep) return;
    }
}

namespace {
std::vector<Ref<Transform>> ChildrenOf(const Transform* t) {
    std::vector<Ref<Transform>> out;
    for (Transform* c : t->children()) out.emplace_back(c);
    return out;
}
}  // namespace

void World::WakeTree(GameObject* go) {
    if (!go->activeInHierarchy_) return;
    const Ref<GameObject> keep(go);
    ActivateHooks(go);
    if (!keep) return;
    auto children = ChildrenOf(go->transform_);  // handles: waking one child may destroy another
    for (auto& r : children) {
        if (!keep) return;
        if (Transform* t = r.Get()) WakeTree(t->gameObject());
    }
}

void World::UpdateActiveTree(GameObject* go, bool parentActive) {
    const bool now = go->activeSelf_ && parentActive;
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    SyncHooksOf(*this, go, [](const Behaviour* b) { return b->started_; });
    const Ref<GameObject> keep(go);
    if (now && !building_) ActivateHooks(go);
    if (!now) DeactivateHooks(go);
    if (!keep) return;
    auto children = ChildrenOf(go->transform_);
    for (auto& r : children) {
        if (!keep) return;
        if (Transform* t = r.Get()) UpdateActiveTree(t->gameObject(), go->activeInHierarchy_);
    }
}

void World::ActiveChanged(GameObject* go) {
    Transform* p = go->transform_->parent_;
    UpdateActiveTree(go, p ? p->gameObject()->activeInHierarchy_ : true);
}

void World::RootChanged(GameObject* go, bool isRoot) {
    // Searched from the back: the root leaving is most often the newest one (an object made under
    // a parent is a root only until it is placed). A root is listed once, so either end finds it.
    auto it = std::find(roots_.rbegin(), roots_.rend(), go);
    if (isRoot && it == roots_.rend()) roots_.push_back(go);
    if (!isRoot && it != roots_.rend()) roots_.erase(std::next(it).base());
}

void World::Destroy(Object* obj) {
    if (!obj || obj->IsBeingDestroyed() || !IsAlive(obj)) return;
    obj->destroyRequested_ = true;
    pendingDestroy_.emplace_back(obj);
}

void World::DestroyImmediate(Object* obj) {
    // An object whose destruction is under way (its hooks are running) is left to that destruction.
    if (!obj || obj->IsBeingDestroyed() || !IsAlive(obj)) return;
    Scope scope(*this);
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c == c->gameObject()->transform()) {
            Debug::LogError("Destroying the transform component is not permitted. Destroy the game object instead.",
                            c);
            return;
        }
        DestroyComponentNow(c);
    }
}

uint32_t World::NextDestroyPass() {
    if (++destroyPasses_ == 0) ++destroyPasses_;
    return destroyPasses_;
}

void World::DestroyComponentNow(Component* c) {
    const Ref<Component> alive(c);  // its hooks may destroy it, or its object, at once
    c->destroyPass_ = NextDestroyPass();
    if (c->IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        routines_->StopAllOwnedBy(b);
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            Guard(b, [b] { b->OnDisable(); });
        }
        if (!alive) return;
        if (b->awoken_) Guard(b, [b] { b->OnDestroy(); });
        if (!alive) return;
        b->connections_.reset();
        SyncHooks(*this, b, b->started_, false);
        behaviours_[static_cast<size_t>(b->updateSlot_)] = nullptr;
        behavioursDirty_ = true;
    }
    GameObject* go = c->gameObject();
    // Counted for the routine passes, made by the first of them: before it nothing is known.
    if (c->IsBehaviour() && static_cast<Behaviour*>(c)->ownedRoutine_)
        if (auto* passes = Find<RoutinePassState>()) ++passes->ownersGone;
    Unregister(c);
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        auto owned = std::move(*it);
        list.erase(it);
        go->ComponentsChanged();
        if (auto* changes = Find<HierarchyChanges>()) changes->Changed(go);
    }
}

void World::DestroyGameObjectNow(GameObject* go) {
    const Ref<GameObject> keep(go);
    const uint32_t pass = NextDestroyPass();
    // Claims the subtree for this pass, parents before children; a part another destruction
    // claimed stays with that one (its hooks are running further up the stack).
    auto claim = [pass](bool onlyNew) {
        return [pass, onlyNew](GameObject* g) {
            if (g->destroyPass_ != 0 && (onlyNew || g->destroyPass_ != pass)) return false;
            g->destroyPass_ = pass;
            for (auto& c : g->components_) {
                if (c->destroyPass_ == 0) c->destroyPass_ = pass;
            }
            return true;
        };
    };
    auto walk = [go](auto&& take) {
        std::vector<Ref<GameObject>> order;
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!take(g)) continue;
            order.emplace_back(g);
            for (Transform* t : g->transform_->children_) stack.push_back(t->gameObject());
        }
        return order;
    };

    // Disable the subtree, children after their parent.
    for (auto& r : walk(claim(true))) {
        GameObject* g = r.Get();
        if (!g || !g->activeInHierarchy_) continue;
        g->activeInHierarchy_ = false;
        SyncHooksOf(*this, g, [](const Behaviour* b) { return b->started_; });
        DeactivateHooks(g);
    }
    if (!keep) return;
    // The subtree as it is now: objects moved in by the hooks above are claimed too.
    std::vector<Ref<Behaviour>> destroyHooks;
    for (auto& r : walk(claim(false))) {
        for (auto& c : r->components_) {
            if (!c->IsBehaviour() || c->destroyPass_ != pass) continue;
            auto* b = static_cast<Behaviour*>(c.get());
            routines_->StopAllOwnedBy(b);
            if (b->awoken_) destroyHooks.emplace_back(b);
        }
    }
    // Each part's handlers go right after its OnDestroy: a later part's hook may still raise events
    // before the delete.
    for (auto& r : destroyHooks) {
        if (Behaviour* b = r.Get()) Guard(b, [b] { b->OnDestroy(); });
        if (Behaviour* b = r.Get()) b->connections_.reset();
    }
    if (!keep) return;
    if (Transform* p = go->transform_->parent_) {
        if (auto* changes = Find<HierarchyChanges>()) changes->Changed(p->gameObject());
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), go->transform_), sib.end());
        go->transform_->parent_ = nullptr;
        go->transform_->Invalidate();
    } else {
        RootChanged(go, false);
    }
    ReleaseSubtree(go);
}

void World::ReleaseSubtree(GameObject* go) {
    auto children = go->transform_->children_;
    for (Transform* t : children) ReleaseSubtree(t->gameObject());
    for (auto& c : go->components_) {
        if (c->IsBehaviour()) {
            auto* b = static_cast<Behaviour*>(c.get());
            if (auto* hooks = Find<FrameHooks>()) hooks->Set(b, 0);
            behaviours_[static_cast<size_t>(b->updateSlot_)] = nullptr;
            behavioursDirty_ = true;
            if (b->ownedRoutine_)
                if (auto* passes = Find<RoutinePassState>()) ++passes->ownersGone;
        }
        Unregister(c.get());
    }
    Unregister(go);
    delete go;
}

void World::CompactBehaviours() {
    behavioursDirty_ = false;
    size_t w = 0;
    for (size_t r = 0; r < behaviours_.size(); ++r) {
        if (Behaviour* b = behaviours_[r]) {
            b->updateSlot_ = static_cast<int64_t>(w);
            behaviours_[w++] = b;
        }
    }
    behaviours_.resize(w);
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    Transform* root = obj->transform()->root();
    std::vector<GameObject*> stack{root->gameObject()};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = kDontDestroyOnLoadScene;
        for (Transform* t : g->transform_->children_) stack.push_back(t->gameObject());
    }
}

void World::SetApplicationPause(bool paused) {
    Scope scope(*this);
    ForBehaviours([paused](Behaviour* b) { Guard(b, [b, paused] { b->OnApplicationPause(paused); }); });
    applicationPaused.Raise(paused);
}

void World::SetApplicationFocus(bool focused) {
    Scope scope(*this);
    ForBehaviours([focused](Behaviour* b) { Guard(b, [b, focused] { b->OnApplicationFocus(focused); }); });
}

void World::Quit() {
    Scope scope(*this);
    if (quitting_) return;
    ForBehaviours([](Behaviour* b) { Guard(b, [b] { b->OnApplicationQuit(); }); });
    applicationQuitting.Raise();
    quitting_ = true;
}

}  // namespace Engine
