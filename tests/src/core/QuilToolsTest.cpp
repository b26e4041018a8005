/*
 * Checks the QuilTools helpers one group at a time: angles and flat distances, colours, JSON
 * conversion, random choice, scene objects and small text functions. Most calls are plain
 * functions compared with fixed results. Tests that depend on chance pass a ScriptedRandom, which
 * plays back given draws and records the ranges it was asked for, so both the result and the
 * requested range can be checked. Tests that create objects or read the log hold a TestWorld for
 * their whole length.
 */
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "core/logging/FeatureLogger.h"
#include "core/tools/QuilTools.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "support/TestWorld.h"

using namespace Quillory;
using Engine::Json;

// WrapAngle corrects by one turn at most: 190 becomes -170, but 600 becomes 240 and not -120.
// Exactly 180 and -180 stay as they are.
TEST(QuilTools, AnglesAndFlatDistances) {
    struct Case {
        float in, out;
    } wraps[] = {{190, -170}, {-190, 170}, {180, 180}, {-180, -180}, {600, 240}, {-540, -180}};
    for (const Case& c : wraps) EXPECT_EQ(Core::QuilTools::WrapAngle(c.in), c.out) << c.in;
    // 350 is wrapped to -10 first, which lies inside the range. Clamping without wrapping would
    // give 30.
    EXPECT_EQ(Core::QuilTools::ClampAngle(350, -30, 30), -10);
    // With the bounds reversed the lower one wins: 10 is below 20, so the result is 20.
    EXPECT_EQ(Core::QuilTools::ClampAngle(10, 20, 5), 20);
    // The height difference of 7 is ignored, leaving 3 and 4 on the ground and so a distance of 5.
    EXPECT_EQ(Core::QuilTools::FlatDistance({0, 5, 0}, {3, -2, 4}), 5);
    EXPECT_EQ(Core::QuilTools::FlatSqrDistance({0, 5, 0}, {3, -2, 4}), 25);
    EXPECT_EQ(Core::QuilTools::Offset({1, 2, 3}, {1, 1, 1}), glm::vec3(2, 3, 4));

    struct Target {
        glm::vec3 at;
        char id;
    };
    // Flat distances are 3, 1, 2 and 1. The heights 9 and -4 would change the order if they
    // counted.
    std::vector<Target> targets{{{3, 9, 0}, 'a'}, {{1, 0, 0}, 'b'}, {{0, 0, 2}, 'c'}, {{0, -4, 1}, 'd'}};
    Core::QuilTools::SortByFlatDistance(targets, glm::vec3(0), [](const Target& t) { return t.at; });
    std::string order;
    for (const Target& t : targets) order += t.id;
    EXPECT_EQ(order, "bdca");  // b and d are equally far and keep their order
}

// Prefixes "#" and "0x" are optional and case does not matter. Six digits give an opaque colour;
// exactly eight also set alpha.
TEST(QuilTools, ParsesColours) {
    const glm::vec4 green(0, 1, 0, 1);
    EXPECT_EQ(Core::QuilTools::ParseColor("00FF00"), green);
    EXPECT_EQ(Core::QuilTools::ParseColor("#00FF00"), green);
    EXPECT_EQ(Core::QuilTools::ParseColor("0x00ff00"), green);
    EXPECT_EQ(Core::QuilTools::ParseColor("#FF8000"), glm::vec4(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(Core::QuilTools::ParseColor("0xFF000080"), glm::vec4(1, 0, 0, 128 / 255.0f));
    // Seven or nine digits are read as six: the surplus is ignored and alpha stays 1, not the 0x11
    // that the nine-digit text seems to hold. Fewer than six digits throw.
    EXPECT_EQ(Core::QuilTools::ParseColor("00FF001"), green);
    EXPECT_EQ(Core::QuilTools::ParseColor("00FF00112"), green);
    EXPECT_THROW(Core::QuilTools::ParseColor("#FFF"), std::invalid_argument);
    EXPECT_THROW(Core::QuilTools::ParseColor("GG0000"), std::invalid_argument);
    EXPECT_EQ(Core::QuilTools::WithAlpha(green, 0.5f).a, 0.5f);
}

// Absent text or JSON of another kind gives an empty result, while malformed text or a list
// element that is not an object throws.
TEST(QuilTools, JsonToPlainDictionaries) {
    EXPECT_TRUE(Core::QuilTools::JsonToDictionaryList(std::string()).empty());
    EXPECT_TRUE(Core::QuilTools::JsonToDictionaryList(std::nullopt).empty());
    EXPECT_TRUE(Core::QuilTools::JsonToDictionaryList(std::string("5")).empty());
    auto list = Core::QuilTools::JsonToDictionaryList(std::string(R"([{"a":1},{"z":0,"b":[1,2]}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[1]["b"][0].is_number_integer());
    // The JSON library parses non-negative numbers as unsigned, and is_number_integer accepts
    // those too. This second check shows that they were converted to signed.
    EXPECT_FALSE(list[1]["b"][0].is_number_unsigned());
    // A sorted map would put "b" first.
    EXPECT_EQ(list[1].begin().key(), "z");  // member order kept
    EXPECT_THROW(Core::QuilTools::JsonToDictionaryList(std::string("[{},3]")), std::invalid_argument);
    EXPECT_THROW(Core::QuilTools::JsonToDictionaryList(std::string("{oops")), std::exception);
    EXPECT_EQ(Core::QuilTools::JsonToDictionary(std::string("[]")), Json::object());
    EXPECT_EQ(Core::QuilTools::JsonObjectToDictionary(nullptr), Json::object());

    // Strings are read without regard to case or surrounding spaces. The number and the null are
    // left out rather than turned into false, so 3 of 5 members remain.
    auto bools = Core::QuilTools::ToBoolDictionary(Json::parse(R"({"a":"TRUE","b":1,"c":null,"d":" false ","e":true})"));
    ASSERT_EQ(bools.size(), 3u);
    EXPECT_TRUE(bools.at("a"));
    EXPECT_FALSE(bools.at("d"));
    EXPECT_TRUE(bools.at("e"));
}

namespace {
struct Record {
    int32_t level = 0;
    std::string name;
};
// Both conversion functions must stay in Record's namespace, where the JSON library finds them by
// argument-dependent lookup.
void to_json(Json& j, const Record& r) { j = Json{{"level", r.level}, {"name", r.name}}; }
// Throws when a member is missing or has the wrong type, which the failing conversion below relies
// on.
void from_json(const Json& j, Record& r) {
    r.level = j.at("level").get<int32_t>();
    r.name = j.at("name").get<std::string>();
}
}  // namespace

TEST(QuilTools, TypedCopiesThroughJson) {
    Testing::TestWorld tw;
    Record r{3, "cat"};
    auto copy = Core::QuilTools::DeepCopy(&r);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "cat");
    EXPECT_FALSE(Core::QuilTools::DeepCopy<Record>(nullptr));
    EXPECT_EQ(Core::QuilTools::ObjectToDictionary(&r)["level"], 3);
    // The text "x" cannot become an int, so from_json throws. The helper turns that into an empty
    // result and one log entry, which is counted as either an exception or an error.
    EXPECT_FALSE(Core::QuilTools::DictionaryToObject<Record>(Json{{"level", "x"}}));
    EXPECT_EQ(tw.Lines(Engine::LogType::Exception).size() + tw.Lines(Engine::LogType::Error).size(), 1u);
}

TEST(QuilTools, ShuffleRandomElementAndClips) {
    Testing::TestWorld tw;
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    // The same seed must give the same order, so two equal lists stay equal.
    Core::QuilTools::Shuffle(a, 42);
    Core::QuilTools::Shuffle(b, 42);
    EXPECT_EQ(a, b);
    std::vector<int> one{9}, none;
    Core::QuilTools::Shuffle(one);
    Core::QuilTools::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{9});

    // One draw more than needed: a list of three asks twice, since the first position has nothing
    // left to swap with.
    Testing::ScriptedRandom draws({0, 0, 0});
    std::vector<char> abc{'a', 'b', 'c'};
    Core::QuilTools::Shuffle(abc, std::nullopt, draws);  // swaps (0,2), (0,1): c b a -> b c a
    EXPECT_EQ(abc, (std::vector<char>{'b', 'c', 'a'}));
    EXPECT_EQ(draws.asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {0, 2}}));

    // A null list gives the type's default value instead of failing.
    EXPECT_EQ(Core::QuilTools::RandomElement<int>(nullptr), 0);
    Testing::ScriptedRandom pick({2});
    std::vector<int> three{10, 20, 30};
    EXPECT_EQ(Core::QuilTools::RandomElement(&three, pick), 30);

    // The range drawn from must leave out the last clip. With no last clip it is the whole list,
    // and at either end the rest of it. In the middle, a first draw picks a side: after clip 1 of
    // three, 1 leads to [0, 1) and 0 to [2, 3).
    struct Case {
        int32_t last;
        std::vector<int32_t> draws;
        std::pair<int32_t, int32_t> range;
    } clips[] = {{-1, {2}, {0, 3}}, {2, {1}, {0, 2}}, {0, {1}, {1, 3}}, {1, {1, 0}, {0, 1}}, {1, {0, 2}, {2, 3}}};
    for (const Case& c : clips) {
        Testing::ScriptedRandom r(c.draws);
        int32_t last = c.last;
        Core::QuilTools::RandomClip(three, last, r);
        // The last range asked for is the one the clip came from; in the middle case the draw for
        // the side comes before it.
        EXPECT_EQ(r.asked.back(), c.range) << c.last;
        EXPECT_GE(last, c.range.first);
    }
    // With one clip there is nothing else to choose, so the clip repeats even though it was the
    // last one.
    int32_t last = 0;
    EXPECT_EQ(Core::QuilTools::RandomClip(one, last), 9);
}

TEST(QuilTools, SceneHelpers) {
    Testing::TestWorld tw;
    // Two suffixes, as a copy of a copy has; NameNoClone must remove both.
    auto* root = Engine::GameObject::Create("root(Clone)(Clone)");
    auto* mid = Engine::GameObject::Create("mid", root->transform());
    auto* leaf = Engine::GameObject::Create("leaf", mid->transform());
    EXPECT_EQ(Core::QuilTools::GetHighestParent(leaf->transform()), root);
    EXPECT_EQ(Core::QuilTools::GetHighestParent(root->transform()), root);
    EXPECT_EQ(Core::QuilTools::GetHighestParent(nullptr), nullptr);
    EXPECT_EQ(Core::QuilTools::NameNoClone(root), "root");
    EXPECT_EQ(Core::QuilTools::RemoveCloneSuffix(std::nullopt), "");

    Core::QuilTools::SetLayerRecursively(root, 7);
    EXPECT_EQ(leaf->layer(), 7);
    // By name, below the transform only; an unknown name changes nothing and is logged.
    Core::QuilTools::SetChildrenLayer(root->transform(), "Enemy");
    EXPECT_EQ(root->layer(), 7);
    EXPECT_EQ(mid->layer(), Engine::LayerMask::NameToLayer("Enemy"));
    EXPECT_EQ(leaf->layer(), Engine::LayerMask::NameToLayer("Enemy"));
    // mid keeps "Enemy" because the starting transform itself is left out.
    Core::QuilTools::SetChildrenLayer(mid->transform(), "Water");
    EXPECT_EQ(mid->layer(), Engine::LayerMask::NameToLayer("Enemy"));
    EXPECT_EQ(leaf->layer(), Engine::LayerMask::NameToLayer("Water"));
    Core::QuilTools::SetChildrenLayer(root->transform(), "NoSuchLayer");
    EXPECT_EQ(leaf->layer(), Engine::LayerMask::NameToLayer("Water"));
    EXPECT_TRUE(tw.HasLineContaining("no layer named \"NoSuchLayer\""));
    Core::QuilTools::SetChildrenLayer(nullptr, "Default");
    Core::QuilTools::SetActive(mid->transform(), false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    // The cast selects the GameObject overload, since a bare nullptr would fit the Transform one
    // as well.
    Core::QuilTools::SetActive(static_cast<Engine::GameObject*>(nullptr), true);

    root->transform()->SetPosition({5, 5, 5});
    leaf->transform()->SetLocalScale({3, 3, 3});
    // Moves leaf from mid to root, away from the origin, so a local position of zero shows that it
    // was reset against the new parent.
    Core::QuilTools::ResetObject(leaf, root->transform(), true);
    EXPECT_EQ(leaf->transform()->parent(), root->transform());
    EXPECT_EQ(leaf->transform()->localPosition(), glm::vec3(0));
    EXPECT_EQ(leaf->transform()->localScale(), glm::vec3(1));
    // Keeping its world position would leave mid at (5, 5, 5), where root had carried it.
    Core::QuilTools::ResetObject(mid, nullptr, false);
    EXPECT_EQ(mid->transform()->parent(), nullptr);
    EXPECT_EQ(mid->transform()->position(), glm::vec3(0));

    tw.world().DestroyImmediate(root);
    // An empty reference yields null, and a null object has no name at all, unlike missing text,
    // which gives an empty string.
    Engine::Ref<Engine::GameObject> gone;
    EXPECT_FALSE(Core::QuilTools::NameNoClone(gone.Get()));
}

TEST(QuilTools, SmallTextsAndKnownTypes) {
    Testing::TestWorld tw;
    EXPECT_EQ(Core::QuilTools::CountryOrDefault(std::nullopt), "US");
    EXPECT_EQ(Core::QuilTools::CountryOrDefault(std::string()), "US");
    EXPECT_EQ(Core::QuilTools::CountryOrDefault(std::string("de")), "de");
    // Drops every other character without leaving a gap, so the 3 after "beta" joins the 2.
    EXPECT_EQ(Core::QuilTools::DigitsAndDots("v1.2-beta3"), "1.23");
    // Must run before RegisterType, because names are found only once they have been registered.
    EXPECT_FALSE(Core::QuilTools::FindType("Quillory.FeatureLogger"));
    Core::QuilTools::RegisterType<Core::FeatureLogger>("Quillory.FeatureLogger");
    EXPECT_EQ(Core::QuilTools::FindType("Quillory.FeatureLogger"), std::type_index(typeid(Core::FeatureLogger)));
    EXPECT_FALSE(Core::QuilTools::FindType("std.string"));
}
