/*
 * Exercises typed values alone, inside lists and tables, as the wire form of a remote call, and
 * behind argument lists and streams. Calls are encoded into keyed content and decoded by two
 * routes: one copies the arguments into the call, the other hands back a pointer into the message.
 * The later tests hold that reading through such a pointer gives what a copy gives, and that using
 * a reader leaves its source list as it was. A typed read of the wrong type or past the end throws
 * RealtimeValueError, while a failed decode returns a result that tests false.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeStream.h"
#include "platform/realtime/RemoteCall.h"

using namespace Realtime;

namespace {

TEST(RealtimeValue, EachTypeReadsOnlyAsItself) {
    // The casts choose the stored type: a plain 7 would be an int, so uint8_t(7) is what makes a
    // Byte. The Int64 row uses 2^40, which no int32 could hold.
    const std::vector<std::pair<RealtimeValue, ValueType>> cases = {
        {RealtimeValue(), ValueType::Null},
        {RealtimeValue(true), ValueType::Bool},
        {RealtimeValue(uint8_t(7)), ValueType::Byte},
        {RealtimeValue(int16_t(-3)), ValueType::Int16},
        {RealtimeValue(int32_t(5)), ValueType::Int32},
        {RealtimeValue(int64_t(1) << 40), ValueType::Int64},
        {RealtimeValue(1.5f), ValueType::Float},
        {RealtimeValue(2.5), ValueType::Double},
        {RealtimeValue("text"), ValueType::String},
        {RealtimeValue(glm::vec3(1, 2, 3)), ValueType::Vector3},
        {RealtimeValue(glm::quat(1, 0, 0, 0)), ValueType::Quaternion},
        {RealtimeValue(ByteArray{1, 2}), ValueType::Bytes},
        {RealtimeValue(RealtimeList{int32_t(1), "a"}), ValueType::List},
        {RealtimeValue(RealtimeTable{{"k", int32_t(1)}}), ValueType::Table},
    };
    for (const auto& [value, type] : cases) {
        SCOPED_TRACE(value.Describe());
        EXPECT_EQ(value.Type(), type);
        // No conversions: an int32 is not a byte, a float is not a double.
        if (type != ValueType::Int32) {
            EXPECT_THROW((void)value.AsInt32(), RealtimeValueError);
        }
        if (type != ValueType::Double) {
            EXPECT_THROW((void)value.AsDouble(), RealtimeValueError);
        }
        if (type != ValueType::String) {
            EXPECT_THROW((void)value.AsString(), RealtimeValueError);
        }
        RealtimeValue copy = value;  // deep copies compare equal
        EXPECT_EQ(copy, value);
    }
    // A list holds a table that holds a list, so the read through the copy goes index 0, key "a",
    // index 0 and ends at 1.
    RealtimeValue nested(RealtimeList{RealtimeTable{{"a", RealtimeList{int32_t(1)}}}});
    RealtimeValue other = nested;
    EXPECT_EQ(other.AsList()[0].AsTable().Find("a")->AsList()[0].AsInt32(), 1);
}

TEST(RealtimeValue, ArgumentListsAreCheckedAndTablesReportChanges) {
    RealtimeArgs args({int32_t(4), std::string("id")}, MessageInfo{2, 7, 0.0, 0});
    EXPECT_TRUE(args.Matches({ValueType::Int32, ValueType::String}));
    // Matches wants the whole list described, so one type against two arguments fails, while
    // StartsWith accepts the same single type as a prefix.
    EXPECT_FALSE(args.Matches({ValueType::Int32}));
    EXPECT_TRUE(args.StartsWith({ValueType::Int32}));
    EXPECT_EQ(args.Int32(0), 4);
    // Index 1 holds a string and index 2 lies past the two arguments; both mistakes surface as the
    // same exception.
    EXPECT_THROW((void)args.Int32(1), RealtimeValueError);
    EXPECT_THROW((void)args.String(2), RealtimeValueError);
    EXPECT_EQ(args.Sender(), 2);

    RealtimeTable current{{"team", uint8_t(1)}, {"skin", "red"}};
    RealtimeTable set{{"team", uint8_t(1)}, {"skin", "blue"}, {"gone", nullptr}, {"level", int32_t(2)}};
    // "team" is equal and drops out, "skin" differs and stays, "gone" is null for a key that
    // current lacks and drops out, and "level" is new and stays.
    EXPECT_EQ(current.ChangedEntries(set), (RealtimeTable{{"skin", "blue"}, {"level", int32_t(2)}}));
    // Merging a null removes the key instead of storing a null under it.
    current.Merge(RealtimeTable{{"skin", nullptr}});
    EXPECT_FALSE(current.Contains("skin"));
}

TEST(RealtimeValue, CallWireFormCarriesOptionalKeysOnlyWhenNeeded) {
    struct Case {
        RemoteCall call;
        std::vector<uint8_t> keys;
    };
    // The second row sets the second field to 2 and passes one argument, and gains keys 1 and 4
    // for it. The keys are compared in the order the content yields them, so 4 coming after 5 is
    // part of the expectation.
    const std::vector<Case> cases = {
        {RemoteCall{7, 0, 100, 12, {}}, {0, 2, 5}},
        {RemoteCall{7, 2, 100, 12, {int32_t(1)}}, {0, 1, 2, 5, 4}},
    };
    for (const auto& c : cases) {
        EventContent content = c.call.Encode();
        std::vector<uint8_t> keys;
        for (const auto& [k, v] : content) keys.push_back(k);
        EXPECT_EQ(keys, c.keys);
        std::string error;
        auto back = RemoteCall::Decode(content, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->viewId, c.call.viewId);
        EXPECT_EQ(back->prefix, c.call.prefix);
        EXPECT_EQ(back->stamp, c.call.stamp);
        EXPECT_EQ(back->code, c.call.code);
        EXPECT_EQ(back->args, c.call.args);
    }
    // Typed reads do not convert, so the type a key is written with belongs to the wire format: a
    // wider integer here would be refused by a reader asking for the narrow one.
    EXPECT_TRUE(cases[1].call.Encode().Find(1)->Is(ValueType::Int16));
    EXPECT_TRUE(cases[1].call.Encode().Find(5)->Is(ValueType::Byte));
}

// A received call's arguments are read inside its message: a copy kept by a receiver outlives the
// message and a change to it, a moved-from copy reads as empty, and a decode in place names the same
// list the copying decode copies.
TEST(RealtimeArgs, ArgumentsReadInPlaceOutliveTheirMessage) {
    const RealtimeList sent{int32_t(4), std::string("a name long enough to live on the heap"), true};
    auto message = std::make_unique<EventContent>(RemoteCall{7, 0, 100, 12, sent}.Encode());
    std::string error;
    const RealtimeList* argsIn = nullptr;
    auto call = RemoteCall::DecodeInPlace(*message, error, argsIn);
    ASSERT_TRUE(call) << error;
    ASSERT_NE(argsIn, nullptr);
    // The in-place decode leaves the call's own list empty; the arguments are reachable only
    // through argsIn, which points into the message.
    EXPECT_TRUE(call->args.empty());
    EXPECT_EQ(*argsIn, RemoteCall::Decode(*message, error)->args);
    RealtimeArgs inPlace(*message, *argsIn, MessageInfo{3, 7, 0.0, 100});
    // The copy and the move are both taken while the message is intact, so each has to secure the
    // arguments before the list goes away.
    RealtimeArgs kept = inPlace;
    RealtimeArgs moved = std::move(inPlace);
    EXPECT_EQ(inPlace.Count(), 0u);  // NOLINT(bugprone-use-after-move): the moved-from state is pinned
    // The list is lost in two ways, first by being replaced inside the message and then by the
    // message being freed; the readers must survive both.
    message->Set(RemoteCall::kArgsKey, RealtimeList{int32_t(9)});
    message.reset();
    for (const RealtimeArgs* a : {&kept, &moved}) {
        EXPECT_TRUE(a->Matches({ValueType::Int32, ValueType::String, ValueType::Bool}));
        EXPECT_EQ(a->String(1), "a name long enough to live on the heap");
        EXPECT_THROW((void)a->Int32(3), RealtimeValueError);
        EXPECT_EQ(a->Sender(), 3);
    }
    EXPECT_FALSE(RemoteCall::DecodeInPlace(EventContent{}, error, argsIn));
    // argsIn still held an address inside the freed message, so null here shows that a failed
    // decode clears it.
    EXPECT_EQ(argsIn, nullptr);
}

// A stream made from a list (owned) and one reading a list in place read alike; writing to or
// giving away the one reading in place leaves the list it read untouched.
TEST(RealtimeStream, ReadsAListInPlaceAsItReadsItsOwn) {
    const RealtimeList sent{int32_t(7), "t1", true};
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "owned");
        RealtimeStream s = inPlace ? RealtimeStream::Reading(sent) : RealtimeStream(sent);
        EXPECT_TRUE(s.IsReading());
        EXPECT_EQ(s.Count(), 3u);
        EXPECT_EQ(s.ReceiveNext().AsInt32(), 7);
        EXPECT_EQ(s.ReceiveNext().AsString(), "t1");
        EXPECT_TRUE(s.ReceiveNext().AsBool());
        EXPECT_FALSE(s.HasNext());
        EXPECT_THROW(s.ReceiveNext(), RealtimeValueError);
        // Sending on a stream that is being read appends at the end and leaves the read position
        // at 3, so HasNext turns true again and the next receive yields 8.
        s.SendNext(int32_t(8));
        EXPECT_EQ(s.Values(), (RealtimeList{int32_t(7), "t1", true, int32_t(8)}));
        EXPECT_TRUE(s.HasNext());
        EXPECT_EQ(s.ReceiveNext().AsInt32(), 8);
        // Taking the values returns all four, including those already received.
        EXPECT_EQ(s.TakeValues().size(), 4u);
        EXPECT_EQ(sent, (RealtimeList{int32_t(7), "t1", true}));
    }
    const RealtimeList more{int32_t(1), int32_t(2)};
    RealtimeStream s = RealtimeStream::Reading(more);
    // Here nothing was sent before the take, so the stream must hand out a copy of a list it does
    // not own.
    EXPECT_EQ(s.TakeValues(), more);
    EXPECT_EQ(more.size(), 2u);
}

}  // namespace
