#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/realtime/MessageQueue.h"

namespace {

using namespace Realtime;

RealtimeMessage Numbered(int32_t n) {
    RealtimeMessage m;
    m.sender = n;
    m.nickName = "player number " + std::to_string(n) + " with a name past the short-string room";
    m.content = EventContent{{1, RealtimeList{n, std::to_string(n)}}};
    return m;
}

void ExpectNumbered(const RealtimeMessage& m, int32_t n) {
    ASSERT_EQ(m.sender, n);
    EXPECT_EQ(m.nickName, "player number " + std::to_string(n) + " with a name past the short-string room");
    const RealtimeValue* v = m.content.Find(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->AsList(), (RealtimeList{n, std::to_string(n)}));
}

// The hub's inbox and the client's queue trade their blocks at each hand-over: batches smaller and
// larger than the blocks kept, handed over whole into an empty queue or one by one behind what
// waits there, come out whole and in order, round after round.
TEST(MessageQueue, QueuesThatTradeBlocksKeepEveryMessageWholeAndInOrder) {
    const size_t kept = MessageQueueAllocator<RealtimeMessage>::kKept;
    for (size_t batch : {size_t{0}, size_t{1}, size_t{3}, kept - 1, kept, kept + 1, 3 * kept}) {
        SCOPED_TRACE(batch);
        MessageQueue inbox;
        MessageQueue pending;
        int32_t sent = 0;
        int32_t expect = 0;
        auto handle = [&](size_t count) {
            for (size_t i = 0; i < count; ++i) {
                ExpectNumbered(pending.front(), expect++);
                pending.pop_front();
            }
        };
        for (int round = 0; round < 6; ++round) {
            for (size_t i = 0; i < batch; ++i) inbox.push_back(Numbered(sent++));
            if (round % 2 == 0) {
                ASSERT_TRUE(pending.empty());
                pending.swap(inbox);
                handle(pending.size() / 2);  // the rest waits for the next round
            } else {
                for (auto& m : inbox) pending.push_back(std::move(m));
                inbox.clear();
                handle(pending.size());
            }
            EXPECT_TRUE(inbox.empty());
        }
        EXPECT_EQ(expect, sent);
    }
}

// A copy of a queue and the queue it came from share no messages.
TEST(MessageQueue, ACopiedQueueOwnsItsMessages) {
    MessageQueue a;
    for (int32_t n = 0; n < 5; ++n) a.push_back(Numbered(n));
    MessageQueue b = a;
    a.clear();
    for (int32_t n = 10; n < 15; ++n) a.push_back(Numbered(n));
    ASSERT_EQ(b.size(), 5u);
    for (int32_t n = 0; n < 5; ++n) ExpectNumbered(b[static_cast<size_t>(n)], n);
    for (int32_t n = 0; n < 5; ++n) ExpectNumbered(a[static_cast<size_t>(n)], n + 10);
}

}  // namespace
