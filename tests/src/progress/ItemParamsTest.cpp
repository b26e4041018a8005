/*
 * Checks ItemParams, the id, count and owner that describe an amount of an item, in its text, save
 * and JSON forms. Text goes in through ItemParamsJsonConverter::Parse and comes out through
 * ToSaveString, which JSON writes as a string. The last test covers ItemIdentification, the id and
 * owner pair used as a map key.
 */
#include <gtest/gtest.h>

#include "progress/catalog/ItemCatalog.h"
#include "progress/catalog/ItemIdentification.h"
#include "progress/catalog/ItemParamsJsonConverter.h"
#include "support/TestWorld.h"

using namespace Quillory;

TEST(ItemParams, ParsesTextForms) {
    Testing::TestWorld tw;
    // Each row is a text and the fields it must give. Empty pieces are skipped, so "5::7" reads 7
    // as the count, and with no piece left the id is -1. A piece that is not a whole number stops
    // the reading: "5:x:7" keeps count 1 and owner 0, and "2.5:3" gives id 0 and count 1.
    // Separators, blanks and brackets for a minus are accepted, and a fourth piece is ignored.
    struct Case {
        const char* text;
        int32_t id, count, owner;
    } cases[] = {
        {"1001", 1001, 1, 0},   {"2004:3:9002", 2004, 3, 9002}, {"5::7", 5, 7, 0},     {"5:x:7", 5, 1, 0},
        {"abc", 0, 1, 0},       {"", -1, 1, 0},                 {":::", -1, 1, 0},     {"1,001:2.0", 1001, 2, 0},
        {" 7 :(3)", 7, -3, 0},  {"1:2:3:4", 1, 2, 3},           {"1:2:x", 1, 2, 0},    {"2.5:3", 0, 1, 0},
    };
    for (const auto& c : cases) {
        auto p = ItemParamsJsonConverter::Parse(std::string(c.text));
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(p->Id(), c.id) << c.text;
        EXPECT_EQ(p->Count(), c.count) << c.text;
        EXPECT_EQ(p->Owner(), c.owner) << c.text;
    }
    EXPECT_EQ(ItemParamsJsonConverter::Parse(std::optional<std::string>())->Id(), -1);
}

TEST(ItemParams, SaveTextDiagnosticsAndEquality) {
    Testing::TestWorld tw;
    auto coins = ItemParams::Create(1001, 50);
    EXPECT_EQ(coins->ToSaveString(), "1001:50");
    EXPECT_EQ(coins->ToString(), "1001[Currency_Coins]: c=50");
    auto cards = ItemParams::Create(2004, 15);
    cards->SetOwner(9002);
    EXPECT_EQ(cards->ToSaveString(), "2004:15:9002");
    // An owner below zero is left out of the save text, just like owner 0.
    cards->SetOwner(-4);
    EXPECT_EQ(cards->ToSaveString(), "2004:15");

    auto other = ItemParams::Create(2004, 15);
    other->SetOwner(41002);
    // Equality looks at id and count but not at the owner, which is -4 here and 41002 there.
    EXPECT_TRUE(cards->Equals(*other));
    EXPECT_FALSE(cards->Equals(*ItemParams::Create(2004, 14)));
    // WithCount changes the object itself and returns it, so it makes no copy.
    EXPECT_EQ(&other->WithCount(3), other.get());
    EXPECT_EQ(other->Count(), 3);

    auto clone = other->Clone();
    EXPECT_NE(clone, other);
    EXPECT_EQ(clone->Owner(), 41002);
    EXPECT_EQ(clone->Count(), 3);
    EXPECT_EQ(clone->Name(), "CatCard");
}

TEST(ItemParams, UndefinedNamesKeepTheirDefinitionButNotTheirClone) {
    Testing::TestWorld tw;
    auto p = ItemParams::Create(ItemType::Cat, "Nobody");
    EXPECT_EQ(p->Id(), -1);
    EXPECT_EQ(p->ItemType(), ItemType::Cat);
    EXPECT_EQ(p->Name(), "Nobody");
    EXPECT_FALSE(p->IsValid());
    // A clone keeps id -1 but not the definition, so the type and name given at creation are lost.
    auto clone = p->Clone();
    EXPECT_FALSE(clone->Definition().has_value());
    EXPECT_EQ(clone->ItemType(), ItemType::None);
    EXPECT_EQ(clone->Name(), "");

    EXPECT_TRUE(ItemParams::Create(ItemType::Cat, "Archer")->IsValid());
    EXPECT_EQ(ItemParams::Create(ItemType::Cat, "Archer")->Id(), 9002);
    EXPECT_FALSE(ItemParams::Create(77)->IsValid());
}

TEST(ItemParams, JsonForms) {
    Testing::TestWorld tw;
    using Engine::Json;
    EXPECT_EQ(Json::parse("1001").get<ItemParamsPtr>()->Id(), 1001);
    EXPECT_EQ(Json::parse("1001").get<ItemParamsPtr>()->Count(), 1);
    EXPECT_EQ(Json::parse("\"2004:3:9002\"").get<ItemParamsPtr>()->Owner(), 9002);
    // Whole numbers and strings are the accepted forms; 1001.0 is a float and gives null like the
    // rest.
    for (const char* none : {"1001.0", "null", "true", "{}", "[]"}) {
        EXPECT_EQ(Json::parse(none).get<ItemParamsPtr>(), nullptr) << none;
    }
    // Ids outside 32 bits must throw. Cut down to 32 bits, 4294967296 would become 0, the id of
    // the player.
    EXPECT_THROW(Json::parse("4294967296").get<ItemParamsPtr>(), std::out_of_range);
    EXPECT_THROW(Json::parse("-2147483649").get<ItemParamsPtr>(), std::out_of_range);

    Json j = ItemParams::Create(1001, 50);
    EXPECT_EQ(j.dump(), "\"1001:50\"");
    Json none = ItemParamsPtr();
    EXPECT_TRUE(none.is_null());
    EXPECT_TRUE(ItemParamsJsonConverter::CanConvert<ItemParamsPtr>());
    EXPECT_FALSE(ItemParamsJsonConverter::CanConvert<int>());
}

TEST(ItemIdentification, EqualityAndHash) {
    ItemIdentification a(2004, 9002), b(2004, 9002), c(2004, 41002);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == c);
    // 2004 * 397 is 795588, and combined with 9002 by exclusive or it gives 786670.
    EXPECT_EQ(a.GetHashCode(), 9002 ^ (2004 * 397));
    ItemIdentification big(2147483647, 0);
    // The product overflows 32 bits and must wrap to 2147483251. The test multiplies unsigned
    // values because signed overflow is undefined.
    EXPECT_EQ(big.GetHashCode(), static_cast<int32_t>(2147483647u * 397u));
    EXPECT_EQ(std::hash<ItemIdentification>()(a), std::hash<ItemIdentification>()(b));
}
