#include <gtest/gtest.h>

#include "net/WebSocketCallbacks.h"
#include "support/TestWorld.h"

using Engine::Json;
using Quillory::SocketAttachments;
using Quillory::SocketPayload;
using Quillory::WebSocketCallback;
using Quillory::WebSocketCallbacks;

namespace {

void FireName(const std::string& name) { WebSocketCallbacks::Fire(name, nullptr, nullptr, SocketAttachments{}); }

TEST(WebSocketCallbacksTest, OrderDeduplicationAndUnknownNames) {
    Testing::TestWorld tw;
    std::vector<std::string> calls;
    WebSocketCallback a([&](const Json*, const SocketPayload&, const SocketAttachments&) { calls.push_back("a"); });
    WebSocketCallback b([&](const Json*, const SocketPayload&, const SocketAttachments&) { calls.push_back("b"); });
    WebSocketCallback u([&](const Json*, const SocketPayload&, const SocketAttachments&) { calls.push_back("u"); });
    WebSocketCallbacks::AddCallback("get_time", a);
    WebSocketCallbacks::AddCallback("get_time", b);
    WebSocketCallbacks::AddCallback("get_time", b);
    WebSocketCallbacks::AddCallback("unknown", u);
    FireName("get_time");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    WebSocketCallbacks::AddCallback("get_time", a);  // moves a to the end
    FireName("get_time");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
    calls.clear();
    FireName("no_such_event");
    EXPECT_EQ(calls, (std::vector<std::string>{"u"}));
    WebSocketCallbacks::RemoveCallback("never_registered", a);
    WebSocketCallbacks::RemoveCallback("get_time", a);
    EXPECT_EQ(WebSocketCallbacks::Count("get_time"), 1u);
}

TEST(WebSocketCallbacksTest, RemovalDuringDispatchSkipsNoOneAndAdditionsRun) {
    Testing::TestWorld tw;
    std::vector<std::string> calls;
    WebSocketCallback second([&](const Json*, const SocketPayload&, const SocketAttachments&) { calls.push_back("2"); });
    WebSocketCallback late([&](const Json*, const SocketPayload&, const SocketAttachments&) { calls.push_back("late"); });
    WebSocketCallback first;
    first = WebSocketCallback([&](const Json*, const SocketPayload&, const SocketAttachments&) {
        calls.push_back("1");
        WebSocketCallbacks::RemoveCallback("auth", first);  // a handler that stops itself
        WebSocketCallbacks::AddCallback("auth", late);
    });
    WebSocketCallbacks::AddCallback("auth", first);
    WebSocketCallbacks::AddCallback("auth", second);
    FireName("auth");
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "late"}));
    EXPECT_EQ(WebSocketCallbacks::Count("auth"), 2u);
    calls.clear();
    FireName("auth");
    EXPECT_EQ(calls, (std::vector<std::string>{"2", "late"}));
}

}  // namespace
