/*
 * Runs the version check against the test server, from sign-in to the blocked state.
 * UpdatesChecker sends its question on sign-in and on resume, the server answers as the last
 * version_info command told it to, and VersionBlocker follows the applied answer. The received
 * counter, raised by the notification, shows how often an answer took effect.
 */
#include "../SignInFixture.h"

#include "core/singletons/CoroutineRunner.h"
#include "net/versions/UpdatesChecker.h"
#include "net/versions/VersionBlocker.h"
#include "platform/engine/GameObject.h"

using Engine::Json;
using Quillory::UpdatesChecker;
using Quillory::VersionBlocker;

namespace {

class UpdatesCheckerServerTest : public SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        // The runner, the subscription and the short retry time are all set up before the two
        // components are added, so they hold from the first question on.
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        UpdatesChecker::VersionInfoReceived().Add([this] { ++received; }).Detach();
        UpdatesChecker::S().retrySeconds = 0.2f;
        auto* go = Engine::GameObject::Create("Versions");
        go->AddComponent<UpdatesChecker>();
        go->AddComponent<VersionBlocker>();
    }
    int received = 0;
};

TEST_F(UpdatesCheckerServerTest, AsksOnSignInAndResumeAndBlocksAnOldVersion) {
    ASSERT_TRUE(server.Command(Json{{"cmd", "version_info"}, {"info", {{"version", "no"}, {"shop_version", "yes"}}}}));
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Until([&] { return received == 1; }));
    const auto asked = server.Events("full_check_version");
    ASSERT_EQ(asked.size(), 1u);
    // This build's store is the Play store (1).
    EXPECT_EQ(asked[0]["data"]["app_version"], "1:1.0.7");
    EXPECT_FALSE(UpdatesChecker::IsActualVersion());
    EXPECT_TRUE(VersionBlocker::IsBlocked());

    // Without info in the command the server's answer counts as current, which lifts the block
    // once the resume has asked again.
    ASSERT_TRUE(server.Command(Json{{"cmd", "version_info"}}));
    tw.world().SetApplicationPause(true);
    tw.world().SetApplicationPause(false);
    ASSERT_TRUE(Until([&] { return received == 2; }));
    EXPECT_TRUE(UpdatesChecker::IsActualVersion());
    EXPECT_FALSE(VersionBlocker::IsBlocked());
    // The extra time would let a second application of the same answer show up in the counter.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(200));
    EXPECT_EQ(received, 2);  // each answer applied once
}

TEST_F(UpdatesCheckerServerTest, ServerErrorIsNotAppliedAndTheQuestionIsAskedAgain) {
    ASSERT_TRUE(server.Command(Json{{"cmd", "version_info"}, {"err_code", 500}}));
    ASSERT_TRUE(SignIn());
    // Two questions after one sign-in can only come from the retry, and the counter must still be
    // 0 then.
    ASSERT_TRUE(Until([&] { return server.CountEvents("full_check_version") >= 2; }));
    EXPECT_EQ(received, 0);
    EXPECT_FALSE(UpdatesChecker::IsInfoReceived());
    ASSERT_TRUE(server.Command(Json{{"cmd", "version_info"}}));
    ASSERT_TRUE(Until([] { return UpdatesChecker::IsInfoReceived(); }));
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(300));
    EXPECT_EQ(received, 1);
}

}  // namespace
