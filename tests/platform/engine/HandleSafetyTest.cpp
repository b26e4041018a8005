/*
 * Destroys objects and components from inside their own engine callbacks, and whole worlds under
 * live handles, then checks that nothing dangles, leaks or fires twice. For the callback cases a
 * Plan on the test's stack is the shared state: Build hands its address to a Destroyer and two
 * Loggers, the Destroyer strikes once from the chosen hook, and the Loggers record what still ran.
 * The test then steps, deactivates and destroys the tree so that a hook not yet reached gets its
 * turn. The later tests apply the same question to roots, coroutines and handles that outlive
 * their world or are read from another one.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// The order matters twice: Name uses the value as an array index, and the big test loops from 0 to
// OnDestroy, so OnDestroy has to stay last.
enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };
// OwnObject takes the whole game object with its Logger, Self only the Destroyer component, and
// NextSibling the object B beside it.
enum class Victim { OwnObject, Self, NextSibling };
// Decides when Awake comes: inside AddComponent, inside SetActive on the root, or while a JSON
// tree is being instantiated.
enum class Path { AddToActive, ActivateParent, Instantiate };

const char* Name(Hook h) {
    static const char* names[] = {"Awake",      "OnEnable",  "Start",    "Update",
                                  "LateUpdate", "OnDisable", "OnDestroy"};
    return names[static_cast<int>(h)];
}

// Lives outside the world, so a component that frees itself never records into freed memory.
struct Plan {
    Hook hook = Hook::Awake;
    Victim victim = Victim::OwnObject;
    // Makes the hook throw after the destruction, so the engine has to deal with an exception from
    // a component that may no longer exist.
    bool throwAfter = false;
    // Goes from 0 to 1 and no further, because Fire returns at once when it is above 0.
    int fired = 0;
    // Entries have the form object:hook, for example "A:Awake".
    std::vector<std::string> log;
};

// Records the hooks of the object it sits on.
struct Logger : Behaviour {
    // The Instantiate path gives no constructor arguments; the plan arrives through the registered
    // setter instead.
    Logger() = default;
    explicit Logger(Plan* p) : plan(p) {}
    Plan* plan = nullptr;
    void Put(const char* hook) {
        // The object's name is read at the time of the call, so this needs a game object that is
        // still there. Without a plan nothing is recorded.
        if (plan) plan->log.push_back(gameObject()->name() + ":" + hook);
    }
    void Awake() override { Put("Awake"); }
    void OnDestroy() override { Put("OnDestroy"); }
};

// Destroys its victim at once from one hook, the first time that hook runs.
struct Destroyer : Behaviour {
    Destroyer() = default;
    explicit Destroyer(Plan* p) : plan(p) {}
    Plan* plan = nullptr;
    void Fire(Hook h) {
        // Destroying the victim can run further hooks of this same component, so the fired check
        // also stops a nested call from destroying again.
        if (!plan || plan->hook != h || plan->fired > 0) return;
        // The plan pointer is copied to the stack because the member goes away with the component,
        // and throwAfter is still read after the destruction.
        Plan* p = plan;
        // Counted before the destruction, not after: an OnDestroy entered from within
        // DestroyImmediate must already see 1.
        ++p->fired;
        Object* victim = this;
        if (p->victim == Victim::OwnObject) victim = gameObject();
        // Needs a parent and a sibling that follows. Build provides both: A has index 0 under
        // Root, so index 0 + 1 is B.
        if (p->victim == Victim::NextSibling) {
            Transform* parent = transform()->parent();
            victim = parent->GetChild(transform()->GetSiblingIndex() + 1)->gameObject();
        }
        world()->DestroyImmediate(victim);
        // `this` may be gone here: only locals from now on.
        if (p->throwAfter) throw std::runtime_error("after destroy");
    }
    void Awake() override { Fire(Hook::Awake); }
    void OnEnable() override { Fire(Hook::OnEnable); }
    void Start() override { Fire(Hook::Start); }
    void Update() override { Fire(Hook::Update); }
    void LateUpdate() override { Fire(Hook::LateUpdate); }
    void OnDisable() override { Fire(Hook::OnDisable); }
    void OnDestroy() override { Fire(Hook::OnDestroy); }
};

bool Logged(const Plan& p, const std::string& line) {
    return std::find(p.log.begin(), p.log.end(), line) != p.log.end();
}

// Root with children A (Destroyer, then Logger) and B (Logger), woken along one of three paths.
GameObject* Build(Path path, Plan& plan) {
    // The objects go into the current world, so the caller must have made its TestWorld before
    // calling this.
    World& w = World::Current();
    if (path == Path::Instantiate) {
        // The JSON value of "plan" is ignored; the key is there only to make the setter run. The
        // setter keeps a reference to the plan, which therefore has to outlive its use by this
        // world.
        w.Registry().Register<Destroyer>("Destroyer").Setter("plan", [&plan](Destroyer& d, const Json&) {
            d.plan = &plan;
        });
        w.Registry().Register<Logger>("Logger").Setter("plan",
                                                       [&plan](Logger& l, const Json&) { l.plan = &plan; });
        const Json tree = Json::parse(R"({"name":"Root","children":[
            {"name":"A","components":[{"type":"Destroyer","plan":0},{"type":"Logger","plan":0}]},
            {"name":"B","components":[{"type":"Logger","plan":0}]}]})");
        return w.resources().Instantiate(tree, nullptr, "probe");
    }
    auto* root = GameObject::Create("Root");
    // Hooks run during the calls below, so the result is read back through a handle instead of
    // trusting the raw pointer.
    Ref<GameObject> keep(root);
    // Switched off before the children exist, so that adding components wakes nothing until the
    // whole tree is ready.
    if (path == Path::ActivateParent) root->SetActive(false);
    auto* a = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", root->transform());
    // B gets its Logger before A gets its Destroyer, so on the AddToActive path B has already
    // woken when the Destroyer strikes.
    b->AddComponent<Logger>(&plan);
    if (path == Path::AddToActive) {
        // The Logger comes first on this path because adding the Destroyer may free `a`, and
        // nothing may be added to it after that.
        a->AddComponent<Logger>(&plan);
        // Its Awake runs inside the call, which answers null when that destroyed it.
        Destroyer* added = a->AddComponent<Destroyer>(&plan);
        // Null is expected only if the shot was fired within the call and took the component with
        // it. With Hook::Start nothing has fired yet, and with NextSibling the Destroyer survives,
        // so both give a pointer.
        EXPECT_EQ(added == nullptr, plan.fired == 1 && plan.victim != Victim::NextSibling);
    } else {
        a->AddComponent<Destroyer>(&plan);
        a->AddComponent<Logger>(&plan);
        // Wakes A and B together, with A's Destroyer ahead of its Logger.
        root->SetActive(true);
    }
    return keep.Get();
}

}  // namespace

// Runs 3 paths, 7 hooks, 3 victims and 2 throw settings, 126 combinations, each with its own plan
// and world.
TEST(HandleSafety, ComponentDestroyingAtOnceFromAnyHookLeavesTheEngineSound) {
    for (Path path : {Path::AddToActive, Path::ActivateParent, Path::Instantiate}) {
        for (int h = 0; h <= static_cast<int>(Hook::OnDestroy); ++h) {
            for (Victim victim : {Victim::OwnObject, Victim::Self, Victim::NextSibling}) {
                for (bool throwAfter : {false, true}) {
                    const Hook hook = static_cast<Hook>(h);
                    SCOPED_TRACE(std::string(Name(hook)) + " path " + std::to_string(static_cast<int>(path)) +
                                 " victim " + std::to_string(static_cast<int>(victim)) +
                                 (throwAfter ? " throw" : ""));
                    // Declared before the world and so destroyed after it: components that run a
                    // hook during teardown still find a valid plan.
                    Plan plan;
                    plan.hook = hook;
                    plan.victim = victim;
                    plan.throwAfter = throwAfter;
                    Testing::TestWorld tw;
                    // The baseline is taken before Build, so the comparison at the end covers
                    // everything that Build created.
                    const size_t before = tw.world().LiveObjectCount();

                    Ref<GameObject> root = Build(path, plan);
                    ASSERT_TRUE(root);
                    // A may already be gone here, in which case Find gives null and the handle
                    // starts empty.
                    Transform* at = root->transform()->Find("A");
                    Ref<GameObject> a = at ? at->gameObject() : nullptr;
                    // True when the chosen hook ran while Build was still at work.
                    const bool firedEarly = plan.fired == 1;
                    // B may miss its Awake only if it was destroyed during Build. The condition
                    // permits that without demanding it, since B may also have woken first.
                    EXPECT_TRUE((firedEarly && victim == Victim::NextSibling) || Logged(plan, "B:Awake"));
                    EXPECT_TRUE((firedEarly && victim == Victim::OwnObject) || Logged(plan, "A:Awake"));
                    // Gives Start, Update and LateUpdate their turn; SetActive(false) then brings
                    // OnDisable, and destroying the Destroyer brings OnDestroy.
                    tw.Step(2);
                    if (root) root->SetActive(false);
                    // Both the object and the component are looked up afresh, because either may
                    // have been destroyed in the steps before.
                    if (a) {
                        if (auto* d = a->GetComponent<Destroyer>()) tw.world().DestroyImmediate(d);
                    }
                    EXPECT_EQ(plan.fired, 1);
                    // Reads as an implication: if the victim was A itself, its handle must now be
                    // null. The next line requires that Self removed the component but left A
                    // alive.
                    EXPECT_TRUE(victim != Victim::OwnObject || !a);
                    EXPECT_TRUE(victim != Victim::Self || (a && !a->GetComponent<Destroyer>()));
                    if (root) tw.world().DestroyImmediate(root.Get());
                    tw.Step();

                    EXPECT_EQ(plan.fired, 1);
                    EXPECT_FALSE(root);
                    EXPECT_EQ(tw.world().LiveObjectCount(), before);
                    // A Logger that woke gets exactly one OnDestroy, and one destroyed before its
                    // Awake gets none.
                    EXPECT_EQ(std::count(plan.log.begin(), plan.log.end(), "A:OnDestroy"),
                              Logged(plan, "A:Awake") ? 1 : 0);
                    // The exception has to show up in the world's log when one was thrown, and
                    // must not appear otherwise.
                    EXPECT_EQ(tw.HasLineContaining("after destroy"), throwAfter);
                }
            }
        }
    }
}

TEST(HandleSafety, TeardownSurvivesARootThatDestroysAnotherRoot) {
    struct Reaper : Behaviour {
        Ref<GameObject> other;
        void OnDestroy() override {
            // The handle reads null once the other root is gone, which ends the mutual
            // destruction.
            if (GameObject* o = other.Get()) world()->DestroyImmediate(o);
        }
    };
    {
        Testing::TestWorld tw;
        auto* first = GameObject::Create("First");
        auto* second = GameObject::Create("Second");
        second->AddComponent<Reaper>()->other = first;  // teardown goes from the last root back
        // The roots point at each other, so whichever is torn down first destroys the other while
        // the world is still clearing its roots.
        first->AddComponent<Reaper>()->other = second;
    }
    // Getting past the block's closing brace without a crash is the result; there is no value to
    // compare.
    SUCCEED();
}

namespace {
struct Counter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

// Never finishes by itself, so when its handle stops running, the cause must be outside the
// routine.
Routine Forever() {
    for (;;) co_await NextFrame{};
}
}  // namespace

namespace {
// Sets how far the routine has got when it destroys its owner: in its first run, after a frame, or
// at the end of one.
enum class RoutineWait { None, NextFrame, EndOfFrame };

// Destroys its owner's object at once, then tries to go on.
Routine DestroyOwner(World& w, GameObject* go, RoutineWait wait, int& after) {
    if (wait == RoutineWait::NextFrame) co_await NextFrame{};
    if (wait == RoutineWait::EndOfFrame) co_await EndOfFrame{};
    w.DestroyImmediate(go);
    // The routine gives up control here with its owner dead. If the engine resumed it, the counter
    // would become 1.
    co_await NextFrame{};
    ++after;  // never reached: the routine ended with its owner
}
}  // namespace

TEST(HandleSafety, RoutineDestroyingItsOwnerEndsWithIt) {
    for (RoutineWait wait : {RoutineWait::None, RoutineWait::NextFrame, RoutineWait::EndOfFrame}) {
        SCOPED_TRACE(static_cast<int>(wait));
        Testing::TestWorld tw;
        auto* go = GameObject::Create("Owner");
        Ref<GameObject> owner(go);
        int after = 0;
        // The owner may be destroyed before this line is done, so the checks below use the handle
        // and not the raw pointer.
        RoutineHandle h = go->AddComponent<Counter>()->StartCoroutine(DestroyOwner(tw.world(), go, wait, after));
        // Leaves frames to spare after the longest wait, so a routine wrongly kept alive would
        // have time to raise the counter.
        tw.Step(3);
        EXPECT_FALSE(owner);
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(after, 0);
        EXPECT_EQ(tw.world().Routines().ActiveCount(), 0u);
    }
}

TEST(HandleSafety, HandlesOfEveryKindReadAsNullOnceTheirWorldIsGone) {
    // The handles are declared outside the world's block so that they outlive it.
    Ref<GameObject> go;
    Ref<Transform> transform;
    Ref<Counter> counter;
    Ref<Behaviour> behaviour;
    Ref<Object> object;
    RoutineHandle routine;
    {
        Testing::TestWorld tw;
        auto* g = GameObject::Create("A");
        go = g;
        transform = g->transform();
        counter = g->AddComponent<Counter>();
        // Also covers a handle to a derived type being assigned to a handle to its base.
        behaviour = counter;
        object = g;
        routine = counter->StartCoroutine(Forever());
        // All must be live first, or reading null afterwards would prove nothing.
        ASSERT_TRUE(go && transform && counter && behaviour && object && routine.IsRunning());
    }
    EXPECT_FALSE(go);
    EXPECT_FALSE(transform);
    EXPECT_FALSE(counter);
    EXPECT_FALSE(behaviour);
    EXPECT_FALSE(object);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(go.Get(), nullptr);
    EXPECT_TRUE(counter == nullptr);
    EXPECT_TRUE(Ref<Behaviour>(counter) == nullptr);  // converting a stale handle stays null
    EXPECT_TRUE(go == Ref<GameObject>());
}

TEST(HandleSafety, AWorldMadeAtTheSameAddressDoesNotReviveOldHandles) {
    // The same storage for both worlds: the second world's first object has the slot index and
    // generation the first world's had.
    alignas(World) unsigned char storage[sizeof(World)];
    Ref<GameObject> old;
    Ref<Counter> oldCounter;
    auto* first = new (storage) World();
    {
        World::Scope s(*first);
        auto* g = GameObject::Create("Old");
        old = g;
        oldCounter = g->AddComponent<Counter>();
    }
    // Placement new needs an explicit destructor call. The scope has already closed, so the world
    // is no longer current when it dies.
    first->~World();
    auto* second = new (storage) World();
    {
        World::Scope s(*second);
        auto* g = GameObject::Create("New");
        g->AddComponent<Counter>();
        // Confirms the premise: without the same address the test would not exercise reuse.
        ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(storage));
        EXPECT_FALSE(old);
        EXPECT_FALSE(oldCounter);
        // A handle made now does work, so the old ones are null because they are stale and not
        // because every handle reads null here.
        EXPECT_TRUE(Ref<GameObject>(g));
    }
    second->~World();
}

TEST(HandleSafety, AHandleReadsItsOwnWorldWhicheverWorldIsCurrent) {
    World a, b;
    Ref<GameObject> inA, inB;
    {
        World::Scope s(a);
        inA = GameObject::Create("A");
    }
    {
        World::Scope s(b);
        inB = GameObject::Create("B");
        // Both first objects: the same slot and generation in different worlds.
        EXPECT_EQ(inA->name(), "A");
        EXPECT_EQ(inB->name(), "B");
        {
            World::Scope nested(a);
            EXPECT_EQ(inA->name(), "A");
            EXPECT_EQ(inB->name(), "B");
            // Destroys in `a` while `a` is current; the checks after this scope read the result
            // with `b` current, then with neither.
            a.DestroyImmediate(inA.Get());
        }
        EXPECT_FALSE(inA);  // gone from its world, read from another
        EXPECT_EQ(inB->name(), "B");
    }
    EXPECT_FALSE(inA);  // and with no world current
    EXPECT_EQ(inB->name(), "B");
}

// Four 32-bit ids and the cached pointer.
static_assert(sizeof(Ref<GameObject>) <= 24);
