#include "platform/engine/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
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
thread_local World* tCurrent = nullptr;

// Runs a hook; an exception is logged with the component and never escapes the frame.
template <class F>
void Guard(Behaviour* b, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, b);
    } catch (...) {
        Debug::LogError("unknown exception in " + b->name(), b);
    }
}
}  // namespace

Object* ResolveObject(World* world, uint32_t index, uint32_t generation) {
    return world ? world->Resolve(index, generation) : nullptr;
}

World::World(std::unique_ptr<Clock> clock) : clock_(clock ? std::move(clock) : std::make_unique<ManualClock>()) {
    Scope scope(*this);
    routines_ = std::make_unique<RoutineScheduler>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    resources_ = std::make_unique<Resources>(*this);
    registry_ = std::make_unique<ComponentRegistry>();
    lastReal_ = clock_->Now();
}

World::~World() {
    Scope scope(*this);
    quitting_ = true;
    routines_->StopAll();
    // Teardown hooks may create objects; after a few rounds the rest goes without hooks.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        auto roots = roots_;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
            if (IsAlive(*it)) DestroyGameObjectNow(*it);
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
}

World& World::Current() {
    if (!tCurrent) throw std::logic_error("no current world");
    return *tCurrent;
}
World* World::CurrentOrNull() { return tCurrent; }

World::Scope::Scope(World& w) : previous_(tCurrent) { tCurrent = &w; }
World::Scope::~Scope() { tCurrent = previous_; }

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

    // 2. I/O completions
    queue_.Drain();

    // 3. fixed steps
    if (time_.fixedDeltaTime > 0) {
        while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
            time_.fixedTime += time_.fixedDeltaTime;
            time_.inFixedStep = true;
            ForBehaviours([](Behaviour* b) { Guard(b, [b] { b->FixedUpdate(); }); });
            fixedStepped.Raise();
            time_.inFixedStep = false;
        }
    }

    // 4. input
    inputPolled.Raise();

    // 5. Start, then Update
    ForBehaviours([](Behaviour* b) {
        if (!b->started_) {
            b->started_ = true;
            Guard(b, [b] { b->Start(); });
        }
    });
    ForBehaviours([](Behaviour* b) {
        if (b->started_) Guard(b, [b] { b->Update(); });
    });

    // 6. routines
    routines_->ResumeFrameWaits();

    // 7. LateUpdate
    ForBehaviours([](Behaviour* b) {
        if (b->started_) Guard(b, [b] { b->LateUpdate(); });
    });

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

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    Scope scope(*this);
    auto* go = new GameObject(std::move(name));
    RegisterObject(go);
    go->scene_ = activeScene_;
    go->transform_ = go->AddComponent<Transform>();
    roots_.push_back(go);
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

void World::RegisterObject(Object* obj) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(table_.size());
        table_.push_back(Entry{});
    }
    table_[index].ptr = obj;
    obj->world_ = this;
    obj->index_ = index;
    obj->generation_ = table_[index].generation;
}

void World::Unregister(Object* obj) {
    auto& e = table_[obj->index_];
    if (e.ptr != obj) return;
    e.ptr = nullptr;
    ++e.generation;
    free_.push_back(obj->index_);
}

void World::RegisterComponent(Component* c) {
    RegisterObject(c);
    if (!c->IsBehaviour()) return;
    auto* b = static_cast<Behaviour*>(c);
    b->updateSlot_ = static_cast<int64_t>(behaviours_.size());
    behaviours_.push_back(b);
    if (!building_ && c->gameObject()->activeInHierarchy()) {
        b->awoken_ = true;
        Guard(b, [b] { b->Awake(); });
        if (IsAlive(b) && b->enabled_ && b->gameObject()->activeInHierarchy() && !b->enabledCalled_) {
            b->enabledCalled_ = true;
            Guard(b, [b] { b->OnEnable(); });
        }
    }
}

void World::RefreshBehaviour(Behaviour* b) {
    if (!b->gameObject()->activeInHierarchy() || !b->awoken_) return;
    if (b->enabled_ && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        Guard(b, [b] { b->OnEnable(); });
    } else if (!b->enabled_ && b->enabledCalled_) {
        b->enabledCalled_ = false;
        Guard(b, [b] { b->OnDisable(); });
    }
}

void World::ActivateHooks(GameObject* go) {
    Ref<GameObject> keep(go);
    // Index walk: a hook may add components to its own object.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c);
        Ref<Behaviour> alive(b);
        if (!b->awoken_) {
            b->awoken_ = true;
            Guard(b, [b] { b->Awake(); });
        }
        if (!alive || !keep || !go->activeInHierarchy_) return;
        if (b->enabled_ && !b->enabledCalled_) {
            b->enabledCalled_ = true;
            Guard(b, [b] { b->OnEnable(); });
        }
        if (!keep || !go->activeInHierarchy_) return;
    }
}

void World::DeactivateHooks(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c);
        routines_->StopAllOwnedBy(b);
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            Guard(b, [b] { b->OnDisable(); });
        }
    }
}

void World::WakeTree(GameObject* go) {
    if (!go->activeInHierarchy_) return;
    Ref<GameObject> keep(go);
    ActivateHooks(go);
    if (!keep) return;
    auto children = go->transform_->children_;
    for (Transform* t : children) {
        Ref<Transform> alive(t);
        if (alive && keep) WakeTree(t->gameObject());
    }
}

void World::UpdateActiveTree(GameObject* go, bool parentActive) {
    const bool now = go->activeSelf_ && parentActive;
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    Ref<GameObject> keep(go);
    if (now && !building_) ActivateHooks(go);
    if (!now) DeactivateHooks(go);
    if (!keep) return;
    auto children = go->transform_->children_;
    for (Transform* t : children) {
        Ref<Transform> alive(t);
        if (alive && keep) UpdateActiveTree(t->gameObject(), go->activeInHierarchy_);
    }
}

void World::ActiveChanged(GameObject* go) {
    Transform* p = go->transform_->parent_;
    UpdateActiveTree(go, p ? p->gameObject()->activeInHierarchy_ : true);
}

void World::RootChanged(GameObject* go, bool isRoot) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (isRoot && it == roots_.end()) roots_.push_back(go);
    if (!isRoot && it != roots_.end()) roots_.erase(it);
}

void World::Destroy(Object* obj) {
    if (!obj || !IsAlive(obj)) return;
    obj->destroyRequested_ = true;
    pendingDestroy_.emplace_back(obj);
}

void World::DestroyImmediate(Object* obj) {
    if (!obj || !IsAlive(obj)) return;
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

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (c->IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        routines_->StopAllOwnedBy(b);
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            Guard(b, [b] { b->OnDisable(); });
        }
        if (b->awoken_) Guard(b, [b] { b->OnDestroy(); });
        if (!IsAlive(c)) return;
        behaviours_[static_cast<size_t>(b->updateSlot_)] = nullptr;
        behavioursDirty_ = true;
    }
    Unregister(c);
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        auto owned = std::move(*it);
        list.erase(it);
    }
    if (passDepth_ == 0 && behavioursDirty_) CompactBehaviours();
}

void World::DestroyGameObjectNow(GameObject* go) {
    Ref<GameObject> keep(go);
    if (go->activeInHierarchy_) {
        go->activeInHierarchy_ = false;
        // Disable the subtree, children after their parent.
        std::vector<GameObject*> stack{go};
        std::vector<Ref<GameObject>> order;
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            order.emplace_back(g);
            for (Transform* t : g->transform_->children_) stack.push_back(t->gameObject());
        }
        for (auto& r : order) {
            if (GameObject* g = r.Get()) {
                g->activeInHierarchy_ = false;
                DeactivateHooks(g);
            }
        }
    }
    if (!keep) return;
    std::vector<Ref<Behaviour>> destroyHooks;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        for (auto& c : g->components_) {
            if (c->IsBehaviour()) {
                auto* b = static_cast<Behaviour*>(c.get());
                routines_->StopAllOwnedBy(b);
                if (b->awoken_) destroyHooks.emplace_back(b);
            }
        }
        for (Transform* t : g->transform_->children_) stack.push_back(t->gameObject());
    }
    for (auto& r : destroyHooks) {
        if (Behaviour* b = r.Get()) Guard(b, [b] { b->OnDestroy(); });
    }
    if (!keep) return;
    if (Transform* p = go->transform_->parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), go->transform_), sib.end());
        go->transform_->parent_ = nullptr;
    } else {
        RootChanged(go, false);
    }
    ReleaseSubtree(go);
    if (passDepth_ == 0 && behavioursDirty_) CompactBehaviours();
}

void World::ReleaseSubtree(GameObject* go) {
    auto children = go->transform_->children_;
    for (Transform* t : children) ReleaseSubtree(t->gameObject());
    for (auto& c : go->components_) {
        if (c->IsBehaviour()) {
            auto* b = static_cast<Behaviour*>(c.get());
            behaviours_[static_cast<size_t>(b->updateSlot_)] = nullptr;
            behavioursDirty_ = true;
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
