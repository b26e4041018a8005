/*
 * Compares a cache of an object's first component of a type with a direct GetComponent, before and
 * after components are added or destroyed. Each case builds its own objects and cache, so no
 * change carries over to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FirstComponentCache.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

struct Wanted : Behaviour {};
struct Other : Behaviour {};

}  // namespace

// After each change the cache answers what GetComponent answers.
TEST(FirstComponentCache, AnswersAsGetComponentAfterEachChange) {
    Testing::TestWorld tw;
    const std::vector<std::pair<std::string, std::function<void(GameObject&)>>> changes = {
        {"none", [](GameObject&) {}},
        {"another appended", [](GameObject& g) { g.AddComponent<Wanted>(); }},
        {"first destroyed", [](GameObject& g) { g.world()->DestroyImmediate(g.GetComponent<Wanted>()); }},
        {"all destroyed", [](GameObject& g) {
             while (auto* w = g.GetComponent<Wanted>()) g.world()->DestroyImmediate(w);
         }},
        {"all destroyed, one added", [](GameObject& g) {
             while (auto* w = g.GetComponent<Wanted>()) g.world()->DestroyImmediate(w);
             // An unrelated component goes in before the new wanted one, so the answer is neither
             // the old pointer nor null.
             g.AddComponent<Other>();
             g.AddComponent<Wanted>();
         }},
    };
    for (const auto& [name, change] : changes) {
        GameObject* g = GameObject::Create("g");
        g->AddComponent<Other>();
        g->AddComponent<Wanted>();
        // With two of them, destroying the first must move the answer to the second, not to null.
        g->AddComponent<Wanted>();
        GameObject* other = GameObject::Create("other");
        other->AddComponent<Wanted>();
        FirstComponentCache<Wanted> cache;
        // This ask comes before the change so that the cache already holds an answer that the
        // change can make stale.
        EXPECT_EQ(cache.Of(*g), g->GetComponent<Wanted>()) << name;
        change(*g);
        EXPECT_EQ(cache.Of(*g), g->GetComponent<Wanted>()) << name;
        // The same cache, last asked about g, must not give g's component for another object.
        EXPECT_EQ(cache.Of(*other), other->GetComponent<Wanted>()) << name << " (another object)";
        tw.world().DestroyImmediate(g);
        tw.world().DestroyImmediate(other);
    }
}
