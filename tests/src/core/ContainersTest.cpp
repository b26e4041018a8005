/*
 * Checks the contracts of the collection types and of a few small value types: what happens on
 * repeated keys, absent keys, null sources and short target arrays. Each test builds its own
 * containers and reads them back through several members, so that a change seen by one accessor
 * but not by another would show up.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "core/collections/EnumComparer.h"
#include "core/collections/IntDictionary.h"
#include "core/collections/IntKeyDictionary.h"
#include "core/collections/IntValueDictionary.h"
#include "core/collections/Map.h"
#include "core/time/DateJsonConverter.h"
#include "core/tools/NoticeRecord.h"

using namespace Quillory;

TEST(Map, KeepsBothDirectionsAndRejectsRepeats) {
    Map<int, std::string> map;
    map.Add(1, "a");
    map.Add(2, "b");
    EXPECT_EQ(map.Forward().at(2), "b");
    EXPECT_EQ(map.Reverse().at("a"), 1);
    EXPECT_EQ(map.Count(), 2);
    std::vector<std::pair<int, std::string>> seen(map.begin(), map.end());
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "b"}}));
    // The key 3 is new but the value "a" is taken, and values must be unique as well, since they
    // are the keys of the reverse direction.
    EXPECT_THROW(map.Add(3, "a"), std::invalid_argument);
    EXPECT_THROW(map.Add(1, "c"), std::invalid_argument);
    // A rejected Add must leave both directions as they were. If the forward entry were stored
    // before the value was checked, this size would be 3.
    EXPECT_EQ(map.Forward().size(), 2u);
    EXPECT_EQ(map.Reverse().size(), 2u);
}

TEST(IntKeyDictionary, StandardDictionaryMembers) {
    IntKeyDictionary<std::string> d;
    d.Add(5, "y");
    // Set accepts a key that is not there yet, whereas Add throws on one that is.
    d.Set(7, "z");
    EXPECT_TRUE(d.Contains({5, "x"}));  // the value is not compared
    EXPECT_THROW(d.Add(5, "w"), std::invalid_argument);
    EXPECT_THROW((void)d[9], std::out_of_range);
    // The preset text shows that a failed lookup overwrites the output with the default value
    // instead of leaving it alone.
    std::string v = "keep";
    EXPECT_FALSE(d.TryGetValue(9, v));
    EXPECT_EQ(v, "");
    std::vector<std::pair<int32_t, std::string>> arr(3);
    // Two entries copied from index 1 fill slots 1 and 2 of three. Starting at index 2 leaves room
    // for one only, so that call throws.
    d.CopyTo(arr, 1);
    EXPECT_EQ(arr[1].first, 5);
    EXPECT_EQ(arr[2].second, "z");
    EXPECT_THROW(d.CopyTo(arr, 2), std::out_of_range);
    // Removing a pair goes by the key as well: the stored value is "y", yet {5, "x"} removes the
    // entry, and the next Remove(5) finds nothing.
    EXPECT_TRUE(d.Remove({5, "x"}));
    EXPECT_FALSE(d.Remove(5));
    EXPECT_EQ(d.Keys(), std::vector<int32_t>{7});
    EXPECT_FALSE(d.IsReadOnly());

    auto empty = IntKeyDictionary<std::string>::FromDictionary(nullptr);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_TRUE(empty.ToDictionary().empty());
    EXPECT_EQ(empty.begin(), empty.end());

    IntValueDictionary<std::string>::Dictionary source{{"b", 2}, {"a", 1}};
    auto iv = IntValueDictionary<std::string>::FromDictionary(&source);
    // Keys come out in the source's order, "b" before "a", not sorted, and Values follows the same
    // order, so equal indexes belong together.
    EXPECT_EQ(iv.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(iv.Values(), (std::vector<int32_t>{2, 1}));
}

TEST(IntDictionary, KeysAreSnapshotsAndReplaceClearsFirst) {
    IntDictionary d;
    d.Add(1, 10);
    auto keys = d.Keys();
    d.Add(2, 20);
    EXPECT_EQ(keys, std::vector<int32_t>{1});
    int32_t v = 5;
    EXPECT_FALSE(d.TryGetValue(3, v));
    EXPECT_EQ(v, 0);
    // The new content replaces the old instead of merging with it: keys 1 and 2 are gone and the
    // count is 1.
    d.ReplaceFrom({{9, 90}});
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d[9], 90);
}

TEST(SmallTypes, EnumComparerNoticeAndDateConverter) {
    enum class State : int32_t { A = 0, B = 1 };
    EXPECT_TRUE(EnumComparer<State>::Equals(State::B, State::B));
    EXPECT_FALSE(EnumComparer<State>::Equals(State::A, State::B));
    EXPECT_EQ(EnumComparer<State>::GetHashCode(State::B), EnumComparer<State>::GetHashCode(State::B));
    // The comparer serves as both the hash and the equality parameter, so it has to be callable in
    // both forms and equal values must hash alike.
    std::unordered_map<State, int, EnumComparer<State>, EnumComparer<State>> byState{{State::A, 1}};
    EXPECT_EQ(byState.at(State::A), 1);

    Core::NoticeRecord n;
    EXPECT_FALSE(n.first.has_value());
    EXPECT_EQ(n.number, 3.0f);
    EXPECT_FALSE(n.flag);

    EXPECT_EQ(Core::DateJsonConverter::Write(Engine::DateTime(2024, 3, 5)), "05.03.2024");
    // The text is day, month, year, so 05.03.2024 reads as 5 March. Other layouts and values that
    // are not strings give an empty result, not an exception.
    EXPECT_EQ(Core::DateJsonConverter::Read("05.03.2024")->Ticks(), Engine::DateTime(2024, 3, 5).Ticks());
    EXPECT_FALSE(Core::DateJsonConverter::Read("2024-03-05"));
    EXPECT_FALSE(Core::DateJsonConverter::Read(5));
}
