#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyChanges.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformChanges.h"
#include "platform/engine/World.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Put(const std::string& hook) {
        if (log) log->push_back(id + ":" + hook);
    }
    void Awake() override { Put("Awake"); }
    void OnEnable() override { Put("OnEnable"); }
    void Start() override { Put("Start"); }
    void Update() override { Put("Update"); }
    void LateUpdate() override { Put("LateUpdate"); }
    void OnDisable() override { Put("OnDisable"); }
    void OnDestroy() override { Put("OnDestroy"); }
};

Recorder* AddRecorder(GameObject* go, std::vector<std::string>& log, std::string id) {
    // Fields are set before Awake by building on an inactive object.
    bool wasActive = go->activeSelf();
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    r->id = std::move(id);
    go->SetActive(wasActive);
    return r;
}

struct Counter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
};

// Bit for bit: poses are compared as the bits they hold, not within a tolerance.
template <class T>
bool same(const T& x, const T& y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
}

}  // namespace

TEST(ObjectModel, HookOrderOverTwoFramesAndDestroy) {
    std::vector<std::string> log;  // outlives the world, whose teardown runs hooks
    Testing::TestWorld tw;
    auto* go = GameObject::Create("A");
    AddRecorder(go, log, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    tw.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate",
                                             "a:Update", "a:LateUpdate"}));
    log.clear();
    tw.world().Destroy(go);
    EXPECT_TRUE(log.empty());  // deferred to the end of the frame
    tw.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

// Objects share their world's copy of a tag: retagging one leaves the others as they were, and a
// tag outlives the string it was given in.
TEST(ObjectModel, TagsAreEachObjectsOwnThoughStoredOnce) {
    Testing::TestWorld tw;
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* c = GameObject::Create("C");
    EXPECT_EQ(a->tag(), "Untagged");
    {
        std::string given = "Player";
        a->SetTag(given);
        b->SetTag(std::move(given));
    }
    c->SetTag("Ground");
    EXPECT_TRUE(a->CompareTag("Player"));
    EXPECT_EQ(&a->tag(), &b->tag());
    b->SetTag("Untagged");
    a->SetTag("Bullet");
    EXPECT_EQ(a->tag(), "Bullet");
    EXPECT_EQ(b->tag(), "Untagged");
    EXPECT_EQ(c->tag(), "Ground");
    EXPECT_FALSE(c->CompareTag("Player"));
    tw.world().Destroy(a);
    tw.Step();
    EXPECT_EQ(c->tag(), "Ground");
}

// Names likewise: objects made from one name share its copy, and renaming one leaves the others,
// in this world and in another one.
TEST(ObjectModel, NamesAreEachObjectsOwnThoughStoredOnce) {
    Testing::TestWorld other;
    auto* elsewhere = GameObject::Create("mixamorig:LeftForeArm");
    Testing::TestWorld tw;
    GameObject* a = nullptr;
    {
        std::string given = "mixamorig:LeftForeArm";  // longer than a string keeps in itself
        a = GameObject::Create(given);
        given.assign("changed");
    }
    auto* b = GameObject::Create("mixamorig:LeftForeArm");
    auto* unnamed = GameObject::Create("");
    EXPECT_EQ(&a->name(), &b->name());
    EXPECT_NE(&a->name(), &elsewhere->name());
    b->SetName("Hand");
    EXPECT_EQ(a->name(), "mixamorig:LeftForeArm");
    EXPECT_EQ(b->name(), "Hand");
    EXPECT_EQ(unnamed->name(), "");
    EXPECT_EQ(b->transform()->name(), "Hand");  // a component answers with its object's name
    tw.world().Destroy(a);
    tw.Step();
    EXPECT_EQ(elsewhere->name(), "mixamorig:LeftForeArm");
}

TEST(ObjectModel, DestroyedReadsAsNullAndDestroyIsDeferred) {
    Testing::TestWorld tw;
    auto* go = GameObject::Create("A");
    auto* c = go->AddComponent<Counter>();
    Ref<Counter> ref(c);
    Ref<GameObject> goRef(go);
    tw.world().Destroy(go);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    tw.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(ref.Get(), nullptr);
    // A new object reusing the slot is not mistaken for the old one.
    auto* other = GameObject::Create("B");
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(Ref<GameObject>(other));
}

TEST(ObjectModel, InactiveObjectDefersAwakeAndSkipsUpdate) {
    std::vector<std::string> log;  // outlives the world, whose teardown runs hooks
    Testing::TestWorld tw;
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    parent->SetActive(false);
    auto* r = AddRecorder(child, log, "c");
    tw.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    tw.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));
    log.clear();
    r->SetEnabled(false);
    tw.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
}

TEST(ObjectModel, ExceptionInHookIsLoggedAndFrameGoesOn) {
    Testing::TestWorld tw;
    GameObject::Create("Bad")->AddComponent<Thrower>();
    auto* ok = GameObject::Create("Good")->AddComponent<Counter>();
    tw.Step(2);
    EXPECT_EQ(ok->updates, 2);
    auto errs = tw.Lines(LogType::Exception);
    ASSERT_EQ(errs.size(), 2u);
    EXPECT_EQ(errs[0], "std.runtime_error: boom");
    EXPECT_EQ(tw.logs()[0].context, "Bad");
}

TEST(ObjectModel, ComponentCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
    std::vector<std::string> log;  // outlives the world, whose teardown runs hooks
    Testing::TestWorld tw;
    struct Spawner : Behaviour {
        std::vector<std::string>* log;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            auto* go = GameObject::Create("New");
            go->SetActive(false);
            auto* r = go->AddComponent<Recorder>();
            r->log = log;
            r->id = "n";
            go->SetActive(true);
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<Spawner>();
    s->log = &log;
    tw.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"n:Awake", "n:OnEnable"}));
    tw.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"n:Awake", "n:OnEnable", "n:Start", "n:Update", "n:LateUpdate"}));
}

TEST(ObjectModel, TransformHierarchyAndLookups) {
    Testing::TestWorld tw;
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", a->transform());
    root->transform()->SetPosition({1, 0, 0});
    a->transform()->SetLocalPosition({0, 2, 0});
    EXPECT_EQ(b->transform()->position(), glm::vec3(1, 2, 0));
    EXPECT_EQ(root->transform()->Find("A/B"), b->transform());
    EXPECT_EQ(b->transform()->root(), root->transform());
    auto* c1 = a->AddComponent<Counter>();
    auto* c2 = b->AddComponent<Counter>();
    auto all = root->GetComponentsInChildren<Counter>();
    EXPECT_EQ(all, (std::vector<Counter*>{c1, c2}));
    EXPECT_EQ(b->GetComponentInParent<Counter>(), c2);
    // A search through the children answers as each object's own look-up does, before and after
    // that look-up is remembered and after the object's components change.
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), c1);
    EXPECT_EQ(a->GetComponent<Counter>(), c1);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), c1);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    auto* recorder = b->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), recorder);
    tw.world().DestroyImmediate(c1);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), c2);
    c1 = a->AddComponent<Counter>();
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), c1);
    b->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 2u);
    EXPECT_EQ(tw.world().FindObjectOfType<Counter>(), c1);
    // Keeping the world position when re-parenting.
    b->transform()->SetParent(nullptr, true);
    EXPECT_EQ(b->transform()->position(), glm::vec3(1, 2, 0));
}

// A path names one child per part, the first of that name; an empty part, a part past the end or
// a grandchild named as a child finds nothing. Names longer than a short string's buffer are
// compared as well as short ones.
TEST(ObjectModel, FindFollowsAPathOfChildNames) {
    Testing::TestWorld tw;
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->transform());
    auto* longName = GameObject::Create("LongChildNameOverSixteen", root->transform());
    GameObject::Create("A", root->transform());
    auto* ab = GameObject::Create("AB", root->transform());
    auto* b = GameObject::Create("B", a->transform());
    auto* deeper = GameObject::Create("Deeper_name_than_a_short_string", longName->transform());
    const struct {
        const char* path;
        GameObject* found;
    } cases[] = {
        {"A", a}, {"AB", ab}, {"A/B", b}, {"LongChildNameOverSixteen/Deeper_name_than_a_short_string", deeper},
        {"", nullptr}, {"A/", nullptr}, {"/A", nullptr}, {"A//B", nullptr}, {"B", nullptr}, {"A/B/", nullptr},
        {"Missing/B", nullptr}, {"A/Missing", nullptr}, {"a", nullptr}, {"LongChildNameOverSixteenX", nullptr},
    };
    for (const auto& c : cases) {
        Transform* t = root->transform()->Find(c.path);
        EXPECT_EQ(t ? t->gameObject() : nullptr, c.found) << '"' << c.path << '"';
    }
}

// The roots keep the order they became roots in, whichever of them leaves.
TEST(ObjectModel, RootsKeepTheirOrderAsObjectsComeAndGo) {
    Testing::TestWorld tw;
    auto& w = tw.world();
    auto names = [&] {
        std::vector<std::string> out;
        for (GameObject* r : w.RootObjects()) out.push_back(r->name());
        return out;
    };
    auto* r1 = GameObject::Create("R1");
    auto* r2 = GameObject::Create("R2");
    auto* r3 = GameObject::Create("R3");
    GameObject::Create("Child", r2->transform());
    EXPECT_EQ(names(), (std::vector<std::string>{"R1", "R2", "R3"}));
    r2->transform()->SetParent(r1->transform());  // from the middle
    EXPECT_EQ(names(), (std::vector<std::string>{"R1", "R3"}));
    r2->transform()->SetParent(nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"R1", "R3", "R2"}));
    auto* r4 = GameObject::Create("R4");
    r1->transform()->SetParent(r4->transform());  // from the front
    EXPECT_EQ(names(), (std::vector<std::string>{"R3", "R2", "R4"}));
    r4->transform()->SetParent(r3->transform());  // from the back
    EXPECT_EQ(names(), (std::vector<std::string>{"R3", "R2"}));
    w.DestroyImmediate(r3);
    EXPECT_EQ(names(), (std::vector<std::string>{"R2"}));
}

// A moved object, and all of its subtree, belongs to the scene of its new root: under a parent it
// takes the parent's scene, back at the top it keeps the one it has.
TEST(ObjectModel, AMovedSubtreeTakesTheSceneOfItsNewRoot) {
    Testing::TestWorld tw;
    auto& w = tw.world();
    w.SetActiveSceneHandle(7);
    auto* inSeven = GameObject::Create("InSeven");
    w.SetActiveSceneHandle(9);
    auto* leaf = GameObject::Create("Leaf");
    auto* top = GameObject::Create("Top");
    auto* mid = GameObject::Create("Mid", top->transform());
    auto* low = GameObject::Create("Low", mid->transform());
    auto scenes = [&] {
        return std::vector<int32_t>{leaf->sceneHandle(), top->sceneHandle(), mid->sceneHandle(), low->sceneHandle()};
    };
    EXPECT_EQ(scenes(), (std::vector<int32_t>{9, 9, 9, 9}));
    leaf->transform()->SetParent(inSeven->transform());  // a leaf
    EXPECT_EQ(scenes(), (std::vector<int32_t>{7, 9, 9, 9}));
    mid->transform()->SetParent(inSeven->transform());  // a subtree
    EXPECT_EQ(scenes(), (std::vector<int32_t>{7, 9, 7, 7}));
    mid->transform()->SetParent(nullptr);
    EXPECT_EQ(scenes(), (std::vector<int32_t>{7, 9, 7, 7}));
    low->transform()->SetParent(top->transform());
    leaf->transform()->SetParent(nullptr);
    EXPECT_EQ(scenes(), (std::vector<int32_t>{7, 9, 7, 9}));
}

// A scene search finds in GetComponentInChildren's order: roots in order, each depth first, an
// object's components in order, inactive branches only when asked for; and it keeps no answer, so a
// component added later is found by the next search.
TEST(ObjectModel, TheSceneSearchFindsInHierarchyOrder) {
    Testing::TestWorld tw;
    auto* r1 = GameObject::Create("R1");
    auto* hidden = GameObject::Create("Hidden", r1->transform());
    auto* deep = GameObject::Create("Deep", hidden->transform());
    auto* r2 = GameObject::Create("R2");
    auto* inDeep = deep->AddComponent<Counter>();
    auto* onR2 = r2->AddComponent<Counter>();
    auto* secondOnR2 = r2->AddComponent<Counter>();
    (void)secondOnR2;
    auto& w = tw.world();
    auto check = [&](Counter* inactiveToo, Counter* activeOnly) {
        EXPECT_EQ(w.FindObjectOfType<Counter>(true), inactiveToo);
        EXPECT_EQ(w.FindObjectOfType<Counter>(), activeOnly);
        Counter* byRoots = nullptr;
        for (GameObject* root : w.RootObjects()) {
            if ((byRoots = root->GetComponentInChildren<Counter>(true))) break;
        }
        EXPECT_EQ(byRoots, inactiveToo);
        EXPECT_EQ(w.FindObjectOfType<Recorder>(true), nullptr);
    };
    check(inDeep, inDeep);
    hidden->SetActive(false);
    check(inDeep, onR2);
    r2->SetActive(false);
    check(inDeep, nullptr);
    auto* onR1 = r1->AddComponent<Counter>();
    check(onR1, onR1);
}

// The subtree change stamps answer alike before and after the clock outgrows their narrow form.
TEST(ObjectModel, HierarchyChangesAnswerAlikeAcrossTheWideningOfTheirStamps) {
    Testing::TestWorld tw;
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    auto* other = GameObject::Create("Other");
    Engine::HierarchyChanges changes(std::numeric_limits<uint32_t>::max() - 1);
    changes.Changed(child);  // the last narrow stamp
    const uint64_t narrow = changes.Now();
    EXPECT_TRUE(changes.ChangedSince(*root, narrow - 1));
    EXPECT_FALSE(changes.ChangedSince(*root, narrow));
    EXPECT_FALSE(changes.ChangedSince(*other, 0));
    changes.Changed(other);  // the first wide one
    EXPECT_GT(changes.Now(), std::numeric_limits<uint32_t>::max());
    EXPECT_TRUE(changes.ChangedSince(*root, narrow - 1));
    EXPECT_FALSE(changes.ChangedSince(*child, narrow));
    EXPECT_TRUE(changes.ChangedSince(*other, narrow));
    const uint64_t mark = changes.Now();
    changes.Changed(child);
    EXPECT_TRUE(changes.ChangedSince(*root, mark));
    EXPECT_FALSE(changes.ChangedSince(*other, mark));
}

// Placing a child in world space under a parent gives the local position the parent's exact
// inverse gives, bit for bit, however the parents move and however many take turns.
TEST(ObjectModel, AChildPlacedInWorldSpaceGetsTheExactInverseOfItsParentsPose) {
    Testing::TestWorld tw;
    std::vector<Transform*> parents, children;
    for (int i = 0; i < 6; ++i) {
        parents.push_back(GameObject::Create("P" + std::to_string(i))->transform());
        children.push_back(GameObject::Create("C" + std::to_string(i), parents.back())->transform());
    }
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 6; ++i) {
            Transform* p = parents[static_cast<size_t>(i)];
            // Every other parent moves each round; the rest keep their pose.
            if (i % 2 == round % 2) {
                p->SetPosition({0.3f * i + round, 1.7f, -2.1f * round});
                p->SetRotation(glm::angleAxis(0.37f * static_cast<float>(i + round), glm::normalize(glm::vec3(1, 2, 3))));
                p->SetLocalScale(glm::vec3(1.0f + 0.1f * i));
            }
            const glm::vec3 at(1.1f * round, -0.7f * i, 3.3f);
            Transform* c = children[static_cast<size_t>(i)];
            c->SetPosition(at);
            const glm::vec3 expected(glm::inverse(p->localToWorldMatrix()) * glm::vec4(at, 1.0f));
            const glm::vec3 local = c->localPosition();
            EXPECT_EQ(std::memcmp(&expected, &local, sizeof expected), 0) << round << " " << i;
        }
    }
}

// World poses are kept between reads: every change above a transform must still reach it.
TEST(ObjectModel, WorldPosesFollowEveryChangeOfTheirAncestors) {
    Testing::TestWorld tw;
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", a->transform());
    auto* other = GameObject::Create("Other");
    b->transform()->SetLocalPosition({0, 0, 1});
    Engine::Transform* t = b->transform();
    const auto near = [](glm::vec3 x, glm::vec3 y) { return glm::length(x - y) < 1e-5f; };
    EXPECT_TRUE(near(t->position(), {0, 0, 1}));
    root->transform()->SetPosition({5, 0, 0});
    EXPECT_TRUE(near(t->position(), {5, 0, 1}));
    a->transform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_TRUE(near(t->position(), {6, 0, 0}));
    EXPECT_TRUE(near(t->forward(), {1, 0, 0}));
    root->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(near(t->position(), {7, 0, 0}));
    EXPECT_TRUE(near(t->lossyScale(), {2, 2, 2}));
    other->transform()->SetPosition({0, 10, 0});
    a->transform()->SetParent(other->transform(), false);
    EXPECT_TRUE(near(t->position(), {1, 10, 0}));
    EXPECT_TRUE(near(t->lossyScale(), {1, 1, 1}));
    other->transform()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(near(t->position(), {-1, 10, 0}));
    a->transform()->SetParent(nullptr, true);
    other->transform()->SetPosition({100, 0, 0});
    EXPECT_TRUE(near(t->position(), {-1, 10, 0}));
}

// The pose a chain keeps is, bit for bit, the product of its whole local matrices from the root
// down, with negative and uneven scales on the way; so is the scale, multiplied in the same order.
TEST(ObjectModel, KeptPosesAreTheWholeMatricesProducts) {
    Testing::TestWorld tw;
    std::vector<Transform*> chain{GameObject::Create("C0")->transform()};
    for (int i = 1; i < 5; ++i) chain.push_back(GameObject::Create("C" + std::to_string(i), chain.back())->transform());
    glm::mat4 whole(1.0f);
    glm::vec3 scale(1.0f);
    for (size_t i = 0; i < chain.size(); ++i) {
        const float v = 0.4f + 0.23f * static_cast<float>(i);
        Transform* t = chain[i];
        t->SetLocalPosition({v, -3.0f * v, 1.25f});
        t->SetLocalRotation(glm::angleAxis(v, glm::normalize(glm::vec3(1, -2, 3))));
        t->SetLocalScale({i % 2 ? -1.5f : 1.0f + v, 0.5f, 2.0f - v});
        const glm::vec3 parentPos = glm::vec3(whole * glm::vec4(t->localPosition(), 1.0f));
        whole = whole * (glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                         glm::scale(glm::mat4(1.0f), t->localScale()));
        scale = scale * t->localScale();
        glm::mat4 kept = t->localToWorldMatrix();
        // The last row is not kept: it is (0, 0, 0, 1), whatever signs of zero the product gave.
        for (int c = 0; c < 4; ++c) kept[c][3] = whole[c][3];
        EXPECT_TRUE(same(kept, whole)) << i;
        EXPECT_TRUE(same(t->position(), i == 0 ? t->localPosition() : parentPos)) << i;
        EXPECT_TRUE(same(t->lossyScale(), scale)) << i;
    }
}

// A chain read piecemeal between changes (only a scale, a rotation, a child's position, a
// matrix) holds, bit for bit, the poses of a twin chain read whole only every third change.
TEST(ObjectModel, PartReadsBetweenChangesLeaveNoStalePose) {
    Testing::TestWorld tw;
    const auto chain = [](const std::string& name) {
        std::vector<Transform*> c{GameObject::Create(name + "0")->transform()};
        for (int i = 1; i < 4; ++i) c.push_back(GameObject::Create(name + std::to_string(i), c.back())->transform());
        return c;
    };
    const std::vector<Transform*> read = chain("R"), twin = chain("T");
    enum class Read { Scale, Rotation, Position, Matrix, Nothing };
    struct Step {
        size_t changed;
        int change;  // 0 position, 1 rotation, 2 scale
        size_t readAt;
        Read what;
    };
    const std::vector<Step> steps = {
        {0, 0, 3, Read::Scale},    {1, 1, 3, Read::Rotation}, {0, 2, 2, Read::Position}, {2, 0, 3, Read::Matrix},
        {0, 1, 1, Read::Scale},    {3, 2, 3, Read::Position}, {1, 0, 3, Read::Scale},    {0, 0, 3, Read::Nothing},
        {2, 1, 0, Read::Matrix},   {1, 2, 3, Read::Matrix},   {0, 2, 3, Read::Rotation}, {3, 0, 2, Read::Scale},
    };
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        const float v = 0.3f + 0.17f * static_cast<float>(k);
        for (const auto* c : {&read, &twin}) {
            Transform* t = (*c)[s.changed];
            if (s.change == 0) t->SetLocalPosition({v, -2.0f * v, 1.5f});
            if (s.change == 1) t->SetLocalRotation(glm::angleAxis(v, glm::normalize(glm::vec3(1, 2, 3))));
            if (s.change == 2) t->SetLocalScale({1.0f + v, 0.5f, 2.0f - v});
        }
        Transform* r = read[s.readAt];
        if (s.what == Read::Scale) (void)r->lossyScale();
        if (s.what == Read::Rotation) (void)r->rotation();
        if (s.what == Read::Position) (void)r->position();
        if (s.what == Read::Matrix) (void)r->localToWorldMatrix();
        if (k % 3 != 2) continue;
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_TRUE(same(read[i]->localToWorldMatrix(), twin[i]->localToWorldMatrix())) << k << " " << i;
            EXPECT_TRUE(same(read[i]->position(), twin[i]->position())) << k << " " << i;
            EXPECT_TRUE(same(read[i]->rotation(), twin[i]->rotation())) << k << " " << i;
            EXPECT_TRUE(same(read[i]->lossyScale(), twin[i]->lossyScale())) << k << " " << i;
        }
        // The twin is read from scratch only: its chain goes stale again.
        twin[0]->SetLocalPosition(twin[0]->localPosition());
    }
}

// Each way of changing a transform's own values, made after its pose and its child's were read,
// shows in both, bit for bit as in a twin chain built afresh from the changed values.
TEST(ObjectModel, EveryChangeOfLocalValuesShowsInThePoseOfTheTransformAndItsChildren) {
    Testing::TestWorld tw;
    auto* scaled = GameObject::Create("Scaled")->transform();
    scaled->SetLocalPosition({-3, 1, 2});
    scaled->SetLocalScale({2, 1, 0.5f});
    const glm::quat turn = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 3)));
    struct Case {
        const char* what;
        std::function<void(Transform*)> change;
    };
    const Case cases[] = {
        {"local position", [](Transform* t) { t->SetLocalPosition({0.5f, -1, 4}); }},
        {"local rotation", [&](Transform* t) { t->SetLocalRotation(turn); }},
        {"local scale", [](Transform* t) { t->SetLocalScale({1.5f, 0.25f, 3}); }},
        {"local euler angles", [](Transform* t) { t->SetLocalEulerAngles({10, 20, 30}); }},
        {"world position", [](Transform* t) { t->SetPosition({7, 8, 9}); }},
        {"world rotation", [&](Transform* t) { t->SetRotation(turn); }},
        {"new parent, world pose kept", [&](Transform* t) { t->SetParent(scaled, true); }},
    };
    for (const Case& c : cases) {
        auto* root = GameObject::Create("Root")->transform();
        auto* mid = GameObject::Create("Mid", root)->transform();
        auto* leaf = GameObject::Create("Leaf", mid)->transform();
        root->SetLocalPosition({1, 2, 3});
        root->SetLocalRotation(glm::angleAxis(0.4f, glm::vec3(0, 1, 0)));
        mid->SetLocalPosition({0, 1, 0});
        mid->SetLocalScale({1, 2, 1});
        leaf->SetLocalPosition({0.5f, 0, 0.25f});
        (void)leaf->position();
        (void)mid->localToWorldMatrix();
        c.change(mid);
        // The twin: the same local values on every level, set once.
        std::vector<Transform*> chain{leaf, mid};
        while (chain.back()->parent()) chain.push_back(chain.back()->parent());
        Transform* twin = nullptr;
        for (size_t i = chain.size(); i-- > 0;) {
            twin = GameObject::Create("Twin", twin)->transform();
            twin->SetLocalPosition(chain[i]->localPosition());
            twin->SetLocalRotation(chain[i]->localRotation());
            twin->SetLocalScale(chain[i]->localScale());
        }
        EXPECT_TRUE(same(leaf->position(), twin->position())) << c.what;
        EXPECT_TRUE(same(leaf->localToWorldMatrix(), twin->localToWorldMatrix())) << c.what;
        EXPECT_TRUE(same(mid->localToWorldMatrix(), twin->parent()->localToWorldMatrix())) << c.what;
    }
}

// What follows transforms hears of a world pose set again bit for bit unchanged nothing; of any
// other value (a zero of the other sign included), a change of the transform and its children.
TEST(ObjectModel, APoseSetAgainUnchangedIsNoChange) {
    Testing::TestWorld tw;
    auto* root = GameObject::Create("Root")->transform();
    auto* child = GameObject::Create("Child", root)->transform();
    auto& changes = World::Current().Get<TransformChanges>();
    changes.Watch(root, true);
    changes.Watch(child, true);
    root->SetPosition({1.5f, 0.0f, -2.0f});
    root->SetRotation(glm::angleAxis(0.4f, glm::vec3(0, 1, 0)));
    const auto taken = [&] {
        std::vector<size_t> slots;
        changes.Take([&](size_t s) { slots.push_back(s); });
        (void)child->rotation();  // read, so that the next change is reported again
        return slots.size();
    };
    taken();
    struct Case {
        const char* name;
        std::function<void()> set;
        size_t reported;
    };
    const std::vector<Case> cases = {
        {"same position", [&] { root->SetPosition({1.5f, 0.0f, -2.0f}); }, 0},
        {"same rotation", [&] { root->SetRotation(glm::angleAxis(0.4f, glm::vec3(0, 1, 0))); }, 0},
        {"negative zero", [&] { root->SetPosition({1.5f, -0.0f, -2.0f}); }, 2},
        {"other rotation", [&] { root->SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0))); }, 2},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(taken(), c.reported) << c.name;
    }
    const glm::vec3 expected(root->localToWorldMatrix() * glm::vec4(child->localPosition(), 1.0f));
    EXPECT_EQ(child->position(), expected);
}

TEST(ObjectModel, TwoWorldsHaveSeparateSlots) {
    struct Registry {
        int value = 0;
    };
    Engine::World w1, w2;
    {
        World::Scope s(w1);
        World::Current().Get<Registry>().value = 1;
    }
    {
        World::Scope s(w2);
        EXPECT_EQ(World::Current().Get<Registry>().value, 0);
        World::Current().Get<Registry>().value = 2;
    }
    World::Scope s(w1);
    EXPECT_EQ(World::Current().Get<Registry>().value, 1);
}

TEST(ObjectModel, TeardownEndsEvenWhenHooksKeepCreatingObjects) {
    struct Respawner : Behaviour {
        void OnDestroy() override { GameObject::Create("Again")->AddComponent<Respawner>(); }
    };
    {
        Testing::TestWorld tw;
        GameObject::Create("First")->AddComponent<Respawner>();
    }
    SUCCEED();
}

// A template field may disable a behaviour before it joins its object: the flag holds, no hook runs.
TEST(ObjectModel, DisabledBeforeItJoinsItsObjectStaysDisabled) {
    std::vector<std::string> log;  // outlives the world, whose teardown still records
    Testing::TestWorld tw;
    auto r = std::make_unique<Recorder>();
    r->log = &log;
    r->id = "r";
    r->SetEnabled(false);
    auto* go = tw.world().CreateGameObject("Holder");
    auto* raw = static_cast<Recorder*>(go->AddComponentPtr(std::move(r)));
    tw.Step();
    EXPECT_FALSE(raw->enabled());
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake"}));
    raw->SetEnabled(true);
    EXPECT_EQ(log.back(), "r:OnEnable");
}

// The application notifications reach every live behaviour once, in creation order, however
// destructions and creations interleave before them (the list keeps gaps between its growths).
TEST(ObjectModel, ApplicationPauseReachesTheLiveBehavioursInCreationOrder) {
    struct Paused : Behaviour {
        std::vector<int>* log = nullptr;
        int id = 0;
        std::function<void()> during;
        void OnApplicationPause(bool) override {
            log->push_back(id);
            if (during) during();
        }
    };
    struct Case {
        std::string name;
        // Builds the scene with make(id), returns the ids expected, in order.
        std::function<std::vector<int>(Testing::TestWorld&, const std::function<Paused*(int)>&)> run;
    };
    std::vector<Case> cases = {
        {"every other one destroyed at once",
         [](Testing::TestWorld& tw, const auto& make) {
             std::vector<int> want;
             for (int i = 0; i < 40; ++i) {
                 Paused* p = make(i);
                 if (i % 2) tw.world().DestroyImmediate(p->gameObject());
                 else want.push_back(i);
             }
             return want;
         }},
        {"destroyed at a frame's end, then many more made",
         [](Testing::TestWorld& tw, const auto& make) {
             std::vector<int> want;
             for (int i = 0; i < 10; ++i) {
                 Paused* p = make(i);
                 if (i < 7) tw.world().Destroy(p->gameObject());
                 else want.push_back(i);
             }
             tw.Step();
             for (int i = 10; i < 100; ++i) want.push_back(make(i)->id);
             return want;
         }},
        {"all destroyed, then made again",
         [](Testing::TestWorld& tw, const auto& make) {
             for (int round = 0; round < 3; ++round) {
                 std::vector<GameObject*> made;
                 for (int i = 0; i < 20; ++i) made.push_back(make(round * 100 + i)->gameObject());
                 for (GameObject* go : made) tw.world().DestroyImmediate(go);
             }
             std::vector<int> want;
             for (int i = 0; i < 5; ++i) want.push_back(make(900 + i)->id);
             return want;
         }},
    };
    // Some of these counts fill the list to its capacity, so the one made during the walk finds it full.
    for (int n = 4; n <= 17; ++n) {
        cases.push_back({"one destroys a later one and makes another during the walk, of " + std::to_string(n),
                         [n](Testing::TestWorld& tw, const auto& make) {
                             std::vector<Paused*> made;
                             for (int i = 0; i < n; ++i) made.push_back(make(i));
                             tw.world().DestroyImmediate(made[1]->gameObject());
                             Ref<GameObject> later(made[n - 1]->gameObject());
                             made[2]->during = [&tw, later, make] {
                                 if (GameObject* go = later.Get()) tw.world().DestroyImmediate(go);
                                 make(50);  // joins after the walk began: not reached by it
                             };
                             std::vector<int> want{0};
                             for (int i = 2; i < n - 1; ++i) want.push_back(i);
                             return want;
                         }});
    }
    for (const Case& c : cases) {
        std::vector<int> log;
        Testing::TestWorld tw;
        const std::function<Paused*(int)> make = [&](int id) {
            auto* p = GameObject::Create("P" + std::to_string(id))->AddComponent<Paused>();
            p->log = &log;
            p->id = id;
            return p;
        };
        const std::vector<int> want = c.run(tw, make);
        tw.world().SetApplicationPause(true);
        EXPECT_EQ(log, want) << c.name;
    }
}
