/*
 * Pins down how JSON numbers convert to C++ types: a number that the target cannot hold is
 * refused, never wrapped, cut off or turned into infinity. ReadAs turns the exception into an
 * empty optional so that expectations fit in a table. The later tests take the same rule through
 * defaults, containers, vectors and get_to, and then cover IntegerOf, which reports failure by an
 * empty optional itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Json.h"

using Engine::Json;

namespace {

// Reads the JSON text as T; nullopt when the read throws.
template <class T>
std::optional<T> ReadAs(const char* text) {
    // Malformed text and a refused conversion both end up as nullopt, so the cases must be valid
    // JSON to test the conversion.
    try {
        return Json::parse(text).get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST(JsonNumberTest, IntegerTargetsTakeOnlyWholeNumbersWithinRange) {
    // An empty optional means that this target must refuse the number.
    struct Case {
        const char* text;
        std::optional<int32_t> asInt32;
        std::optional<uint8_t> asByte;
        std::optional<int64_t> asInt64;
    };
    // The value decides, not the spelling: 2.0 is whole and is accepted, 2.5 is not. 256 is one
    // past the largest uint8_t, and 3e9 is too large for int32_t but fits int64_t.
    const Case cases[] = {
        {"7", 7, 7, 7},
        {"2.0", 2, 2, 2},
        {"-0.0", 0, 0, 0},
        {"2.5", {}, {}, {}},
        {"-1", -1, {}, -1},
        {"256", 256, {}, 256},
        {"1e21", {}, {}, {}},
        {"3e9", {}, {}, 3000000000},
        {"3000000000", {}, {}, 3000000000},
        {"-2147483648", INT32_MIN, {}, INT32_MIN},
        {"2147483648", {}, {}, 2147483648},
        {"9223372036854775807", {}, {}, INT64_MAX},
        {"18446744073709551615", {}, {}, {}},
        {"9.3e18", {}, {}, {}},  // just past INT64_MAX as a double
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadAs<int32_t>(c.text), c.asInt32);
        EXPECT_EQ(ReadAs<uint8_t>(c.text), c.asByte);
        EXPECT_EQ(ReadAs<int64_t>(c.text), c.asInt64);
    }
    // The same number that int64_t refuses above is the largest uint64_t.
    EXPECT_EQ(ReadAs<uint64_t>("18446744073709551615"), UINT64_MAX);
    // A string of digits is not converted to a number.
    EXPECT_EQ(ReadAs<int32_t>("\"5\""), std::nullopt);
}

TEST(JsonNumberTest, FloatingTargetsTakeOnlyFiniteNumbersWithinRange) {
    EXPECT_EQ(ReadAs<float>("1e21"), 1e21f);
    EXPECT_EQ(ReadAs<float>("3000000000"), 3e9f);
    EXPECT_EQ(ReadAs<float>("-3.4e38"), -3.4e38f);
    // The largest float is about 3.4e38, so 1e39 would become infinity if it were simply cast.
    EXPECT_EQ(ReadAs<float>("1e39"), std::nullopt);
    EXPECT_EQ(ReadAs<float>("-1e39"), std::nullopt);
    EXPECT_EQ(ReadAs<double>("1e300"), 1e300);
    // A double cannot hold this integer exactly; rounding to the nearest value is accepted for
    // floating targets.
    EXPECT_EQ(ReadAs<double>("18446744073709551615"), 18446744073709551615.0);
    // A value made in memory can be infinite or NaN; no floating target takes it.
    EXPECT_THROW(Json(std::numeric_limits<double>::infinity()).get<double>(), std::out_of_range);
    EXPECT_THROW(Json(std::numeric_limits<double>::quiet_NaN()).get<float>(), std::out_of_range);
}

TEST(JsonNumberTest, EveryReadPathIsChecked) {
    const Json doc = Json::parse(R"({"big":3e9,"list":[1,2,1e21],"map":{"a":1,"b":4294967296},"v":[1,2,1e39]})");
    // The type of the default selects the target: 0 asks for an int, which cannot hold 3e9, while
    // int64_t{0} on the next line can.
    EXPECT_THROW(doc.value("big", 0), std::out_of_range);
    EXPECT_EQ(doc.value("big", int64_t{0}), 3000000000);
    EXPECT_EQ(doc.value("absent", 4), 4);
    // One element out of range, here 1e21, makes the whole container read fail.
    EXPECT_THROW(doc.at("list").get<std::vector<int32_t>>(), std::out_of_range);
    // 4294967296 is 2 to the power 32, one past the largest uint32_t.
    EXPECT_THROW((doc.at("map").get<std::map<std::string, uint32_t>>()), std::out_of_range);
    EXPECT_THROW(doc.at("v").get<glm::vec3>(), std::out_of_range);
    // Starts at 9 to show that a failed get_to leaves its target untouched.
    int32_t out = 9;
    EXPECT_THROW(doc.at("big").get_to(out), std::out_of_range);
    EXPECT_EQ(out, 9);
    // Writing is unchanged.
    EXPECT_EQ(Json(int16_t{-3}).dump(), "-3");
    EXPECT_EQ(Json(uint8_t{200}).dump(), "200");
    EXPECT_EQ(Json(1.5f).dump(), "1.5");
}

TEST(JsonNumberTest, IntegerOfReadsSignedAndUnsignedNumbers) {
    // Too large for the signed type, though the unsigned one takes it on the next line.
    EXPECT_EQ(Engine::IntegerOf<int64_t>(Json::parse("18446744073709551615")), std::nullopt);
    EXPECT_EQ(Engine::IntegerOf<uint64_t>(Json::parse("18446744073709551615")), UINT64_MAX);
    EXPECT_EQ(Engine::IntegerOf<int32_t>(Json::parse("-5")), -5);
    EXPECT_EQ(Engine::IntegerOf<uint32_t>(Json::parse("-5")), std::nullopt);
    // Stricter than get: a number written as a float is refused even if it is whole.
    EXPECT_EQ(Engine::IntegerOf<int32_t>(Json::parse("5.0")), std::nullopt);
    EXPECT_EQ(Engine::IntegerOf<int32_t>(Json::parse("\"5\"")), std::nullopt);
}

}  // namespace
