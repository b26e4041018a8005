#include <gtest/gtest.h>

#include <random>

#include "net/SignInCodec.h"
#include "support/TestWorld.h"

using Quillory::SignInCodec;
using Quillory::SignInCodecError;

namespace {

TEST(SignInCodecTest, DecodesTheSinglePairExampleWithoutTheShiftUnit) {
    const std::vector<uint8_t> body = {0x02, 0x00, 0x04, 0x00, 0x62, 0x00, 0x63, 0x00, 0x01, 0x00};
    EXPECT_EQ(SignInCodec::Decode(body), (Engine::Json{{"a", "b"}}));
    EXPECT_EQ(SignInCodec::EncodeOrdered({{"a", "b"}}, 1), body);
    EXPECT_TRUE(SignInCodec::Decode({}).empty());
    // A later equal key replaces the earlier one.
    EXPECT_EQ(SignInCodec::Decode(SignInCodec::EncodeOrdered({{"k", "1"}, {"k", "2"}}, 7)), (Engine::Json{{"k", "2"}}));
}

TEST(SignInCodecTest, LongFieldsUseTwoLengthBytesAndOversizedFieldsAreRefused) {
    Testing::TestWorld tw;
    const std::string value(200, 'v');  // over 127 units: a one-byte length would corrupt the body
    const auto body = SignInCodec::EncodeOrdered({{"key", value}, {"z", ""}}, 3);
    EXPECT_EQ(body[0], 6);
    EXPECT_EQ(body[2], 144);  // 400 bytes, little-endian
    EXPECT_EQ(body[3], 1);
    EXPECT_EQ(SignInCodec::Decode(body), (Engine::Json{{"key", value}, {"z", ""}}));
    EXPECT_THROW(SignInCodec::Encode({{"a", std::string(SignInCodec::MaxUnits + 1, 'x')}}), SignInCodecError);
    EXPECT_THROW(SignInCodec::EncodeOrdered({{"a", std::string(SignInCodec::MaxUnits, 'x')}}, 0), SignInCodecError);  // last value
    EXPECT_NO_THROW(SignInCodec::EncodeOrdered({{"a", std::string(SignInCodec::MaxUnits, 'x')}, {"b", ""}}, 0));
}

TEST(SignInCodecTest, EncodeThenDecodeIsTheIdentityForRandomFieldSets) {
    Testing::TestWorld tw;
    std::mt19937 rng(12345);
    const std::vector<std::string> alphabet = {"a", "Z", "0", " ", "\xC3\xBC", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\""};
    for (int round = 0; round < 300; ++round) {
        Engine::Json expected = Engine::Json::object();
        SignInCodec::Fields fields;
        const int count = 1 + static_cast<int>(rng() % 8);
        for (int i = 0; i < count; ++i) {
            std::string key = "k" + std::to_string(i);
            std::string value;
            const int len = static_cast<int>(rng() % 300);
            for (int j = 0; j < len; ++j) value += alphabet[rng() % alphabet.size()];
            fields.emplace_back(key, value);
            expected[key] = value;
        }
        const auto decoded = SignInCodec::Decode(SignInCodec::Encode(fields));
        ASSERT_EQ(decoded.size(), expected.size());
        for (auto it = expected.begin(); it != expected.end(); ++it) ASSERT_EQ(decoded.at(it.key()), it.value());
    }
}

TEST(SignInCodecTest, RandomAndTruncatedBytesDecodeOrFailCleanly) {
    Testing::TestWorld tw;
    std::mt19937 rng(99);
    const auto good = SignInCodec::EncodeOrdered({{"uniq_id", "p1"}, {"token", "abc"}}, 9);
    for (size_t cut = 1; cut < good.size(); ++cut) {
        std::vector<uint8_t> part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        try {
            SignInCodec::Decode(part);
        } catch (const SignInCodecError&) {
        }
    }
    for (int round = 0; round < 20000; ++round) {
        std::vector<uint8_t> bytes(rng() % 40);
        for (auto& b : bytes) b = static_cast<uint8_t>(rng() % 4 == 0 ? rng() % 8 : rng());
        try {
            const auto j = SignInCodec::Decode(bytes);
            ASSERT_TRUE(j.is_object());
        } catch (const SignInCodecError&) {
        }
    }
}

}  // namespace
