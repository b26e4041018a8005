#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ChildComponentsCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

struct Marker : Behaviour {};
struct Other : Behaviour {};
// Told by its exact type; the others share its base and its second base.
struct Second {
    virtual ~Second() = default;
};
struct Exact final : Behaviour, Second {};
struct Sibling : Behaviour, Second {};

// A root with two children, the first with a child of its own; a marker on each but the root.
struct Tree {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* a1 = GameObject::Create("a1", a->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    GameObject* outside = GameObject::Create("outside");
    Tree() {
        for (GameObject* g : {a, a1, b, outside}) g->AddComponent<Marker>();
    }
};

}  // namespace

// After each kind of change the cached list is the walk's list, in the walk's order.
TEST(ChildComponentsCache, FollowsEveryChangeOfTheSubtree) {
    Testing::TestWorld tw;
    const std::vector<std::pair<std::string, std::function<void(Tree&)>>> changes = {
        {"none", [](Tree&) {}},
        {"component added below", [](Tree& t) { t.a1->AddComponent<Marker>(); }},
        {"other component added first", [](Tree& t) {
             t.b->AddComponent<Other>();
             t.b->AddComponent<Marker>();
         }},
        {"component destroyed below", [](Tree& t) { t.root->world()->DestroyImmediate(t.a->GetComponent<Marker>()); }},
        {"child moved in", [](Tree& t) { t.outside->transform()->SetParent(t.a1->transform()); }},
        {"child moved out", [](Tree& t) { t.a->transform()->SetParent(nullptr); }},
        {"siblings reordered", [](Tree& t) { t.b->transform()->SetAsFirstSibling(); }},
        {"child destroyed", [](Tree& t) { t.root->world()->DestroyImmediate(t.a1); }},
        {"child created", [](Tree& t) { GameObject::Create("c", t.b->transform())->AddComponent<Marker>(); }},
        {"inactive child", [](Tree& t) { t.b->SetActive(false); }},
    };
    for (const auto& [name, change] : changes) {
        Tree t;
        ChildComponentsCache<Marker> cache;
        EXPECT_EQ(cache.Of(*t.root), t.root->GetComponentsInChildren<Marker>(true)) << name;
        change(t);
        std::vector<Marker*> walked;
        cache.ForEach(*t.root, [&walked](Marker* m) { walked.push_back(m); });
        EXPECT_EQ(walked, t.root->GetComponentsInChildren<Marker>(true)) << name << " (walked)";
        EXPECT_EQ(cache.Of(*t.root), t.root->GetComponentsInChildren<Marker>(true)) << name;
        EXPECT_EQ(cache.Of(*t.a), t.a->GetComponentsInChildren<Marker>(true)) << name << " (another root)";
        for (Ref<GameObject> g : {Ref<GameObject>(t.root), Ref<GameObject>(t.a), Ref<GameObject>(t.outside)})
            if (g) tw.world().DestroyImmediate(g.Get());
    }
}

// A walk goes over the list as it was when it began: what its calls add is left to later asks
// (which see it at once, from inside the walk too), and one its calls destroy is passed over.
TEST(ChildComponentsCache, AWalkKeepsItsListWhileItsCallsChangeTheSubtree) {
    Testing::TestWorld tw;
    Tree t;
    ChildComponentsCache<Marker> cache;
    cache.Of(*t.root);
    const std::vector<Marker*> before = t.root->GetComponentsInChildren<Marker>(true);  // a, a1, b
    std::vector<Marker*> walked;
    std::vector<Marker*> seenInside;
    std::vector<Marker*> walkedInside;
    Marker* added = nullptr;
    cache.ForEach(*t.root, [&](Marker* m) {
        walked.push_back(m);
        if (m != before[0]) return;
        added = GameObject::Create("c", t.b->transform())->AddComponent<Marker>();
        tw.world().DestroyImmediate(before[1]);
        seenInside = cache.Of(*t.root);
        cache.ForEach(*t.root, [&walkedInside](Marker* inner) { walkedInside.push_back(inner); });
    });
    const std::vector<Marker*> after = t.root->GetComponentsInChildren<Marker>(true);  // a, b, c
    EXPECT_EQ(walked, (std::vector<Marker*>{before[0], before[2]}));
    EXPECT_EQ(seenInside, after);
    EXPECT_EQ(walkedInside, after);
    EXPECT_EQ(cache.Of(*t.root), after);
    EXPECT_NE(std::find(after.begin(), after.end(), added), after.end());
}

// A final type's cache lists exactly what the cast walk lists, in its order: several on one object
// among others, inactive objects, nested children, after the subtree changes.
TEST(ChildComponentsCache, AFinalTypeListsWhatTheWalkLists) {
    Testing::TestWorld tw;
    const std::vector<std::pair<std::string, std::function<void(Tree&)>>> changes = {
        {"none", [](Tree&) {}},
        {"two on one object between others", [](Tree& t) {
             t.a1->AddComponent<Exact>();
             t.a1->AddComponent<Sibling>();
             t.a1->AddComponent<Exact>();
         }},
        {"inactive child", [](Tree& t) { t.a->SetActive(false); }},
        {"grandchild created", [](Tree& t) {
             GameObject::Create("c", t.a1->transform())->AddComponent<Exact>();
         }},
        {"siblings reordered", [](Tree& t) { t.b->transform()->SetAsFirstSibling(); }},
        {"one destroyed", [](Tree& t) { t.root->world()->DestroyImmediate(t.b->GetComponent<Exact>()); }},
    };
    for (const auto& [name, change] : changes) {
        Tree t;
        t.root->AddComponent<Exact>();
        t.a->AddComponent<Sibling>();
        t.a->AddComponent<Exact>();
        t.b->AddComponent<Exact>();
        ChildComponentsCache<Exact> cache;
        EXPECT_EQ(cache.Of(*t.root), t.root->GetComponentsInChildren<Exact>(true)) << name;
        change(t);
        const auto walked = t.root->GetComponentsInChildren<Exact>(true);
        EXPECT_EQ(cache.Of(*t.root), walked) << name;
        EXPECT_FALSE(walked.empty()) << name;
        for (Ref<GameObject> g : {Ref<GameObject>(t.root), Ref<GameObject>(t.outside)})
            if (g) tw.world().DestroyImmediate(g.Get());
    }
}
