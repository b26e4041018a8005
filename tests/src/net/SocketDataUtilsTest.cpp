#include <gtest/gtest.h>

#include "net/IdentitySwitch.h"
#include "net/ServerEvents.h"
#include "net/ServerNotifications.h"
#include "net/SocketDataUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/TestWorld.h"

using Engine::Json;
using Quillory::ServerEvents;
using Quillory::SocketDataUtils;

TEST(ServerEventsTest, TableAndPreAuthorizationNames) {
    EXPECT_EQ(ServerEvents::AllNames.size(), 94u);
    EXPECT_EQ(ServerEvents::AllNames.front(), "auth");
    EXPECT_EQ(ServerEvents::AllNames.back(), "_clear_progress");
    EXPECT_FALSE(ServerEvents::IsKnown("unknown"));
    EXPECT_TRUE(ServerEvents::IsKnown("party_invite"));
    EXPECT_EQ(ServerEvents::Resolve("no_such_event"), "unknown");
    EXPECT_TRUE(ServerEvents::IsPreAuthorization("auth"));
    EXPECT_TRUE(ServerEvents::IsPreAuthorization("check_auth"));
    EXPECT_FALSE(ServerEvents::IsPreAuthorization("update_progress"));
    EXPECT_FALSE(ServerEvents::IsPreAuthorization("Auth"));
}

TEST(SocketDataUtilsTest, TypedReadsConvertTheInvariantWay) {
    const Json d = Json::parse(R"({"req_id": 42, "big": 3000000000, "f": 2.5, "s": "17", "bad": "abc",
        "flag": "True", "n": null, "obj": {"a": 1}, "b": true})");
    int32_t i = -1;
    EXPECT_TRUE(SocketDataUtils::TryGetValue(&d, "req_id", i));
    EXPECT_EQ(i, 42);
    EXPECT_FALSE(SocketDataUtils::TryGetValue(&d, "big", i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(SocketDataUtils::TryGetValue(&d, "f", i));
    EXPECT_EQ(i, 2);  // half to even
    EXPECT_TRUE(SocketDataUtils::TryGetValue(&d, "s", i));
    EXPECT_EQ(i, 17);
    EXPECT_FALSE(SocketDataUtils::TryGetValue(&d, "bad", i));
    EXPECT_FALSE(SocketDataUtils::TryGetValue(&d, "missing", i));
    EXPECT_FALSE(SocketDataUtils::TryGetValue(&d, "n", i));
    EXPECT_FALSE(SocketDataUtils::TryGetValue(nullptr, "req_id", i));
    int64_t l = 0;
    EXPECT_TRUE(SocketDataUtils::TryGetValue(&d, "big", l));
    EXPECT_EQ(l, 3000000000LL);
    bool b = false;
    EXPECT_TRUE(SocketDataUtils::TryGetValue(&d, "flag", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(SocketDataUtils::TryGetValue(&d, "bad", b));
    std::optional<std::string> s;
    EXPECT_TRUE(SocketDataUtils::TryGetValue(&d, "n", s));
    EXPECT_FALSE(s.has_value());
    EXPECT_TRUE(SocketDataUtils::TryGetValue(&d, "b", s));
    EXPECT_EQ(s, "True");
    const Json* o = nullptr;
    EXPECT_TRUE(SocketDataUtils::TryGetValue(&d, "obj", o));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ((*o)["a"], 1);
    EXPECT_FALSE(SocketDataUtils::TryGetValue(&d, "s", o));
}

TEST(SocketDataUtilsTest, ParseIntAcceptsAnyNumberStyle) {
    const std::vector<std::pair<std::string, std::optional<int32_t>>> cases = {
        {"42", 42},        {" -7 ", -7},     {"1,000", 1000},    {"(12)", -12},
        {"5-", -5},        {"3.00", 3},      {"3.5", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt}, {"2147483648", std::nullopt}, {"-2147483648", INT32_MIN}};
    for (const auto& [text, want] : cases) {
        int32_t v = 99;
        EXPECT_EQ(SocketDataUtils::TryParseInt(text, v), want.has_value()) << text;
        EXPECT_EQ(v, want.value_or(0)) << text;
    }
}

TEST(SocketDataUtilsTest, HexFlagsShuffleAndShift) {
    const std::vector<uint8_t> bytes{0x0A, 0xFF};
    EXPECT_EQ(SocketDataUtils::ToHex(&bytes, 0, 2), "0aff");
    EXPECT_EQ(SocketDataUtils::ToHex(&bytes, 1, 1), "ff");
    auto message = [&](int32_t off, int32_t len) {
        try {
            SocketDataUtils::ToHex(&bytes, off, len);
        } catch (const std::out_of_range& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(message(1, 2), "length");
    EXPECT_EQ(message(0, -1), "length");
    EXPECT_EQ(message(2, 0), "offset");
    EXPECT_THROW(SocketDataUtils::ToHex(nullptr, 0, 0), std::invalid_argument);

    EXPECT_TRUE(SocketDataUtils::HasAllFlags(6, 2));
    EXPECT_FALSE(SocketDataUtils::HasAllFlags(6, 1));
    EXPECT_TRUE(SocketDataUtils::HasAllFlags(0, 0));

    // Draws always pick index 0: each step swaps position k-1 with the front.
    const auto shuffled = SocketDataUtils::Shuffle<int>({1, 2, 3, 4}, [](int32_t) { return 0; });
    EXPECT_EQ(shuffled, (std::vector<int>{2, 3, 4, 1}));

    EXPECT_EQ(SocketDataUtils::CaesarShift(std::string("ab"), 1), u"bc");
    EXPECT_THROW(SocketDataUtils::CaesarShift(std::nullopt, 1), std::invalid_argument);

    std::tm t{};
    t.tm_year = 2000 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 1;
    EXPECT_EQ(SocketDataUtils::TotalSeconds(t), 946684800);
}

TEST(SocketDataUtilsTest, LogLongWritesNumberedChunks) {
    Testing::TestWorld tw;
    SocketDataUtils::LogLong(std::string(2500, 'x'));
    SocketDataUtils::LogLongError(std::string(2000, 'y'));
    const auto logs = tw.Lines(Engine::LogType::Log);
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0], std::string(1000, 'x') + " [1/3]");
    EXPECT_EQ(logs[2], std::string(500, 'x') + " [3/3]");
    const auto errors = tw.Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], std::string(1000, 'y') + " [2/2]");
}

TEST(SocketDataUtilsTest, SetLayerKeepsExceptedLayerButVisitsChildren) {
    Testing::TestWorld tw;
    auto* root = Engine::GameObject::Create("root");
    auto* mid = Engine::GameObject::Create("mid", root->transform());
    auto* leaf = Engine::GameObject::Create("leaf", mid->transform());
    mid->SetLayer(5);
    SocketDataUtils::SetLayer(root, 8, 5);
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(mid->layer(), 5);
    EXPECT_EQ(leaf->layer(), 8);
    EXPECT_EQ(SocketDataUtils::InstantiateTemplate("UI/NoSuchTemplate", nullptr), nullptr);
    EXPECT_TRUE(tw.HasLine("prefab 'UI/NoSuchTemplate' not found"));
}

TEST(SocketDataUtilsTest, SharedStateHolders) {
    Testing::TestWorld tw;
    using Quillory::IdentitySwitch;
    using Quillory::ServerNotifications;
    EXPECT_FALSE(IdentitySwitch::Take());
    IdentitySwitch::Request();
    EXPECT_TRUE(IdentitySwitch::Take());
    EXPECT_FALSE(IdentitySwitch::IsRequested());
    EXPECT_FALSE(ServerNotifications::Instance().IsCritical());
    EXPECT_EQ(ServerNotifications::Instance().Time(), -1.0f);
    ServerNotifications::Instance().Set(true, 5.0f);
    EXPECT_TRUE(ServerNotifications::Instance().IsCritical());
    ServerNotifications::Instance().Reset();
    EXPECT_EQ(ServerNotifications::Instance().Time(), -1.0f);
}
