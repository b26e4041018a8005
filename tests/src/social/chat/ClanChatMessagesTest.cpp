/*
 * Exercises the message flow of the chat from composing to confirmation, with the test playing the
 * server. Compose puts a message into the pending list and sends it; a fired reply then either
 * moves it to the stored messages under the server's time or starts a delayed resend. Incoming
 * sections enter through Parse, directly or by way of the clan parsers. Throughout, the client's
 * timestamp is what ties a reply or a resend to its pending message, so the tests take it from the
 * payload that was sent.
 */
#include "ClanChatFixture.h"

#include <cmath>
#include <cstdio>

#include "core/time/HollTime.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketCallbacks.h"
#include "platform/localisation/Localization.h"
#include "social/chat/ClanChatController.h"
#include "social/clans/ClanDeltaApplier.h"
#include "social/clans/DeltaClanParser.h"
#include "social/clans/FullServerClan.h"

using namespace Quillory::Chat;
using Engine::Json;

namespace {

class ClanChatMessagesTest : public ClanChatFixture {
protected:
    ClanChatMessages& chat = ClanChatMessages::Instance();

    // Plays the server's answer by firing the callbacks of the event with the reply and the
    // payload it answers. An error reply here holds just an err_code, so the request is what tells
    // which message failed.
    void Reply(const Json& reply, const Json& request) {
        Quillory::WebSocketCallbacks::Fire("send_clan_message", &reply, std::make_shared<Json>(request), {});
    }
    // Builds a section with one message, whose JSON key is its time as text and whose value is the
    // body. Tests pass an odd key or an incomplete body to reach the error paths.
    static Json People(const std::string& key, Json body = Json{{"sender_id", "p"}, {"sender_name", "P"}, {"text", "hi"}}) {
        Json element = Json::object();
        element[key] = std::move(body);
        return Json{{"people_messages", Json::array({element})}};
    }
};

TEST_F(ClanChatMessagesTest, ComposeTrimsChecksTheLengthFiltersAndSends) {
    // Fifty characters is the longest text accepted. Trimming comes before the count: the padded
    // text below has 54 characters and still passes, while 51 letters are refused.
    const std::string fifty(50, 'a');
    EXPECT_FALSE(chat.Compose("   ", true));
    EXPECT_FALSE(chat.Compose(fifty + "b", true));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(store.PendingMessages().empty());

    // Read before composing, so it stays a valid lower bound if the clock ticks over in between.
    const double before = static_cast<double>(Core::HollTime::UnixNowSeconds());
    ASSERT_TRUE(chat.Compose("  " + fifty + "  ", true));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "send_clan_message");
    const Json& payload = sent[0].second;
    EXPECT_EQ(payload["text"], fifty);
    EXPECT_EQ(payload["sender_id"], kMe);
    const double time = payload["timeStamp"].get<double>();
    EXPECT_EQ(time, std::floor(time));
    // A pending message is stamped with the clock plus this offset, in whole seconds, and not with
    // the bare current time.
    EXPECT_GE(time, before + ClanChatMessages::kPendingOffsetSeconds);
    // No message is stored yet, so the last known time goes out as zero.
    EXPECT_EQ(payload["last_timeStamp"], 0.0);
    ASSERT_EQ(store.PendingMessages().size(), 1u);
    EXPECT_EQ(store.PendingMessages()[0]->TimeStamp, time);
    EXPECT_FALSE(store.PendingMessages()[0]->WasSent);

    ASSERT_TRUE(chat.Compose("you nazi", true));
    const std::string masked = sent.back().second["text"];
    // The mask varies in length from call to call, so the test checks its characters and then that
    // the pending copy equals the sent text.
    EXPECT_EQ(masked.find_first_not_of('*'), std::string::npos);
    EXPECT_EQ(store.PendingMessages().back()->TextMessage, masked);
}

// The fraction .25 is exact in binary, so the parsed time can be compared with plain equality.
TEST_F(ClanChatMessagesTest, SectionKeysGiveTheTimes) {
    int changed = 0;
    chat.Changed().Add([&changed] { ++changed; }).Detach();
    chat.Parse(People("1700000000.25"));
    ASSERT_EQ(store.Messages().size(), 1u);
    EXPECT_EQ(store.Messages()[0]->TimeStamp, 1700000000.25);
    EXPECT_EQ(store.LastMessageTime(), 1700000000.25);
    EXPECT_EQ(changed, 1);
    // The same message again is stored once.
    chat.Parse(People("1700000000.25"));
    EXPECT_EQ(store.Messages().size(), 1u);

    // A key that is not a number does not lose the message: it is stored under the current time
    // and the key is logged.
    const double before = static_cast<double>(Core::HollTime::UnixNowSeconds());
    chat.Parse(People("soon"));
    ASSERT_EQ(store.Messages().size(), 2u);
    EXPECT_GE(store.Messages()[1]->TimeStamp, before);
    EXPECT_TRUE(tw.HasLine("Could not parse message body key soon;    full response: (See code)"));

    // Empty lists: nothing saved, no event.
    changed = 0;
    chat.Parse(Json{{"people_messages", Json::array()}, {"service_messages", Json::array()}});
    EXPECT_EQ(changed, 0);
    // A body missing a key is ignored and logged.
    chat.Parse(People("5", Json{{"sender_id", "p"}, {"text", "no name"}}));
    EXPECT_EQ(store.Messages().size(), 2u);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(tw.HasLineContaining("[ClanChatMessages.Parse] People message 5 without"));
}

TEST_F(ClanChatMessagesTest, ServiceMessagesReadAsSentences) {
    using L = Localisation::Localization;
    // The keys serve as the times of the entries. All four are stored, even the one whose body is
    // a plain string, which is why the last service time comes out as 103.
    Json element{{"100", {{"sender_id", "a"}, {"sender_name", "[b]Ann[/b]"}, {"action", 1}}},
                 {"101", {{"sender_id", "a"}, {"target_id", "c"}, {"target_name", "Cid"}, {"action", 7}}},
                 {"102", {{"action", 5}}},
                 {"103", "not a body"}};
    chat.Parse(Json{{"service_messages", Json::array({element})}});
    ASSERT_EQ(store.ServiceMessages().size(), 4u);
    EXPECT_EQ(store.LastServiceMessageTime(), 103);
    const auto& list = store.ServiceMessages();
    // The player-written name loses its mark-up; the role keeps its colour.
    EXPECT_EQ(list[0]->ToString(), L::Format("key_0742", "Ann"));
    // Action 7 is a sentence about the target, so it is the target's name and the role label that
    // fill it, not the sender.
    EXPECT_EQ(list[1]->ToString(),
              L::Format("key_0746", "Cid", Quillory::Clans::ClanMember::ColouredRoleLabel(Quillory::Clans::ClanMember::Role::Admin)));
    // A number without a known action becomes None and reads as an empty sentence instead of being
    // dropped.
    EXPECT_EQ(list[2]->Action, ClanServiceAction::None);
    EXPECT_EQ(list[2]->ToString(), "");
    EXPECT_EQ(list[3]->TargetDisplayName(), "Unknown");
}

// A confirmation finds its pending message by client_timestamp, within a small tolerance: a
// difference of 0.00002 misses and 0.000005 matches.
TEST_F(ClanChatMessagesTest, ConfirmationsMatchByTheTolerance) {
    ASSERT_TRUE(chat.Compose("hello", true));
    const double time = store.PendingMessages()[0]->TimeStamp;
    const Json request = sent.back().second;
    char text[64];
    // Six decimals are enough to carry both differences through the text. Between 2^30 and 2^31,
    // doubles lie about 0.00000024 apart, so the smaller difference of 0.000005 survives as well.
    std::snprintf(text, sizeof text, "%.6f", time + 0.00002);
    Reply(Json{{"timestamp", "1700000100"}, {"client_timestamp", text}}, request);
    EXPECT_EQ(store.PendingMessages().size(), 1u);
    EXPECT_TRUE(store.Messages().empty());

    std::snprintf(text, sizeof text, "%.6f", time + 0.000005);
    Reply(Json{{"timestamp", "1700000100.5"}, {"client_timestamp", text}}, request);
    EXPECT_TRUE(store.PendingMessages().empty());
    ASSERT_EQ(store.Messages().size(), 1u);
    // On a match the server's timestamp replaces the client's, so the stored message and the last
    // message time both read 1700000100.5.
    EXPECT_EQ(store.Messages()[0]->TimeStamp, 1700000100.5);
    EXPECT_TRUE(store.Messages()[0]->WasSent);
    EXPECT_EQ(store.Messages()[0]->TextMessage, "hello");
    EXPECT_EQ(store.LastMessageTime(), 1700000100.5);

    // Without its timestamps the reply changes nothing.
    tw.ClearLogs();
    Reply(Json{{"client_timestamp", text}}, request);
    EXPECT_TRUE(tw.HasLineContaining("Send reply without"));
}

TEST_F(ClanChatMessagesTest, ErrorRepliesResendWithBackoffThenWaitForTheNextAuthorisation) {
    ASSERT_TRUE(chat.Compose("hello", true));
    // Copied, since the list is cleared next and later replies and comparisons still need the
    // original payload.
    const Json request = sent.back().second;
    sent.clear();
    // Each error up to kMaxRetries earns one resend. The reply itself must not send; the message
    // goes out during the following steps, within 600 of them, so the exact pause is left open.
    for (int failure = 1; failure <= ClanChatMessages::kMaxRetries; ++failure) {
        Reply(Json{{"err_code", 1}}, request);
        EXPECT_TRUE(sent.empty()) << "not at once";
        ASSERT_TRUE(tw.StepUntil([this] { return !sent.empty(); }, 60 * 10)) << failure;
        // A resend keeps its first timestamp; with a new one, its confirmation could not be
        // matched to the pending message.
        EXPECT_EQ(sent[0].second["timeStamp"], request["timeStamp"]);
        EXPECT_EQ(sent[0].second["text"], "hello");
        sent.clear();
    }
    // One error beyond the limit: nothing goes out in as many steps as any earlier resend was
    // allowed, yet the message stays pending.
    Reply(Json{{"err_code", 1}}, request);
    tw.Step(60 * 10);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(store.PendingMessages().size(), 1u);
    EXPECT_TRUE(tw.HasLineContaining("kept pending until the next authorisation"));

    // Authorising sends the leftover message within the call, with no step in between.
    Quillory::AuthorizationState::Current().EnterAuthorized();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second["timeStamp"], request["timeStamp"]);

    // A message no longer pending (the chat was cleared) is not sent again.
    sent.clear();
    ClanChatController::ClearChat();
    Reply(Json{{"err_code", 1}}, request);
    tw.Step(60 * 3);
    EXPECT_TRUE(sent.empty());
}

// Reaches the chat through the clan parsers instead of Parse: the full clan brings a text message,
// and the deltas bring and remove a join request.
TEST_F(ClanChatMessagesTest, TheClanParsersHandTheirSectionsToTheChat) {
    Json clan{{"clan_core", {{"id", "9"}, {"limit", 30}}},
              {"clan_messages", People("1700000000")},
              {"clan_incoming_requests", Json::array({Json{{"id", "r"}, {"name", "R"}, {"message", "m"}, {"ctime", 5}}})}};
    Quillory::Clans::FullServerClan parser;
    const Json reply{{"clan", clan}};
    auto parsed = parser.Parse(&reply);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(store.Messages().size(), 1u);

    // A join request in a delta posts its notice to the chat; its removal takes the notice away.
    auto delta = [&parsed](const Json& requests) {
        // Each call wraps the requests as a delta on the clan parsed above, so the changes add up
        // on the same object.
        const Json message{{"clan", {{"clan_incoming_requests", requests}}}};
        Quillory::Clans::ClanDeltaApplier applier(parsed);
        applier.Apply(&message, Quillory::Clans::DeltaClanParser::Sections(&message));
    };
    // A delta of 1 adds the request and -1 removes it; the removal needs no more than the id. Here
    // ctime is text with a fraction, while the full clan gave a number.
    delta(Json::array({Json{{"id", "n"}, {"name", "[b]Neo[/b]"}, {"message", "hi"}, {"ctime", "1700000050.5"}, {"delta", 1}}}));
    // One notice, and it is for "n": the request "r" that came with the full clan posted none.
    ASSERT_EQ(store.ServiceMessages().size(), 1u);
    // Refers to an entry of the store's list, so it must be read before the removal below takes
    // that entry out.
    const auto& notice = *store.ServiceMessages()[0];
    EXPECT_EQ(notice.Action, ClanServiceAction::RequestToJoin);
    EXPECT_EQ(notice.TimeStamp, 1700000050.5);
    EXPECT_EQ(notice.TargetID, "n");
    EXPECT_EQ(notice.ToString(), Localisation::Localization::Format("key_0747", "Neo"));
    delta(Json::array({Json{{"id", "n"}, {"delta", -1}}}));
    EXPECT_TRUE(store.ServiceMessages().empty());
    // The removal took out "n" alone; "r" from the full clan is still held.
    ASSERT_EQ(parsed->Requests().size(), 1u);
    EXPECT_EQ(parsed->Requests()[0].id, "r");
}

}  // namespace
