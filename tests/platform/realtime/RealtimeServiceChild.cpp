// The room's first player in a process of its own, so that a test can kill it as a crash would:
// it joins the room at the service address it is given, creates two room objects and one of its
// own, says "ready" and plays on until it is killed.
#include <chrono>
#include <cstdio>
#include <thread>

#include "RealtimeFixture.h"
#include "support/RoomRig.h"
#include "support/TestWorld.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SERVICE_ADDRESS\n", argv[0]);
        return 2;
    }
    auto fail = [](const char* why) {
        std::printf("failed: %s\n", why);
        std::fflush(stdout);
        return 1;
    };
    Testing::TestWorld tw;
    RealtimeTesting::UsePrefabs(tw);
    auto& c = Realtime::RealtimeClient::Of(tw.world());
    c.SetServiceAddress(argv[1]);
    c.SetAuthUserId("child");
    if (!c.ConnectToRegion("sa", Testing::RoomRig::kAppVersion)) return fail("no connection");
    auto settle = [&] { return c.Settle(std::chrono::seconds(5)); };
    for (int i = 0; i < 200 && !c.IsConnectedAndReady(); ++i) {
        settle();
        tw.Step();
    }
    if (!c.JoinOrCreateRoom("crash")) return fail("no join");
    for (int i = 0; i < 200 && !c.InRoom(); ++i) {
        settle();
        tw.Step();
    }
    if (!c.InRoom() || c.LocalActor() != 1) return fail("not the room's first actor");
    for (int k = 0; k < 2; ++k) {
        if (!c.InstantiateRoomObject("Bot", {float(k), 0, 0}, glm::quat(1, 0, 0, 0))) return fail("no room object");
    }
    if (!c.Instantiate("Own", {}, glm::quat(1, 0, 0, 0))) return fail("no own object");
    tw.Step();
    settle();
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        tw.Step();
        settle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
