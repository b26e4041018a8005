/*
 * Checks how a lost connection is noticed and then either repaired quietly or turned into a
 * session restart. ConnectionLostChecker and QuietAuthorization run together on one object and
 * learn about the game through SignInNeighbours hooks. The tests flip the fixture's flags, drop
 * the socket from the server side, and compare the state in the closing frame with what follows.
 */
#include "SignInFixture.h"

#include "net/ConnectionLostChecker.h"
#include "net/QuietAuthorization.h"
#include "net/SignInNeighbours.h"
#include "platform/engine/GameObject.h"

using Engine::Json;
using Quillory::ConnectionLostChecker;
using Quillory::LossReason;
using Quillory::QuietAuthorization;
using Quillory::SignInNeighbours;
using Quillory::WebSocketManager;

namespace {

class ConnectionRecoveryTest : public SignInFixture {
protected:
    // The base set-up runs first, and the hooks are replaced after it. Those that capture this
    // read the fixture's flags on each call, so a test can change them midway. With a room
    // reported and a steady 50 ms ping, setting inMatch is enough for a good match.
    void SetUp() override {
        SignInFixture::SetUp();
        auto& n = SignInNeighbours::Current();
        n.signInSceneInitialized = [] { return true; };
        n.signInControllerExists = [this] { return onSignInScreen; };
        n.inMatch = [this] { return inMatch; };
        n.realtimeRoomExists = [] { return true; };
        n.realtimePingMs = [] { return 50; };
        auto* go = Engine::GameObject::Create("Watchers");
        checker = go->AddComponent<ConnectionLostChecker>();
        go->AddComponent<QuietAuthorization>();
        auth().QuietAuthorizationSucceeded().Add([this] { ++quietSucceeded; }).Detach();
    }

    // Steps until the socket is closed, noting whether a quiet attempt began in that same frame.
    void DropAndStepToClosed() {
        ASSERT_TRUE(server.Command(Json{{"cmd", "drop"}}));
        ASSERT_TRUE(Until([&] { return !WebSocketManager::Instance()->IsOpen(); }));
        closedFrameState = auth().State();
    }
    bool Restarted() const { return tw.HasLineContaining("[SessionRestart]"); }

    ConnectionLostChecker* checker = nullptr;
    bool onSignInScreen = false;
    bool inMatch = false;
    int quietSucceeded = 0;
    States closedFrameState = States::None;
};

TEST_F(ConnectionRecoveryTest, LobbyLossIsDetectedInItsFrameAndRestoredQuietly) {
    ASSERT_TRUE(SignIn());
    DropAndStepToClosed();
    EXPECT_EQ(closedFrameState, States::QuietAuth);  // the transition frame started it
    EXPECT_EQ(ConnectionLostChecker::Reason(), LossReason::SimpleLoss);
    ASSERT_TRUE(UntilState(States::Authorized));
    EXPECT_EQ(quietSucceeded, 1);
    // The quiet attempt reuses the existing token, so no second HTTP request is made.
    EXPECT_EQ(Reports("http_auth"), 1u);
    EXPECT_EQ(deauthorizedCount, 1);
    EXPECT_FALSE(Restarted());
    EXPECT_EQ(ConnectionLostChecker::Reason(), LossReason::None);
}

TEST_F(ConnectionRecoveryTest, LobbyOffersQuietSignInOnlyInTheTransitionFrame) {
    ASSERT_TRUE(SignIn());
    // Blocks the quiet attempt in the closing frame. Clearing it afterwards does not help in the
    // lobby, because that one chance has passed.
    onSignInScreen = true;
    DropAndStepToClosed();
    EXPECT_EQ(closedFrameState, States::Paused);
    onSignInScreen = false;
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(1500));
    EXPECT_EQ(auth().State(), States::Paused);
    EXPECT_EQ(quietSucceeded, 0);
    EXPECT_TRUE(Restarted());  // the loss is reported instead
}

TEST_F(ConnectionRecoveryTest, AGoodMatchOffersQuietSignInEveryFrame) {
    ASSERT_TRUE(SignIn());
    inMatch = true;
    onSignInScreen = true;
    DropAndStepToClosed();
    EXPECT_EQ(closedFrameState, States::Paused);
    // Same sequence as in the lobby test, but here the offer is repeated, so the attempt starts
    // once the screen is gone.
    onSignInScreen = false;
    ASSERT_TRUE(UntilState(States::Authorized));
    EXPECT_EQ(quietSucceeded, 1);
    EXPECT_FALSE(Restarted());
}

TEST_F(ConnectionRecoveryTest, SameIdElsewhereRestartsEvenInAGoodMatch) {
    ASSERT_TRUE(SignIn());
    inMatch = true;
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "expired_session"}, {"data", Json{{"reason", 1}}}}));
    // The reason must be recorded before the drop, or the loss could be taken for a simple one and
    // repaired quietly.
    ASSERT_TRUE(Until([] { return ConnectionLostChecker::Reason() == LossReason::SameIDConnected; }));
    DropAndStepToClosed();
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(300));
    EXPECT_TRUE(Restarted());
    EXPECT_EQ(auth().State(), States::Paused);
    EXPECT_EQ(quietSucceeded, 0);
}

TEST_F(ConnectionRecoveryTest, ASocketThatNeverOpenedNeverRestarts) {
    WebSocketManager::EnsureInstance();
    tw.Step(30);
    // A socket that has never been open already reads as a simple loss, yet 30 frames pass without
    // a restart.
    EXPECT_EQ(ConnectionLostChecker::Reason(), LossReason::SimpleLoss);
    EXPECT_FALSE(Restarted());
}

}  // namespace
