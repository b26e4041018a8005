/*
 * Fixes the rules for dotted tags, for sets of them and for their text forms. A tag is split into
 * prefixes and parts; the loose queries of a set accept these, while the exact ones want the whole
 * tag. TextUtils turns comma-separated text into a set and back, and the JSON converter carries a
 * set through a JSON value. The tests need no world.
 */
#include <gtest/gtest.h>

#include "core/tools/TagSet.h"
#include "core/tools/TextUtils.h"

using namespace ZAZozidur;
using V = std::vector<std::string>;

TEST(Tag, PrefixesAndParts) {
    // A prefix ends just before a dot, and the full text comes last, so "a..b" gives "a", "a." and
    // "a..b". Empty parts are kept. A text without a dot, or with a dot in front, has neither
    // prefixes nor parts.
    struct Case {
        const char* text;
        V prefixes, parts;
    } cases[] = {{"a.b.c", {"a", "a.b", "a.b.c"}, {"a", "b", "c"}},
                 {"a..b", {"a", "a.", "a..b"}, {"a", "", "b"}},
                 {"a.", {"a", "a."}, {"a", ""}},
                 {"abc", {}, {}},
                 {".a.b", {}, {}}};
    for (const Case& c : cases) {
        Tag t(c.text);
        EXPECT_EQ(t.Prefixes(), c.prefixes) << c.text;
        EXPECT_EQ(t.Parts(), c.parts) << c.text;
    }
    Tag t("shop.offers.daily");
    EXPECT_EQ(t.PartAt(1), "offers");
    // Three parts have the indexes 0 to 2, so 3 yields no value instead of failing.
    EXPECT_EQ(t.PartAt(3), std::nullopt);
    EXPECT_EQ(t.PartAfter("shop"), "offers");
    EXPECT_EQ(t.PartAfter("daily"), std::nullopt);
    EXPECT_EQ(t.LastPart(), "daily");
    EXPECT_EQ(t.IndexOfPart("x"), -1);
    EXPECT_EQ(t.PrefixAt(-1), std::nullopt);
    EXPECT_EQ(t.PrefixThrough("offers"), "shop.offers");
    EXPECT_EQ(t.PrefixThrough(std::nullopt), std::nullopt);
    // Without a dot there are no parts, so not even the whole text counts as the last one.
    EXPECT_EQ(Tag("abc").LastPart(), std::nullopt);
    EXPECT_FALSE(Tag().IsValid());
}

TEST(TagSet, AddRemoveAndLooseContains) {
    TagSet set;
    EXPECT_TRUE(set.Add("a.b.c"));
    EXPECT_FALSE(set.Add("a.b.c"));
    EXPECT_FALSE(set.Add(""));
    EXPECT_FALSE(set.AddRange(V{}));
    // AddRange returns true although the tag is already there and the count stays 1. Its result
    // tells whether it was given any tags, not whether the set changed.
    EXPECT_TRUE(set.AddRange(V{"a.b.c"}));
    EXPECT_EQ(set.Count(), 1);
    for (const char* yes : {"a.b.c", "a", "a.b", "b", "c"}) EXPECT_TRUE(set.Contains(yes)) << yes;
    // "b.c" is neither a prefix nor a single part of "a.b.c", so even the loose test rejects it.
    for (const char* no : {"a.c", "b.c", ""}) EXPECT_FALSE(set.Contains(no)) << no;
    // The empty text is found here because "a..b" has an empty part in the middle.
    EXPECT_TRUE(TagSet("a..b").Contains(""));
    EXPECT_FALSE(TagSet(".a.b").Contains("a"));

    TagSet tree(V{"a", "a.b", "a.b.c", "ab"});
    // Removing a tag also removes everything below it, up to a dot boundary: "a.b" and "a.b.c" go
    // with "a", but "ab" stays.
    tree.Remove("a");
    EXPECT_EQ(tree.ToString(), R"(["ab"])");
    TagSet deep(V{"a", "a.b", "a.b.c", "a.b.x.y", "a.bc"});
    deep.Remove("a.b");
    EXPECT_EQ(deep.ToString(), R"(["a","a.bc"])");

    EXPECT_TRUE(set.ContainsAll(V{"a", "c"}));
    // An empty list is not contained, so the result is false rather than trivially true.
    EXPECT_FALSE(set.ContainsAll(V{}));
    EXPECT_FALSE(set.ContainsAllExact(V{"a"}));
    EXPECT_TRUE(set.ContainsAny(V{"zz", "b"}));
    EXPECT_FALSE(set.ContainsAnyExact(V{"a", "b"}));

    TagSet other(V{"x", "a.b.c"});
    EXPECT_TRUE(set.AddSet(&other));
    // Unlike AddRange, AddSet returns false when it brings nothing new: the first call added "x",
    // the second adds nothing.
    EXPECT_FALSE(set.AddSet(&other));
    EXPECT_TRUE(set.RemoveSet(&other));
    EXPECT_FALSE(set.IsNotEmpty());
}

TEST(TagSet, MatchesByMethod) {
    using M = TagCompareMethod;
    const M methods[] = {M::ExactAll, M::ExactAny, M::LooseAll, M::LooseAny};
    // The expected values follow the order of methods. The two All methods look in opposite
    // directions: {"a"} against {"a","b"} passes ExactAll and fails LooseAll, and {"a","b"}
    // against {"a"} does the reverse. So an empty self passes ExactAll, and an empty other passes
    // LooseAll. In the first row only LooseAny accepts "a" for "a.b".
    struct Case {
        V self, other;
        bool expected[4];
    } cases[] = {{{"a.b"}, {"a"}, {false, false, false, true}},
                 {{"a"}, {"a", "b"}, {true, true, false, true}},
                 {{}, {"a"}, {true, false, false, false}},
                 {{"a"}, {}, {false, false, true, false}},
                 {{"a", "b"}, {"a"}, {false, true, true, true}}};
    for (const Case& c : cases) {
        TagSet self(c.self), other(c.other);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(self.Matches(&other, methods[i]), c.expected[i]) << i;
        EXPECT_FALSE(self.Matches(&other, M::None));
        EXPECT_FALSE(self.Matches(nullptr, M::ExactAll));
    }
}

TEST(TagSet, QueriesEqualityCloneAndDispose) {
    TagSet set(V{"provider.shop", "x"});
    EXPECT_EQ(set.FirstByPrefix("provider"), "provider.shop");
    // "shop" is a part of the tag but not its start, so nothing is found, which is reported as an
    // empty string.
    EXPECT_EQ(set.FirstByPrefix("shop"), "");
    EXPECT_EQ(set.FirstByPrefix(""), "");
    V found{"before"};
    EXPECT_TRUE(set.FindByPrefix("nothing", found));  // entries it held before count
    // An empty prefix is refused outright, even though the list already holds entries.
    EXPECT_FALSE(set.FindByPrefix("", found));
    V all;
    EXPECT_TRUE(set.GetAll(all));
    EXPECT_EQ(all, (V{"provider.shop", "x"}));
    EXPECT_EQ(set.GetTag("x").Text(), "x");
    EXPECT_FALSE(set.GetTag("y").IsValid());

    TagSet ab(V{"a", "b"}), ba(V{"b", "a"}), a(V{"a"});
    EXPECT_TRUE(ab.Equals(&ba));
    EXPECT_FALSE(a.Equals(&ab));
    EXPECT_FALSE(a.Equals(nullptr));
    auto clone = ab.Clone();
    EXPECT_TRUE(clone->Equals(&ab));
    // The clone has its own storage, so the new tag must not show up in ab.
    clone->Add("c");
    EXPECT_EQ(ab.Count(), 2);

    ab.Dispose();
    EXPECT_FALSE(ab.IsNotEmpty());
    // Clearing a set that has given its map back must do no harm, because the next set may take
    // that map.
    ab.Clear();
    TagSet reused;  // takes the returned map: empty
    EXPECT_FALSE(reused.IsNotEmpty());
}

TEST(TextUtils, TagSetTextForm) {
    EXPECT_EQ(TextUtils::ParseTagSet(std::nullopt), nullptr);
    EXPECT_EQ(TextUtils::ParseTagSet(std::string()), nullptr);
    EXPECT_EQ(TextUtils::ParseTagSet(std::string("a,b"))->ToString(), R"(["a","b"])");
    // Only the ends of the whole text are trimmed, so the blank before "b" stays in the tag.
    EXPECT_EQ(TextUtils::ParseTagSet(std::string(" a, b "))->ToString(), R"(["a"," b"])");
    // A comma at the very start does not split, and the whole text becomes one tag.
    EXPECT_EQ(TextUtils::ParseTagSet(std::string(",a"))->ToString(), R"([",a"])");
    // The empty piece and the repeated "a" are dropped, which leaves "a" and "b".
    EXPECT_EQ(TextUtils::ParseTagSet(std::string("a,,a,b"))->Count(), 2);
    // A tag that is not UTF-8 is written with U+FFFD instead of throwing.
    EXPECT_EQ(TextUtils::ParseTagSet(std::string("a,\xD0\xD2"))->ToString(), "[\"a\",\"\xEF\xBF\xBD\xEF\xBF\xBD\"]");
    EXPECT_EQ(TextUtils::JoinTags(nullptr), std::nullopt);
    // An empty set joins to an empty string, while a null set gives no value at all.
    EXPECT_EQ(TextUtils::JoinTags(TagSet().Clone().get()), "");
    auto set = CompoundTagJsonConverter::Read(CompoundTagJsonConverter::Write(TextUtils::ParseTagSet(std::string("x.y,z")).get()));
    EXPECT_EQ(TextUtils::JoinTags(set.get()), "x.y,z");
    EXPECT_TRUE(CompoundTagJsonConverter::Write(nullptr).is_null());
}
