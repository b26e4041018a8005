/*
 * These tests turn rows of text cells into typed objects and values. FillObject matches header
 * names to the members a type lists and stores a failure value where a cell does not parse, while
 * TryGetValue reports the same failure as nullopt. ParseRows applies the filling to a whole table.
 * The list, enum and transpose helpers are checked separately, mainly for how they treat empty or
 * uneven input.
 */
#include <gtest/gtest.h>

#include "progress/catalog/ItemParamsJsonConverter.h"
#include "progress/catalog/ItemRarity.h"
#include "progress/data/TableParser.h"
#include "support/TestWorld.h"

using namespace DataSystem::Parsing;
using Quillory::ItemParamsPtr;
using Quillory::ItemRarity;

namespace {
// The row type has one member for each kind of cell rule, plus two special cases: hidden is
// missing from the member table, and noRule is listed although its type has no parser.
struct Row1 {
    int32_t count = 0;
    float weight = 0;
    double ratio = 0;
    bool enabled = false;
    std::string title;
    ItemRarity rarity = ItemRarity::None;
    ItemParamsPtr reward;
    std::vector<ItemParamsPtr> rewards;
    int32_t hidden = 42;  // not listed: no table may set it
    std::vector<int32_t> noRule;

    // The table ties column names to member pointers and is built once, on the first call. A
    // member left out of it cannot be set by name.
    static const DataSystem::MemberTable<Row1>& Members() {
        static const auto t = DataSystem::MemberTable<Row1>()
                                  .Add("count", &Row1::count)
                                  .Add("weight", &Row1::weight)
                                  .Add("ratio", &Row1::ratio)
                                  .Add("enabled", &Row1::enabled)
                                  .Add("title", &Row1::title)
                                  .Add("rarity", &Row1::rarity)
                                  .Add("reward", &Row1::reward)
                                  .Add("rewards", &Row1::rewards)
                                  .Add("noRule", &Row1::noRule);
        return t;
    }
};
}  // namespace

TEST(TableParser, FillsListedMembersWithFailureValues) {
    Testing::TestWorld tw;
    // Cells are matched to columns by position. The unnamed column still takes up a place, so its
    // cell "ignored" must be present to keep the later cells aligned.
    const Row header{"count", "weight", "ratio", "enabled", "title", "", "rarity", "reward", "rewards", "hidden", "noRule"};
    Row1 ok;
    TableParser::FillObject(ok, header,
                            {"1,000", "(2.5)", "1e-3", " TRUE ", "Hi", "ignored", "Epic", "2004:3:9002", "1001:5, 2001:1,,", "7", "1"});
    // Group separators are accepted, and parentheses mean a negative number, so "(2.5)" becomes
    // -2.5. Spaces around a cell are dropped, as in " TRUE ".
    EXPECT_EQ(ok.count, 1000);
    EXPECT_EQ(ok.weight, -2.5f);
    EXPECT_EQ(ok.ratio, 0.001);
    EXPECT_TRUE(ok.enabled);
    EXPECT_EQ(ok.title, "Hi");
    EXPECT_EQ(ok.rarity, ItemRarity::Epic);
    EXPECT_EQ(ok.reward->Owner(), 9002);
    // The two trailing commas add no items, so only 1001 and 2001 remain.
    ASSERT_EQ(ok.rewards.size(), 2u);
    EXPECT_EQ(ok.rewards[1]->Id(), 2001);
    EXPECT_EQ(ok.hidden, 42);
    EXPECT_TRUE(tw.HasLineContaining("column \"hidden\" is not a member of"));

    Row1 bad;
    bad.enabled = false;
    TableParser::FillObject(bad, header, {"letters", "x", "", "yes", "", "", "1", "", "", "", ""});
    EXPECT_EQ(bad.count, -1);
    EXPECT_EQ(bad.weight, std::numeric_limits<float>::lowest());
    // The failure value of a double is the lowest float widened to double, not the lowest double.
    EXPECT_EQ(bad.ratio, static_cast<double>(std::numeric_limits<float>::lowest()));
    EXPECT_TRUE(bad.enabled);  // a bool cell that does not parse stores true
    EXPECT_EQ(bad.rarity, ItemRarity::Common);  // numbers are enumeration values
    // An empty item cell yields an object with id -1 rather than a null pointer, while an empty
    // list cell yields an empty list.
    EXPECT_EQ(bad.reward->Id(), -1);
    EXPECT_TRUE(bad.rewards.empty());

    Row1 wrong;
    // An enum name that is not known throws, unlike the number and bool cells above, which fall
    // back to a failure value.
    EXPECT_THROW(TableParser::FillObject(wrong, {"rarity"}, {"shiny"}), TableParseError);
    EXPECT_THROW(TableParser::FillObject(wrong, {"count", "title"}, {"5"}), TableParseError);
    EXPECT_EQ(wrong.count, 5);  // cells before the missing one were filled
}

TEST(TableParser, RowsCellsAndColumns) {
    Testing::TestWorld tw;
    const std::vector<Row> table{{"comment"}, {"count", "title", "extra"}, {"1", "a"}, {"2", "b", "x"}};
    // The second argument is the index of the header row. Row 0 is skipped and the data starts at
    // row 2. The first data row has no third cell, which is no error here because "extra" matches
    // no member.
    auto rows = TableParser::ParseRows<Row1>(table, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].count, 2);
    EXPECT_EQ(rows[1].title, "b");
    EXPECT_EQ(tw.Lines(Engine::LogType::Warning).size(), 1u);  // once per table, not per row
    // A header index past the end of the table gives no rows instead of an exception.
    EXPECT_TRUE(TableParser::ParseRows<Row1>(table, 9).empty());

    const Row header{"count", "title", "flag", "count"};
    const Row values{"7", "", "nope", "8"};
    EXPECT_EQ(TableParser::TryGetValue<int32_t>("count", header, values), 7);  // the first matching column
    EXPECT_EQ(TableParser::TryGetValue<int32_t>("title", header, values), std::nullopt);
    // FillObject would store true for an unparseable bool, but here the caller can see that there
    // was no usable value.
    EXPECT_EQ(TableParser::TryGetValue<bool>("flag", header, values), std::nullopt);
    EXPECT_EQ(TableParser::TryGetValue<ItemRarity>("flag", header, values), std::nullopt);
    EXPECT_EQ(TableParser::TryGetValue<std::vector<int32_t>>("count", header, values), std::nullopt);
    EXPECT_EQ(TableParser::TryGetText("flag", header, values), "nope");
    EXPECT_FALSE(TableParser::TryGetText("missing", header, values));
    EXPECT_TRUE(TableParser::HasValue("count", header, values));
    EXPECT_FALSE(TableParser::HasValue("title", header, values));
    EXPECT_FALSE(TableParser::GetParser<std::vector<int32_t>>());
    // The item parser reports success even without text, so success alone does not mean that an
    // item was given.
    EXPECT_TRUE(TableParser::GetParser<ItemParamsPtr>()(std::nullopt).success);

    Row1 r;
    EXPECT_TRUE(TableParser::SetMember(r, "count", int32_t{9}));
    EXPECT_EQ(r.count, 9);
    // SetMember does not convert: the value must already have the member's type, so the text "9"
    // is refused for an int32_t.
    EXPECT_FALSE(TableParser::SetMember(r, "count", std::string("9")));
    EXPECT_FALSE(TableParser::SetMember(r, "hidden", int32_t{1}));

    // Short rows are skipped and leave no gap. Column 1 is b, f although f comes from the third
    // row, so a position in a column does not identify the source row.
    auto columns = TableParser::Transpose({{"a", "b", "c"}, {"d"}, {"e", "f"}});
    EXPECT_EQ(columns, (std::vector<Row>{{"a", "d", "e"}, {"b", "f"}, {"c"}}));
    // One empty row gives no columns, but a table without any rows is an error.
    EXPECT_TRUE(TableParser::Transpose({{}}).empty());
    EXPECT_THROW(TableParser::Transpose({}), TableParseError);
}

TEST(TableParser, ItemListsAndEnums) {
    Testing::TestWorld tw;
    auto list = TableParser::ParseList<ItemParamsPtr>(std::string("1001:50, 2004:3:9002,,"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1]->Owner(), 9002);
    // ParseList gives no list at all for empty or absent text, so the result must be tested before
    // it is dereferenced.
    EXPECT_FALSE(TableParser::ParseList<ItemParamsPtr>(std::string()));
    EXPECT_FALSE(TableParser::ParseList<ItemParamsPtr>(std::nullopt));
    auto text = TableParser::ParseListText<ItemParamsPtr>(std::string("1001 : 5,\n2001:1,"));
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[0]->Count(), 5);
    // ParseListText keeps the empty piece after the last comma as an item with id -1, where
    // ParseList drops it. Absent text gives an empty list.
    EXPECT_EQ(text[2]->Id(), -1);
    EXPECT_TRUE(TableParser::ParseListText<ItemParamsPtr>(std::nullopt).empty());
    auto interval = TableParser::GetParser<ZAZozidur::IntInterval>()(std::string("3-7"));
    EXPECT_EQ(interval.value, ZAZozidur::IntInterval(3, 7));
    EXPECT_EQ(TableParser::ParseEnumIgnoreCase<ItemRarity>("superRARE"), ItemRarity::SuperRare);
    // Here an unknown name gives nullopt and does not throw as FillObject does.
    EXPECT_EQ(TableParser::ParseEnumIgnoreCase<ItemRarity>("nope"), std::nullopt);
}
