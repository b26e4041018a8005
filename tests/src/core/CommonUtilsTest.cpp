/*
 * Pins down the static helpers of Core::CommonUtils with small literal inputs, from emptiness
 * checks and dictionary merging to prefab placement and rotations. The tests share no state. Those
 * that create game objects or read the log declare a TestWorld first, and the objects they make
 * are then placed, destroyed or inspected through it. Random choices are made repeatable by
 * passing in a ScriptedRandom that holds the draw.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <list>

#include "ScriptedRandom.h"
#include "core/tools/CommonUtils.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "support/TestWorld.h"

using namespace Quillory;

TEST(CommonUtils, TextAndSequenceTests) {
    EXPECT_TRUE(Core::CommonUtils::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(Core::CommonUtils::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(Core::CommonUtils::IsNullOrEmpty(std::string()));
    // Only length counts here: a single space is one character, so whitespace is not treated as
    // empty.
    EXPECT_FALSE(Core::CommonUtils::IsNullOrEmpty(" "));
    EXPECT_TRUE(Core::CommonUtils::IsNotEmpty(" "));
    EXPECT_FALSE(Core::CommonUtils::IsNotEmpty(std::optional<std::string>()));
    EXPECT_TRUE(Core::CommonUtils::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(Core::CommonUtils::IsNullOrEmpty(std::list<int>{}));
    // One null element still makes a sequence of size 1; the check looks at the container, not at
    // what it holds.
    EXPECT_FALSE(Core::CommonUtils::IsNullOrEmpty(std::vector<const char*>{nullptr}));
    // An empty sequence yields the element type's default value, 0 for int, instead of throwing.
    EXPECT_EQ(Core::CommonUtils::LastElement(std::vector<int>{}), 0);
    EXPECT_EQ(Core::CommonUtils::LastElement(std::vector<std::string>{"x"}), "x");
}

TEST(CommonUtils, AddRangeWithAndWithoutOverwrite) {
    IntKeyDictionary<int32_t> source;
    source.Add(1, 5);
    // Key 1 is in both dictionaries, so it alone shows the flag: 7 stays without overwrite, 5
    // replaces it with overwrite. Key 2 exists only in the target and must survive both runs.
    for (bool overwrite : {false, true}) {
        IntKeyDictionary<int32_t> target;
        target.Add(1, 7);
        target.Add(2, 8);
        Core::CommonUtils::AddRange(target, source, overwrite);
        EXPECT_EQ(target[1], overwrite ? 5 : 7);
        EXPECT_EQ(target[2], 8);
    }
    IntValueDictionary<std::string> a, b;
    b.Add("k", 3);
    // With overwrite off, a key the target lacks is still added; the flag matters only for keys
    // present on both sides.
    Core::CommonUtils::AddRange(a, b, false);
    EXPECT_EQ(a["k"], 3);
}

TEST(CommonUtils, LogsAListAsOneLineAndSkipsDestroyedObjects) {
    Testing::TestWorld tw;
    Core::CommonUtils::LogErorList(std::vector<int>{1, 2});
    // Each element is followed by a space, the last one too, so the expected text ends in a blank.
    // The whole list makes one log entry, not one per element.
    EXPECT_EQ(tw.Lines(Engine::LogType::Error), std::vector<std::string>{"1 2 "});

    Engine::Ref<Engine::GameObject> go = Engine::GameObject::Create("x");
    int runs = 0;
    Core::CommonUtils::DoIfNotNull(go, [&](Engine::GameObject*) { ++runs; });
    // The Ref outlives its object here. The second call must therefore treat a destroyed object
    // like null and skip the action, which keeps runs at 1.
    tw.world().DestroyImmediate(go.Get());
    // Comparing addresses shows that the helper hands back the very argument it was given, not a
    // copy, even when the action was skipped.
    EXPECT_EQ(&Core::CommonUtils::DoIfNotNull(go, [&](Engine::GameObject*) { ++runs; }), &go);
    EXPECT_EQ(Core::CommonUtils::DoIfNotNull(static_cast<int*>(nullptr), [&](int*) { ++runs; }), nullptr);
    EXPECT_EQ(runs, 1);
}

TEST(CommonUtils, InstantiateUnderResetsPlacementAndAppliesLayers) {
    Testing::TestWorld tw;
    // The root's offset, scale and 90 degree turn are all non-default so that a reset is visible.
    // The layers 2, 8 and 1, plus a child with none, tell the relayering cases apart.
    Engine::Template prefab{"T", Engine::Json::parse(R"({"name":"root","layer":2,"position":[1,2,3],"scale":[2,2,2],
        "rotation":[0,90,0],"children":[{"name":"keep","layer":8,"children":[{"name":"deep","layer":1}]},{"name":"other"}]})")};
    auto* parent = Engine::GameObject::Create("parent");
    parent->SetLayer(5);
    parent->transform()->SetPosition({10, 0, 0});

    // Without a parent the placement is still reset to zero, unit scale and no rotation, but there
    // is no layer to take over, so the root keeps its own 2.
    auto* loose = Core::CommonUtils::InstantiateUnder(&prefab, nullptr, true, 8);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->transform()->localPosition(), glm::vec3(0));
    EXPECT_EQ(loose->transform()->localScale(), glm::vec3(1));
    EXPECT_EQ(loose->transform()->localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(loose->layer(), 2);

    // The parent's layer 5 goes to the whole new tree except objects on layer 8. The exemption
    // covers the object alone and not its subtree: "keep" stays 8 while "deep" below it goes from
    // 1 to 5.
    auto* placed = Core::CommonUtils::InstantiateUnder(&prefab, parent->transform(), true, 8);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform()->parent(), parent->transform());
    EXPECT_EQ(placed->transform()->position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(placed->layer(), 5);
    EXPECT_EQ(placed->transform()->Find("keep")->gameObject()->layer(), 8);
    EXPECT_EQ(placed->transform()->Find("keep/deep")->gameObject()->layer(), 5);
    EXPECT_EQ(placed->transform()->Find("other")->gameObject()->layer(), 5);

    EXPECT_EQ(Core::CommonUtils::InstantiateUnder(nullptr, parent->transform()), nullptr);
    EXPECT_EQ(Core::CommonUtils::InstantiateUnder<Engine::Behaviour>(&prefab, nullptr), nullptr);
}

TEST(CommonUtils, VectorsRotationsAndNeighbours) {
    EXPECT_EQ(Core::CommonUtils::Flatten({1, 2, 3}), glm::vec3(1, 0, 3));
    const glm::quat fallback = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    // A zero vector has no direction to look along, so the fallback comes back unchanged.
    EXPECT_EQ(Core::CommonUtils::LookRotationOr(glm::vec3(0), fallback), fallback);
    const glm::vec3 dir = glm::normalize(glm::vec3(1, 0, 1));
    // Turning the forward axis (0, 0, 1) by the result must give the wanted direction. The factor
    // 3 shows that the input need not be normalized.
    const glm::vec3 looked = Core::CommonUtils::LookRotationOr(dir * 3.0f, fallback) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(looked, dir), 0.0f, 1e-5f);
    // Looking straight up is parallel to the usual up axis, where a plain look rotation has no
    // unique sideways axis; the result must still turn forward into up.
    const glm::vec3 upDir = Core::CommonUtils::LookRotationOr({0, 2, 0}, fallback) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(upDir, glm::vec3(0, 1, 0)), 0.0f, 1e-5f);

    // A draw of 0 steps up and a draw of 1 steps down, wrapping at count. With count 4, value 0
    // and draw 1 give 3, and value 3 with draw 0 gives 0.
    struct Case {
        int32_t value, count, draw, out;
    } cases[] = {{0, 4, 1, 3}, {0, 4, 0, 1}, {3, 4, 1, 2}, {3, 4, 0, 0}, {2, 4, 1, 1}};
    for (const Case& c : cases) {
        Testing::ScriptedRandom r({c.draw});
        EXPECT_EQ(Core::CommonUtils::GetRandomNumberNear(c.value, c.count, r), c.out);
        EXPECT_EQ(r.asked.front(), std::make_pair(0, 2));
    }
}
