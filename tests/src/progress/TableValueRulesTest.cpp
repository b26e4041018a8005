/*
 * The tests cover the cell parsers for decimals, date-times and tag sets, and the provider that
 * stores a map of date-times as JSON text. Parsers return a value together with a success flag, so
 * a failed cell still carries a defined value. The provider instead refuses its whole input when
 * one part is bad.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/DateTime.h"
#include "progress/data/DateTimeMapSerializationProvider.h"
#include "progress/data/Decimal.h"
#include "progress/data/TableParser.h"
#include "support/TestWorld.h"

using namespace DataSystem;
using namespace DataSystem::Parsing;

TEST(TableValueRules, DecimalDateTimeAndTagSetCells) {
    Testing::TestWorld tw;
    const auto decimal = TableParser::GetParser<Decimal>();
    const struct {
        std::optional<std::string> text;
        double value;
        bool success;
    } decimals[] = {{"2.5", 2.5, true},   {" (1,000.25) ", -1000.25, true}, {"1e3", 1000.0, true},
                    {"abc", -1.0, false}, {std::nullopt, -1.0, false},      {"", -1.0, false}};
    for (const auto& c : decimals) {
        const auto r = decimal(c.text);
        EXPECT_EQ(r.success, c.success) << c.text.value_or("<none>");
        EXPECT_DOUBLE_EQ(r.value.value, c.value) << c.text.value_or("<none>");
    }

    const auto time = TableParser::GetParser<Engine::DateTime>();
    const auto parsed = time("2024-03-05 10:30:00");
    EXPECT_TRUE(parsed.success);
    EXPECT_EQ(parsed.value, Engine::DateTime(2024, 3, 5, 10, 30, 0));
    const auto failed = time("5th of March");
    EXPECT_FALSE(failed.success);
    // The failure value is a default DateTime, which again only the flag distinguishes from a
    // parsed one.
    EXPECT_EQ(failed.value, Engine::DateTime());
    EXPECT_FALSE(time(std::nullopt).success);

    const auto tags = TableParser::GetParser<std::shared_ptr<ZAZozidur::TagSet>>();
    const auto set = tags("cat.new,shop");
    EXPECT_TRUE(set.success);
    ASSERT_TRUE(set.value);
    EXPECT_TRUE(set.value->ContainsExact("cat.new"));
    EXPECT_TRUE(set.value->ContainsExact("shop"));
    EXPECT_TRUE(tags("").success);
    // Empty text is a success with a null set, so the pointer needs its own check.
    EXPECT_FALSE(tags("").value);
}

TEST(TableValueRules, DateTimeMapsTravelAsInvariantTexts) {
    Testing::TestWorld tw;
    DateTimeMapSerializationProvider provider;
    DateTimeMapSerializationProvider::Value map;
    map.insert_or_assign("b", Engine::DateTime(2024, 3, 5, 10, 30, 15));
    map.insert_or_assign("a", Engine::DateTime(1999, 12, 31));
    const std::string text = provider.Serialize(map);
    // The texts put the month first: 5 March becomes 03/05. Comparing parsed JSON keeps key order
    // and spacing out of the check.
    EXPECT_EQ(Engine::Json::parse(text),
              (Engine::Json{{"b", "03/05/2024 10:30:15"}, {"a", "12/31/1999 00:00:00"}}));
    const auto back = provider.Deserialize(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);

    EXPECT_FALSE(provider.Deserialize(std::nullopt));
    EXPECT_FALSE(provider.Deserialize("[1,2]"));
    // A single unreadable date rejects the whole map, and the log names its key.
    EXPECT_FALSE(provider.Deserialize(R"({"a": "not a date"})"));
    EXPECT_TRUE(tw.HasLineContaining("\"a\" holds no date-time"));
}
