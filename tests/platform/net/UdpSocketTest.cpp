/*
 * Sends datagrams between loopback sockets and checks that the receive callback runs only out of
 * the main-thread queue, when the test drains it. One test looks at content, order and thread, the
 * other at a delivery still queued when its socket is destroyed. The queue is declared before the
 * sockets in both, so it outlives them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/net/UdpSocket.h"

namespace {

using Bytes = Net::UdpSocket::Bytes;

// Drains the queue until pred holds or a second passes.
template <class Pred>
bool Until(Engine::MainThreadQueue& queue, Pred pred) {
    // Gives up two seconds from here. The predicate is read on the thread that has just drained
    // the queue, so it needs no lock for what the callbacks wrote.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        queue.WaitForWork(std::chrono::milliseconds(20));
        queue.Drain();
        if (pred()) return true;
    }
    return false;
}

TEST(UdpSocket, TwoLoopbackSocketsExchangeDatagramsOnTheMainThread) {
    Engine::MainThreadQueue queue;
    std::vector<Bytes> got;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    Net::UdpSocket a(queue, [](const Bytes&) {});
    Net::UdpSocket b(queue, [&](const Bytes& d) {
        // Once false it stays false, so a single delivery on another thread fails the test.
        onMain = onMain && std::this_thread::get_id() == mainThread;
        got.push_back(d);
    });
    std::string error;
    // Port 0 lets the system choose a free port, which Port() then reports.
    ASSERT_TRUE(a.Open(0, error)) << error;
    ASSERT_TRUE(b.Open(0, error)) << error;
    ASSERT_NE(a.Port(), b.Port());
    ASSERT_TRUE(a.SendTo("127.0.0.1", b.Port(), Bytes{1, 2, 3}, error)) << error;
    // Too long: dropped whole, and the next one still arrives.
    ASSERT_TRUE(a.SendTo("127.0.0.1", b.Port(), Bytes(Net::UdpSocket::kMaxDatagram + 1, 7), error)) << error;
    ASSERT_TRUE(a.SendTo("127.0.0.1", b.Port(), Bytes{4}, error)) << error;
    // The long datagram went out before {4}; had it been delivered, it would take the second place
    // and the comparison below would fail.
    ASSERT_TRUE(Until(queue, [&] { return got.size() >= 2; }));
    EXPECT_EQ(got, (std::vector<Bytes>{{1, 2, 3}, {4}}));
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(a.SendTo("not an address", b.Port(), Bytes{1}, error));
}

TEST(UdpSocket, NothingPostedBeforeCloseRunsAfterTheSocketIsGone) {
    Engine::MainThreadQueue queue;
    int calls = 0;
    std::string error;
    Net::UdpSocket sender(queue, [](const Bytes&) {});
    ASSERT_TRUE(sender.Open(0, error));
    {
        Net::UdpSocket receiver(queue, [&](const Bytes&) { ++calls; });
        ASSERT_TRUE(receiver.Open(0, error));
        ASSERT_TRUE(sender.SendTo("127.0.0.1", receiver.Port(), Bytes{1}, error));
        // Polls the count instead of draining, since a drain would run the callback while the
        // receiver is still alive.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (queue.Pending() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(queue.Pending(), 1u);
    }
    queue.Drain();
    EXPECT_EQ(calls, 0);
}

}  // namespace
