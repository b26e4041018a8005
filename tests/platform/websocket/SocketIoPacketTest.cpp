/*
 * Checks the Socket.IO packet codec, the Engine.IO handshake and packet parsers and the WebSocket
 * address parser against literal texts. Reading a packet with binary data takes three moves: Parse
 * reads the text and the announced attachment count, the caller appends the raw buffers, and
 * ReconstructBinary puts them where the placeholders stood. Writing goes through Encode for a
 * filled packet or AppendArrayPacket for a list of items, and what AppendArrayPacket wrote is
 * parsed again so that both directions must agree.
 */
#include <gtest/gtest.h>

#include "platform/websocket/EngineIoPacket.h"
#include "platform/websocket/SocketIoPacket.h"
#include "platform/websocket/WebSocketUrl.h"

using Engine::Json;
using Engine::SocketIoPacket;
using Engine::SocketIoPacketType;

TEST(SocketIoPacketTest, ParsesWellFormedPackets) {
    std::string error;
    auto p = SocketIoPacket::Parse(R"(2/sio,["auth",{"req_id":1}])", error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->type, SocketIoPacketType::Event);
    EXPECT_EQ(p->nsp, "/sio");
    EXPECT_EQ(p->EventName(), "auth");
    EXPECT_EQ(p->Arguments(), Json::parse(R"([{"req_id":1}])"));

    // The text reads as type 5, one attachment, a dash, the namespace and the list. The buffer has
    // to be appended before ReconstructBinary, which uses the placeholder's num as an index into
    // the attachments. Arguments() leaves out the event name, so index 1 is the placeholder and
    // not {"a":1}.
    p = SocketIoPacket::Parse(R"(51-/sio,["blob",{"a":1},{"_placeholder":true,"num":0}])", error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->attachmentCount, 1);
    p->attachments.push_back({1, 2, 3});
    ASSERT_TRUE(p->ReconstructBinary(error));
    EXPECT_TRUE(p->Arguments()[1].is_binary());

    p = SocketIoPacket::Parse(R"(0/sio,{"sid":"abc"})", error);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->type, SocketIoPacketType::Connect);
    p = SocketIoPacket::Parse("1/sio,", error);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->type, SocketIoPacketType::Disconnect);
    // The first digit is the type and the digits after it are the id, so 312 is type 3 with id 12.
    // With no namespace in the text, "/" is used.
    p = SocketIoPacket::Parse(R"(312["x"])", error);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->id, 12);
    EXPECT_EQ(p->nsp, "/");
}

TEST(SocketIoPacketTest, RefusesMalformedPackets) {
    // The brackets balance, so this is well-formed JSON and nothing but its depth gives a reason
    // to refuse it.
    const std::string deep = "2[\"x\"," + std::string(200, '[') + std::string(200, ']') + "]";
    const std::vector<std::string> bad = {
        "",                                  // empty
        "9[\"x\"]",                          // unknown type
        "2/sio,{\"not\":\"array\"}",         // event without a list
        "2/sio,[]",                          // event without a name
        "2/sio,[42]",                        // name not a text
        "2/sio,[\"x\",",                     // truncated JSON
        "2/sio,[\"x\"]trailing",             // junk after JSON
        "5/sio,[\"x\"]",                     // binary without a count
        "50-/sio,[\"x\"]",                   // zero attachments
        "5999-/sio,[\"x\"]",                 // too many attachments
        "3/sio,[\"x\"]",                     // ack without id
        "0/sio,[1]",                         // connect data not an object
        "42 2",                              // connect error data a number (reads as id 22 once encoded)
        "4/sio,[\"x\"]",                     // connect error data a list
        "2/sio,[\"x\",{\"k\":\"\xff\"}]",    // invalid UTF-8
        "2" + std::string(20, '9') + "[\"x\"]",  // id overflow
        deep,                                // nested too deeply
    };
    for (const auto& text : bad) {
        // A fresh string for each text, so a message left by an earlier refusal cannot satisfy the
        // check that this one gave a reason.
        std::string error;
        EXPECT_FALSE(SocketIoPacket::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // Parse accepts this text because it does not match the placeholder's number against the
    // count. The mismatch shows in ReconstructBinary: with one buffer, 0 is the only valid index
    // and 3 is out of range.
    auto p = SocketIoPacket::Parse(R"(51-/sio,["x",{"_placeholder":true,"num":3}])", error);
    ASSERT_TRUE(p);
    p->attachments.push_back({1});
    EXPECT_FALSE(p->ReconstructBinary(error));
}

TEST(SocketIoPacketTest, EncodesEventsAndEngineHandshake) {
    SocketIoPacket p;
    p.nsp = "/sio";
    // The type is left at its default, which the leading 2 in the expected text shows to be Event.
    // A null member must be written as null and not dropped.
    p.data = Json::array({"auth", Json{{"req_id", 1}, {"sid", nullptr}}});
    EXPECT_EQ(p.Encode(), R"(2/sio,["auth",{"req_id":1,"sid":null}])");
    // The byte 0xff never occurs in valid UTF-8, and a strict JSON writer throws on it. Encode
    // must cope with such text.
    p.data[1]["bad"] = std::string("\xff");
    EXPECT_NO_THROW(p.Encode());

    std::string error;
    EXPECT_TRUE(Engine::EngineIoHandshake::Parse(R"({"sid":"s1","pingInterval":25000,"pingTimeout":5000})", error));
    // This one has no sid, and the next has a negative interval.
    EXPECT_FALSE(Engine::EngineIoHandshake::Parse(R"({"pingInterval":25000})", error));
    EXPECT_FALSE(Engine::EngineIoHandshake::Parse(R"({"sid":"s","pingInterval":-5})", error));
    EXPECT_FALSE(Engine::EngineIoHandshake::Parse("not json", error));
    EXPECT_FALSE(Engine::EngineIoPacket::Parse("", error));
    EXPECT_FALSE(Engine::EngineIoPacket::Parse("x", error));
}

TEST(WebSocketUrlTest, AcceptsOnlyWebSocketAddressesWithAHost) {
    // No port is given, so the secure scheme supplies 443. The query is kept without its question
    // mark.
    auto u = Engine::WebSocketUrl::Parse("wss://game.example.com/sio?x=1");
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->secure);
    EXPECT_EQ(u->port, 443);
    EXPECT_EQ(u->path, "/sio");
    EXPECT_EQ(u->query, "x=1");
    u = Engine::WebSocketUrl::Parse("ws://127.0.0.1:8080");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->port, 8080);
    EXPECT_EQ(u->HostHeader(), "127.0.0.1:8080");
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    EXPECT_TRUE(Engine::WebSocketUrl::Parse("ws://[::1]:9000/"));
    // Among these are missing hosts, ports outside 1 to 65535, a colon with no port after it,
    // credentials, a space in the host and other schemes.
    for (const char* bad : {"", "http://host", "ws://", "ws://:80", "ws://host:0", "ws://host:99999",
                            "ws://user:pw@host", "ws://ho st", "wss://host:", "ftp://x"}) {
        EXPECT_FALSE(Engine::WebSocketUrl::Parse(bad)) << bad;
    }
}

TEST(SocketIoPacketTest, WritesBinaryAnywhereAsNumberedAttachments) {
    // One argument sent after the event name "e". With trailing set, a separate byte buffer
    // follows it as the last item; attachments is the number of buffers that must come out.
    struct Case {
        const char* name;
        Json arg;
        bool trailing;
        const char* text;
        size_t attachments;
    };
    // Buffers are numbered in the order they are met, through objects and lists alike. In
    // "nested", a gets 0 and the one inside b gets 1, so the text starts with 52-, type 5 with two
    // attachments. Without a buffer the packet stays type 2 and has no count.
    const std::vector<Case> cases = {
        {"plain", Json{{"k", "v\"q\n"}, {"n", 1.5}}, false, R"(2/sio,7["e",{"k":"v\"q\n","n":1.5}])", 0},
        {"nested", Json{{"a", Json::binary({1})}, {"b", Json::array({Json::binary({2, 3})})}}, false,
         R"(52-/sio,7["e",{"a":{"_placeholder":true,"num":0},"b":[{"_placeholder":true,"num":1}]}])", 2},
        {"trailing last", Json{{"a", Json::binary({1})}}, true,
         R"(52-/sio,7["e",{"a":{"_placeholder":true,"num":0}},{"_placeholder":true,"num":1}])", 2},
        {"invalid UTF-8 replaced", Json{{"k", std::string("a\xff")}}, false, "2/sio,7[\"e\",{\"k\":\"a\xEF\xBF\xBD\"}]",
         0},
        {"emoji kept", Json{{"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}}, false,
         "2/sio,7[\"e\",{\"\xF0\x9F\x98\x80\":\"\xF0\x9F\x98\x80\"}]", 0},
    };
    const std::vector<uint8_t> tail{9};
    for (const auto& c : cases) {
        std::string out;
        std::vector<std::string> atts;
        const Json name("e");
        const Json* items[] = {&name, &c.arg};
        SocketIoPacket::AppendArrayPacket(out, SocketIoPacketType::Event, "/sio", 7, items, c.trailing ? &tail : nullptr,
                                          atts);
        EXPECT_EQ(out, c.text) << c.name;
        ASSERT_EQ(atts.size(), c.attachments) << c.name;
        // What was written reads back as it was sent.
        std::string error;
        auto p = SocketIoPacket::Parse(out, error);
        ASSERT_TRUE(p) << c.name << ": " << error;
        // The writer hands out attachments as strings while a packet holds byte vectors, so each
        // is copied byte by byte before the rebuild.
        for (const auto& a : atts) p->attachments.emplace_back(a.begin(), a.end());
        ASSERT_TRUE(p->ReconstructBinary(error)) << c.name;
        if (c.trailing) {
            EXPECT_EQ(p->Arguments()[1], Json::binary({9})) << c.name;
        }
        if (c.arg.contains("a")) {
            EXPECT_EQ(p->Arguments()[0]["a"], c.arg["a"]) << c.name;
        }
    }
}

TEST(SocketIoPacketTest, LoneSurrogateEscapesBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(a\ud800b)", "a" + fffd + "b"},                 // lone high
        {R"(\udc00)", fffd},                               // lone low
        {R"(\ud800\ud800)", fffd + fffd},                  // two highs
        {R"(\ud83d\ude00\ud800)", "\xF0\x9F\x98\x80" + fffd},  // a proper pair stays
        {R"(\\ud800)", R"(\ud800)"},                       // an escaped backslash, not an escape
    };
    for (const auto& [escaped, expected] : cases) {
        std::string error;
        // The cases are raw strings, so their backslashes reach the parser intact and it is the
        // parser that decodes the escapes.
        auto p = SocketIoPacket::Parse("2/sio,[\"e\",{\"s\":\"" + escaped + "\"}]", error);
        ASSERT_TRUE(p) << escaped << ": " << error;
        EXPECT_EQ(p->Arguments()[0]["s"], expected) << escaped;
    }
}
