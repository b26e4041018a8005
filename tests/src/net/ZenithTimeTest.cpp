#include "SignInFixture.h"

#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/time/HollTime.h"
#include "net/SessionRestart.h"
#include "net/ZenithTime.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "support/TempDir.h"

using Engine::Json;
using Quillory::ZenithTime;

namespace {

class ZenithTimeTest : public SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        ZenithTime::Lost().Add([this] { events += "L"; }).Detach();
        ZenithTime::Restored().Add([this] { events += "R"; }).Detach();
        ZenithTime::Synchronized().Add([this] { events += "S"; }).Detach();
    }
    void Create() { Engine::GameObject::Create("Time")->AddComponent<ZenithTime>(); }
    std::string events;
};

TEST_F(ZenithTimeTest, UnknownBeforeTheFirstAnswerAndInOfflineMode) {
    Create();
    tw.Step(3);
    EXPECT_EQ(ZenithTime::ServerNowSeconds(), -1);
    EXPECT_EQ(ZenithTime::ServerNowDate(), Core::HollTime::FromUnixSeconds(-1));
    EXPECT_EQ(ZenithTime::ServerNowDate().Year(), 1969);
    ZenithTime::ApplyServerTime("12x");  // not an integer: nothing changes
    tw.Step();
    EXPECT_EQ(ZenithTime::ServerNowSeconds(), -1);
    EXPECT_EQ(events, "");
    ZenithTime::ApplyServerTime("4102444800");  // 2100: beyond 32 bits of seconds
    tw.Step();
    EXPECT_EQ(ZenithTime::ServerNowSeconds(), 4102444800);
    EXPECT_EQ(Quillory::PrefsStorage::Instance().GetStringOrEmpty(ZenithTime::kLastVisitKey), "4102444800");
    Core::Defs::SetIsOfflineMode(true);
    tw.Step();
    EXPECT_EQ(ZenithTime::ServerNowSeconds(), -1);
    EXPECT_EQ(events, "SRL");
    Core::Defs::SetIsOfflineMode(false);
}

TEST_F(ZenithTimeTest, TheDemoConfigurationBelongsToItsWorldAndReadsTheDeviceClock) {
    Create();
    tw.Step();
    EXPECT_FALSE(Core::Defs::IsDemoBuild());
    EXPECT_EQ(ZenithTime::ServerNowSeconds(), -1);
    Core::Defs::SetIsDemoBuild(true);
    const int64_t now = Core::HollTime::UnixNowSeconds();
    EXPECT_GE(ZenithTime::ServerNowSeconds(), now);
    EXPECT_LE(ZenithTime::ServerNowSeconds(), now + 5);
    {
        Testing::TestWorld other;  // a second client in the same process starts in the normal configuration
        EXPECT_FALSE(Core::Defs::IsDemoBuild());
    }
    EXPECT_TRUE(Core::Defs::IsDemoBuild());
}

TEST_F(ZenithTimeTest, SignInAndGetTimeSynchroniseAndAPauseLosesTheClockUntilTheNextAnswer) {
    ASSERT_TRUE(server.Command(Json{{"cmd", "time"}, {"value", 1700000000}}));
    Create();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(server.WaitEvents("get_time", 1));
    ASSERT_TRUE(Until([&] { return events == "SRS"; }));  // sign-in time, then the "get_time" answer
    EXPECT_GE(ZenithTime::ServerNowSeconds(), 1700000000);
    EXPECT_LE(ZenithTime::ServerNowSeconds(), 1700000002);

    // An answer older than the pending request changes nothing.
    ASSERT_TRUE(server.Command(Json{{"cmd", "time"}, {"silent", true}}));
    tw.world().SetApplicationPause(true);
    tw.world().SetApplicationPause(false);
    EXPECT_EQ(ZenithTime::ServerNowSeconds(), -1);
    tw.Step();
    EXPECT_EQ(events, "SRSL");
    ASSERT_TRUE(server.WaitEvents("get_time", 2));
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "get_time"}, {"data", Json{{"req_id", 1}, {"time", "5"}}}}));
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(300));
    EXPECT_EQ(ZenithTime::ServerNowSeconds(), -1);
    const int32_t pending = server.Events("get_time")[1]["data"]["req_id"];
    ASSERT_TRUE(server.Command(
        Json{{"cmd", "push"}, {"event", "get_time"}, {"data", Json{{"req_id", pending}, {"time", "1800000000"}}}}));
    ASSERT_TRUE(Until([&] { return events == "SRSLSR"; }));
    EXPECT_EQ(ZenithTime::ServerNowSeconds(), 1800000000);
    EXPECT_EQ(ZenithTime::SecondsSinceLastVisit(), 100000000);
}

TEST(SessionRestartTest, RestartLoadsTheSignInSceneWithItsFlags) {
    // A folder of this test's own: a fixed name would be shared with every other run on the machine.
    Testing::TempDir dir("quil-session-restart");
    dir.Write("scenes/AuthorizationScene.json", R"({"objects":[]})");
    Testing::TestWorld tw;
    tw.world().resources().SetDataRoot(dir.path());
    auto* go = Engine::GameObject::Create("Loader");
    go->AddComponent<Core::CoroutineRunner>();
    auto* ui = Engine::GameObject::Create("LoadingUI", go->transform());
    ui->SetActive(false);
    go->AddComponent<Core::SceneLoader>()->loadingUI = ui;
    int disconnects = 0;
    Core::SceneLoader::Hooks().disconnectRealtime = [&] { return ++disconnects > 0; };
    Engine::Time::SetTimeScale(0.0f);

    Quillory::SessionRestart::Restart(true, false);
    tw.Step();
    EXPECT_EQ(tw.world().Scenes().GetActiveScene().name, "AuthorizationScene");
    EXPECT_TRUE(Quillory::SessionRestart::ResetSession());
    EXPECT_FALSE(Quillory::SessionRestart::AuthorizeOnStart());
    EXPECT_EQ(disconnects, 1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);

    Quillory::SessionRestart::RestartOncePerFrame();
    Quillory::SessionRestart::RestartOncePerFrame();
    EXPECT_EQ(disconnects, 2);
}

}  // namespace
