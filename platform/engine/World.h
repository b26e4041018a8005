#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldTable.h"

namespace Engine {

class Behaviour;
class Component;
class ComponentRegistry;
class GameObject;
class Resources;
class SceneManager;
class Transform;

namespace detail {
size_t NextTypeSlot();
template <class T>
size_t TypeSlot() {
    static const size_t slot = NextTypeSlot();  // a type id, never game state
    return slot;
}
}  // namespace detail

// One client's universe: its objects, clocks, routines, singletons and per-class statics.
// Exactly one world is current on a thread while it steps (or inside a Scope).
class World {
public:
    explicit World(std::unique_ptr<Clock> clock = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // This world's entry in the process's world table; handles name their world by it.
    WorldId Id() const { return id_; }

    // Asked for many times a frame: read in place; only the missing world's error is out of line.
    static World& Current() {
        if (!current_) [[unlikely]]
            NoCurrentWorld();
        return *current_;
    }
    static World* CurrentOrNull() { return current_; }

    // Makes a world current for the lifetime of the scope.
    class Scope {
    public:
        explicit Scope(World& w);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        World* previous_;
    };

    // One frame, in the engine's fixed order.
    void Step();

    Clock& clock() { return *clock_; }
    TimeState& TimeData() { return time_; }
    LogHub& Log() { return log_; }
    MainThreadQueue& Queue() { return queue_; }
    RoutineScheduler& Routines() { return *routines_; }
    SceneManager& Scenes() { return *scenes_; }
    Resources& resources() { return *resources_; }
    ComponentRegistry& Registry() { return *registry_; }

    // Per-world instance of T, created on first use, destroyed with the world (reverse order).
    // Asked for many times a frame: the look-up stays small enough to inline, the making apart.
    template <class T>
    T& Get() {
        const size_t slot = detail::TypeSlot<T>();
        if (slot < slots_.size()) {
            if (void* made = slots_[slot].get()) return *static_cast<T*>(made);
        }
        return *static_cast<T*>(Make(slot, &MakeSlot<T>));
    }
    template <class T>
    T* Find() const {
        size_t slot = detail::TypeSlot<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot].get()) : nullptr;
    }
    // The "static" members of class T, held by this world.
    template <class T>
    typename T::Statics& Statics() {
        return Get<typename T::Statics>();
    }

    GameObject* CreateGameObject(std::string_view name, Transform* parent = nullptr);
    // Deferred to the end of the frame.
    void Destroy(Object* obj);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(GameObject* obj);
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    const std::vector<GameObject*>& RootObjects() const { return roots_; }

    // Application notifications, relayed to every active behaviour.
    void SetApplicationPause(bool paused);
    void SetApplicationFocus(bool focused);
    void Quit();
    bool IsQuitting() const { return quitting_; }
    // True while Step() runs; work requested between frames belongs to the next frame.
    bool InFrame() const { return inFrame_; }

    // Adapter hooks inside the frame.
    Event<> fixedStepped;   // after FixedUpdate (physics)
    Event<> inputPolled;    // input of this frame
    Event<float> presented; // animation, tweens, audio
    Event<> frameEnded;     // after the last frame step
    Event<bool> applicationPaused;
    Event<> applicationQuitting;

    // Process tests end the process at a named point of durable work; unset (a single test) in
    // every other run.
    std::function<void(std::string_view point)> crashHook;
    void PassCrashPoint(std::string_view point) {
        if (crashHook) [[unlikely]] crashHook(point);
    }

    // Object table (used by Ref and the object model).
    Object* Resolve(uint32_t index, uint32_t generation) const { return objects_.Resolve(index, generation); }
    size_t LiveObjectCount() const { return objects_.LiveCount(); }

    // Internal to the object model.
    void RegisterObject(Object* obj);
    // Registers and, on an active object, wakes it; false when its hooks destroyed it.
    bool RegisterComponent(Component* c);
    void RefreshBehaviour(Behaviour* b);
    void ActiveChanged(GameObject* go);
    void RootChanged(GameObject* go, bool isRoot);
    int32_t DefaultScene() const { return activeScene_; }
    void SetActiveSceneHandle(int32_t h) { activeScene_ = h; }
    // Awake and OnEnable for a freshly built tree (instantiation builds first, then wakes).
    void WakeTree(GameObject* root);
    bool IsBuilding() const { return building_ > 0; }
    void BeginBuild() { ++building_; }
    void EndBuild() { --building_; }

    static constexpr int32_t kDontDestroyOnLoadScene = -1;

private:
    [[noreturn]] static void NoCurrentWorld();
    // The world current on this thread (set by Scope).
    static inline constinit thread_local World* current_ = nullptr;

    template <class F>
    void ForBehaviours(F&& f);
    void ActivateHooks(GameObject* go);
    void DeactivateHooks(GameObject* go);
    void UpdateActiveTree(GameObject* go, bool parentActive);
    uint32_t NextDestroyPass();
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void ReleaseSubtree(GameObject* go);
    void Unregister(Object* obj);
    void CompactBehaviours();

    WorldId id_;
    std::unique_ptr<Clock> clock_;
    TimeState time_;
    double lastReal_ = 0.0;
    LogHub log_;
    MainThreadQueue queue_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<ComponentRegistry> registry_;

    ObjectTable objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Object>> pendingDestroy_;
    int passDepth_ = 0;
    bool behavioursDirty_ = false;
    uint32_t destroyPasses_ = 0;
    int building_ = 0;
    int32_t activeScene_ = 0;
    bool quitting_ = false;
    bool inFrame_ = false;

    template <class T>
    static std::shared_ptr<void> MakeSlot() {
        return std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    }
    void* Make(size_t slot, std::shared_ptr<void> (*make)());
    std::vector<std::shared_ptr<void>> slots_;
    std::vector<size_t> slotOrder_;
};

}  // namespace Engine
