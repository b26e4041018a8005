/*
 * Drives the sign-in state machine against a development server: an HTTP request obtains a token,
 * and the token is then presented over the socket. Most tests first make the server misbehave
 * through a command, then call Restart and step until a state is reached. Results are judged from
 * three sides: the client's state, the authorised and deauthorised counters, and the server's own
 * reports of http_auth and socket_auth. Comparing those two report counts shows whether a token
 * was reused or a new one was requested.
 */
#include "SignInFixture.h"

#include "net/AfterBanSceneController.h"
#include "net/AuthorizationState.h"
#include "net/IdentitySwitch.h"
#include "net/ServerNotifications.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/GameObject.h"

using Engine::Json;
using Quillory::AuthorizationManager;
using Quillory::PrefsStorage;
using Quillory::RemoveFriend;
using Quillory::ServerNotifications;
using Quillory::WebSocketManager;

namespace {

class AuthorizationManagerTest : public SignInFixture {};

TEST_F(AuthorizationManagerTest, FreshInstallSignsInOverHttpThenOverTheSocket) {
    // LogController writes nothing until this is on, so the secrecy checks at the end would have
    // less to search.
    Quillory::LogController::SetDuplicateToConsole(true);
    std::vector<std::string> times;
    auth().ServerTimeReceived().Add([&](const std::string& t) { times.push_back(t); }).Detach();
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(authorizedCount, 1);
    EXPECT_TRUE(Quillory::AuthorizationState::Current().IsAuthorized());
    EXPECT_TRUE(WebSocketManager::Instance()->IsReady());

    const auto http = server.Reports("http_auth");
    ASSERT_EQ(http.size(), 1u);
    EXPECT_EQ(http[0]["fields"]["uniq_id"], "");
    EXPECT_EQ(http[0]["fields"]["version"], "1.0.7");
    const auto sent = server.Events("auth");
    ASSERT_EQ(sent.size(), 1u);
    const std::string token = sent[0]["data"]["token"];
    // The client must send back an answer computed from the token it was given, and the test
    // recomputes it with the same function.
    EXPECT_EQ(sent[0]["data"]["return"], RemoveFriend::SignInAnswer(token));
    const auto socket = server.Reports("socket_auth");
    ASSERT_EQ(socket.size(), 1u);
    EXPECT_EQ(socket[0]["code"], 0);
    const std::string id = socket[0]["id"];
    EXPECT_EQ(auth().UniqueId(), id);
    EXPECT_EQ(auth().Country(), "NL");
    EXPECT_FALSE(auth().Secret().empty());
    EXPECT_EQ(PrefsStorage::Instance().GetStringOrEmpty(AuthorizationManager::kSecretKey), auth().Secret());
    EXPECT_EQ(Quillory::IdentitySwitch::PlayerId(), id);  // proposed by the HTTP reply
    EXPECT_EQ(times.size(), 2u);                          // HTTP "server_time" and socket "time"

    // Secrets never reach the log, even with the socket log on.
    ASSERT_TRUE(tw.HasLineContaining("[AuthorizationManager]"));
    for (const auto& e : tw.logs()) {
        EXPECT_EQ(e.message.find(token), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find(auth().Secret()), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find(RemoveFriend::SignInAnswer(token)), std::string::npos) << e.message;
    }
}

// After a dropped connection the token from the first sign-in is still used: the HTTP count stays
// at 1 while the socket "auth" events go from 1 to 2.
TEST_F(AuthorizationManagerTest, AKnownSessionKeySignsInWithoutHttp) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(server.Command(Json{{"cmd", "drop"}}));
    ASSERT_TRUE(UntilState(States::Paused));  // disconnect pauses
    EXPECT_EQ(deauthorizedCount, 1);
    // Nothing in this test signs in again by itself after the pause; the new attempt starts here.
    auth().Restart();
    ASSERT_TRUE(UntilState(States::Authorized));
    EXPECT_EQ(Reports("http_auth"), 1u);
    EXPECT_EQ(server.CountEvents("auth"), 2u);
    EXPECT_EQ(authorizedCount, 2);
    EXPECT_EQ(deauthorizedCount, 1);
}

TEST_F(AuthorizationManagerTest, NewCredentialsEndTheSignedInSessionAndTheNextSignInUsesThem) {
    ASSERT_TRUE(SignIn());
    const std::string id = auth().UniqueId();
    // Passing the same id and secret still counts as a change. It ends the session and discards
    // the right to go straight to the socket, which is why the HTTP count reaches 2 below. Later
    // tests use this call to force an HTTP sign-in.
    auth().SetCredentials(id, auth().Secret());
    // Closing the socket ourselves raises no disconnect, so the change itself leaves the signed-in state.
    EXPECT_EQ(auth().State(), States::Paused);
    EXPECT_EQ(deauthorizedCount, 1);
    auth().Restart();
    ASSERT_TRUE(UntilState(States::Authorized));
    EXPECT_EQ(Reports("http_auth"), 2u);
}

TEST_F(AuthorizationManagerTest, RetryLaterThreeTimesIsForbiddenAndCritical) {
    // Restart is called once, so the second and third attempts are the client's own retries. The
    // third refusal ends them.
    ASSERT_TRUE(server.Command(Json{{"cmd", "auth_http"}, {"err_code", 4000}, {"times", 3}}));
    auth().Restart();
    ASSERT_TRUE(UntilState(States::AuthorizationForbidden));
    // The server's report of a request can trail its answer.
    EXPECT_TRUE(Until([&] { return Reports("http_auth") == 3u; }));
    EXPECT_TRUE(ServerNotifications::Instance().IsCritical());
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(1500));
    EXPECT_EQ(Reports("http_auth"), 3u);  // no automatic retry
    EXPECT_EQ(authorizedCount, 0);
}

TEST_F(AuthorizationManagerTest, RejectionCarriesTheNoticeAndBadStatusIsCritical) {
    // The reply states that it is not critical, and the notice keeps that; the bare status 500
    // further down carries no such field and is treated as critical.
    ASSERT_TRUE(server.Command(Json{{"cmd", "auth_http"}, {"err_code", 3000}, {"critical", false}}));
    auth().Restart();
    ASSERT_TRUE(UntilState(States::AuthorizationForbidden));
    EXPECT_FALSE(ServerNotifications::Instance().IsCritical());

    ASSERT_TRUE(server.Command(Json{{"cmd", "auth_http"}, {"status", 500}}));
    auth().Pause();
    auth().Restart();
    // The first rejection ended in this same state, so the state alone would not prove that the
    // second request was answered. The report count does.
    ASSERT_TRUE(Until([&] { return Reports("http_auth") == 2 && auth().State() == States::AuthorizationForbidden; }));
    EXPECT_TRUE(ServerNotifications::Instance().IsCritical());
}

TEST_F(AuthorizationManagerTest, BlockedAccountPausesAndRaisesAccountBlocked) {
    ASSERT_TRUE(SignIn());
    const std::string id = auth().UniqueId();
    int blocked = 0;
    auth().AccountBlocked().Add([&] { ++blocked; }).Detach();
    ASSERT_TRUE(server.Command(Json{{"cmd", "block"}, {"id", id}}));
    auth().Pause();
    auth().SetCredentials(id, auth().Secret());  // the next attempt goes over HTTP
    auth().Restart();
    // The client was already paused before Restart, so the wait also needs the second HTTP report
    // to know that the blocked reply has been handled.
    ASSERT_TRUE(Until([&] { return Reports("http_auth") == 2 && auth().State() == States::Paused; }));
    EXPECT_EQ(blocked, 1);
    EXPECT_TRUE(auth().IsAccountBlocked());
    EXPECT_EQ(PrefsStorage::Instance().GetInt32OrDefault(AuthorizationManager::kEasyKey, -1), 3);
}

TEST_F(AuthorizationManagerTest, AfterTheBanSceneTheNextSignInAsksForANewAccountOnce) {
    // No flag is stored yet, so the first sign-in with these hooks is an ordinary one. The flag
    // appears only when the scene component is added.
    Quillory::AfterBanSceneController::RegisterSignInHooks();
    ASSERT_TRUE(SignIn());
    const std::string id = auth().UniqueId();
    ASSERT_TRUE(server.Command(Json{{"cmd", "block"}, {"id", id}}));
    auth().Pause();
    auth().SetCredentials(id, auth().Secret());
    auth().Restart();
    ASSERT_TRUE(Until([&] { return Reports("http_auth") == 2 && auth().IsAccountBlocked(); }));

    Engine::GameObject::Create("AfterBan")->AddComponent<Quillory::AfterBanSceneController>();
    EXPECT_EQ(PrefsStorage::Instance().GetStringOrEmpty(Quillory::AfterBanSceneController::kAccountCreatedKey), id);
    ASSERT_TRUE(SignIn());
    const auto http = server.Reports("http_auth");
    ASSERT_EQ(http.size(), 3u);
    // Index 2 is the third HTTP request: the first sign-in, the blocked attempt, then this one,
    // which asks for a new account because the hook handed over the flag.
    EXPECT_EQ(http[2]["fields"]["new_id"], "1");
    EXPECT_NE(auth().UniqueId(), id);
    EXPECT_FALSE(Quillory::AfterBanSceneController::ConsumeUnbanFlag());  // taken by that sign-in
}

TEST_F(AuthorizationManagerTest, RevokedTokenLeadsToAFreshHttpSignIn) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(server.Command(Json{{"cmd", "revoke_tokens"}}));
    ASSERT_TRUE(server.Command(Json{{"cmd", "drop"}}));
    ASSERT_TRUE(UntilState(States::Paused));
    auth().Restart();
    // Three socket reports are expected: the first sign-in, the old token refused as revoked, and
    // the token from the second HTTP reply accepted with code 0.
    ASSERT_TRUE(Until([&] { return Reports("socket_auth") == 3 && auth().IsAuthorized(); }));
    const auto socket = server.Reports("socket_auth");
    EXPECT_EQ(socket[1]["code"], AuthorizationManager::ErrorTokenRevoked);
    EXPECT_EQ(socket[2]["code"], 0);
    EXPECT_EQ(Reports("http_auth"), 2u);
    // Only the drop counts. The refused attempt never reached the authorised state, so it has
    // nothing to leave.
    EXPECT_EQ(deauthorizedCount, 1);
}

TEST_F(AuthorizationManagerTest, ExpiredSessionPausesForReasonOneAndForbidsOtherwise) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "expired_session"}, {"data", Json{{"reason", 1}}}}));
    ASSERT_TRUE(UntilState(States::Paused));
    // For reason 1 the socket address is cleared as well, so a later connection needs a new
    // sign-in to supply it.
    EXPECT_TRUE(WebSocketManager::Instance()->Url().empty());
    EXPECT_EQ(deauthorizedCount, 1);

    auth().Restart();
    // The next push needs a live connection, hence the wait for an open socket as well as the
    // authorised state.
    ASSERT_TRUE(Until([&] { return WebSocketManager::Instance()->IsOpen() && auth().IsAuthorized(); }));
    ASSERT_TRUE(server.Command(Json{{"cmd", "push"}, {"event", "expired_session"}, {"data", Json{{"reason", 2}}}}));
    ASSERT_TRUE(UntilState(States::AuthorizationForbidden));
    // Leaves time for a late disconnect to arrive. The total must stay at 2, one for each expiry,
    // and not count the closing socket again.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(300));
    EXPECT_EQ(deauthorizedCount, 2);
}

TEST_F(AuthorizationManagerTest, UnansweredSocketSignInIsRetried) {
    // The error is applied to one socket attempt; the second, with the same token, succeeds.
    ASSERT_TRUE(server.Command(Json{{"cmd", "auth_socket"}, {"err_code", 1500}}));
    ASSERT_TRUE(SignIn());
    const auto socket = server.Reports("socket_auth");
    ASSERT_EQ(socket.size(), 2u);
    EXPECT_EQ(socket[0]["code"], 1500);
    EXPECT_EQ(Reports("http_auth"), 1u);  // the token stays good: retried over the socket
}

TEST(AuthorizationUrlTest, StoredAddressesAreRefusedOutsideDeveloperBuilds) {
    Testing::TestWorld tw;
    EXPECT_FALSE(AuthorizationManager::IsAcceptableStoredUrl("https://elsewhere.example/auth_v2/"));
    EXPECT_EQ(AuthorizationManager::AuthorizationUrl(), AuthorizationManager::kDefaultAuthorizationUrl);
}

}  // namespace
