/*
 * Checks the codec between realtime values and the service's msgpack and base64 forms. Values go
 * out as JSON, through msgpack bytes and back, and must return with the same type and content.
 * Malformed shapes must throw RealtimeValueError, and a separate depth check judges raw bytes
 * before they would be parsed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/realtime/ServiceCodec.h"

using namespace Realtime;
using nlohmann::json;

namespace {

// What the service sends is read by its tags: a value keeps its type through msgpack, and a message of
// the wrong shape is an error of its own, never a crash.
TEST(ServiceCodec, ValuesKeepTheirTypeThroughMsgpack) {
    const RealtimeList values{nullptr,         false,          uint8_t(7),     int16_t(-7),
                              int32_t(70000),  int64_t(1) << 60, 2.5f,         -0.125,
                              std::string("x"), glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), ByteArray{1, 2},
                              RealtimeList{int16_t(1)}, RealtimeTable{{"k", uint8_t(1)}, {"a", nullptr}}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.Describe());
        const auto bytes = json::to_msgpack(ServiceCodec::Value(v));
        const RealtimeValue back = ServiceCodec::Value(json::from_msgpack(bytes));
        // The type is compared on its own because msgpack stores integers by size and would not
        // tell a small Int64 from a Byte without the tag.
        EXPECT_EQ(back.Type(), v.Type());
        EXPECT_EQ(back, v);
    }
    EventContent content{{0, int32_t(5)}, {200, std::string("z")}};
    const EventContent c = ServiceCodec::Content(json::from_msgpack(json::to_msgpack(ServiceCodec::Content(content))));
    ASSERT_NE(c.Find(200), nullptr);
    EXPECT_EQ(c.Find(200)->AsString(), "z");
    const RealtimeTable t{{"b", true}};
    EXPECT_EQ(ServiceCodec::Table(json::from_msgpack(ServiceCodec::FromBase64(ServiceCodec::TableBase64(t)))), t);
}

TEST(ServiceCodec, ShapesThatDoNotFitAreErrors) {
    // Rows cover a missing tag or payload, an unknown tag, payloads of the wrong kind or length,
    // and numbers out of range: 256 is one past a byte, 40000 exceeds int16's 32767, and 2^40
    // exceeds int32.
    const std::vector<json> bad = {
        json(5),
        json::array(),
        json::array({99, 1}),
        json::array({0, 1}),
        json::array({1}),
        json::array({1, 3}),
        json::array({2, 256}),
        json::array({3, 40000}),
        json::array({4, int64_t(1) << 40}),
        json::array({5, "x"}),
        json::array({8, 5}),
        json::array({9, json::array({1, 2})}),
        json::array({10, json::array({1, 2, 3, "w"})}),
        json::array({11, "not binary"}),
        json::array({12, 3}),
        json::array({13, json::array({json::array({1, json::array({0})})})}),
    };
    for (const auto& j : bad) {
        SCOPED_TRACE(j.dump());
        EXPECT_THROW(ServiceCodec::Value(j), RealtimeValueError);
    }
    // A key of 300 must be refused, not wrapped to 44 as a cast to one byte would do.
    EXPECT_THROW(ServiceCodec::Content(json::array({json::array({300, json::array({0})})})), RealtimeValueError);
    EXPECT_THROW(ServiceCodec::Player(json{{"a", 1}, {"n", "x"}}), RealtimeValueError);
    EXPECT_THROW(ServiceCodec::FromBase64("ab$c"), RealtimeValueError);
}

TEST(ServiceCodec, NestingIsMeasuredWithoutRecursion) {
    // In msgpack 0x91 opens an array of one element and 0xc0 is nil, so this is 200000 arrays
    // nested around a nil, enough to exhaust the stack of a recursive walk.
    const std::string deep = std::string(200000, '\x91') + std::string(1, '\xc0');
    EXPECT_FALSE(ServiceCodec::WithinDepth(deep, 100));
    const std::string shallow = std::string(50, '\x91') + std::string(1, '\xc0');
    EXPECT_TRUE(ServiceCodec::WithinDepth(shallow, 100));
    const auto message = json::to_msgpack(json{{"k", json::array({json::array({0, json::array({4, 5})})})}, {"s", 1}});
    EXPECT_TRUE(ServiceCodec::WithinDepth(std::string(message.begin(), message.end()), 100));
    // The final byte is the value of "s", so without it the map is one value short even though the
    // depth is fine.
    EXPECT_FALSE(ServiceCodec::WithinDepth(std::string(message.begin(), message.end() - 1), 100));  // cut short
    EXPECT_FALSE(ServiceCodec::WithinDepth(std::string(message.begin(), message.end()) + "x", 100));  // trailing
    EXPECT_FALSE(ServiceCodec::WithinDepth("\xc1", 100));
    // 0xdd announces a 32-bit element count, here 4294967295 with no bytes behind it; it must fail
    // on the missing bytes.
    EXPECT_FALSE(ServiceCodec::WithinDepth("\xdd\xff\xff\xff\xff", 100));  // a count beyond the bytes
}

}  // namespace
