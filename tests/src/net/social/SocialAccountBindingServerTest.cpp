/*
 * Checks the account binding from both ends: the answers it holds in the client and the requests
 * that reach a local game server. The fixture signs a player in to that server, and each test then
 * changes the platform account, scripts replies with server commands and steps the world in real
 * time until an answer shows up. Two questions are in play: check_binded_gc fills SocialId, while
 * check_binded_id fills BindedId and BindedHash. A scripted reply has to be registered before the
 * step that triggers its request, so the commands come ahead of SignInNow and the first use of the
 * binding. Absence is tested by letting time pass and counting the server's events again.
 */
#include <gtest/gtest.h>

#include "core/singletons/CoroutineRunner.h"
#include "net/AuthorizationManager.h"
#include "net/AuthorizationState.h"
#include "net/LogController.h"
#include "net/SignInNeighbours.h"
#include "net/social/AndroidPlatformAccount.h"
#include "net/social/SocialAccountBinding.h"
#include "net/social/SocialAuthenticator.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/PlatformSignIn.h"
#include "social/friends/RemoveFriend.h"
#include "support/DevServer.h"
#include "support/TestWorld.h"

using Engine::Json;
using Quillory::SocialAccountBinding;
using namespace std::chrono_literals;

namespace {

// A client signed in to the local game server, with the binding watching its identities.
class SocialAccountBindingServerTest : public ::testing::Test {
protected:
    SocialAccountBindingServerTest() : server({"--game"}) {}

    // Leaves the player authorised on the game server but the platform signed out, because
    // accountId is set without calling SignInNow. The tests decide when the platform account
    // appears.
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        Quillory::RemoveFriend::RegisterSignInAnswer();
        auto& n = Quillory::SignInNeighbours::Current();
        // playerId starts empty and is filled through the setter during authorisation, so the
        // check for a non-empty id at the end of the set-up shows that the sign-in really
        // delivered one. Both hooks have to be in place before Restart.
        n.localPlayerId = [this] { return playerId; };
        n.setLocalPlayerId = [this](const std::string& id) { playerId = id; };
        // The port is read from the running server, so the address can't be a constant and has to
        // be set before Restart sends the first request.
        Quillory::AuthorizationManager::SetDefaultAuthorizationUrl("http://127.0.0.1:" + std::to_string(server.Port()) +
                                                                  "/auth_v2/");
        Quillory::AuthorizationManager::S().shortWaitScale = 0.1f;
        Quillory::SocialAuthenticator::UseProvider(std::make_unique<Quillory::AndroidPlatformAccount>());
        platform().accountId = "g1";
        Quillory::AuthorizationManager::Instance().Restart();
        ASSERT_TRUE(Until([] { return Quillory::AuthorizationManager::Instance().IsAuthorized(); }));
        ASSERT_FALSE(playerId.empty());
    }

    Services::PlatformSignIn& platform() { return Services::PlatformSignIn::Current(); }
    SocialAccountBinding& binding() { return SocialAccountBinding::Instance(); }
    // Returns whether the predicate held within the limit, so callers wrap it in ASSERT_TRUE. The
    // wait runs in real time because the answers come from a server outside the stepped world. The
    // generous limit costs nothing when a test passes, since stepping stops as soon as the
    // predicate holds.
    bool Until(const std::function<bool()>& pred, std::chrono::milliseconds limit = 10s) {
        return Testing::StepRealtimeUntil(tw, pred, limit);
    }
    // Used where nothing should happen: a count that has not grown means something only after the
    // client had time to send another request.
    void For(std::chrono::milliseconds d) { Testing::StepRealtimeFor(tw, d); }
    // Counts run from the start of the test and are never set back, so later expectations include
    // the earlier requests.
    size_t Count(const char* event) const { return server.CountEvents(event); }
    // Known means that both optionals hold a value. An empty string counts, as it is the answer
    // "no account", while an empty optional means there is no answer yet.
    bool Known() { return binding().SocialId() && binding().BindedId(); }

    // Members are built in this order and destroyed in reverse, so the world exists before the
    // server starts and outlives it.
    Testing::TestWorld tw;
    Testing::DevServer server;
    std::string playerId;
};

// Walks through the three states of an answer: no value while unknown, an empty string for
// "nothing bound", and an id once bound. Without a platform account there is nothing to ask about,
// so BindedId and BindedHash stay without a value instead of becoming empty.
TEST_F(SocialAccountBindingServerTest, SignedOutSendsNoSocialCheckAndSigningInBindsTheFreeAccount) {
    binding();
    ASSERT_TRUE(Until([&] { return binding().SocialId().has_value(); }));
    EXPECT_EQ(*binding().SocialId(), "");  // the new player has no platform account yet
    For(400ms);
    EXPECT_EQ(Count("check_binded_id"), 0u);
    EXPECT_FALSE(binding().BindedId());
    EXPECT_FALSE(binding().BindedHash());
    EXPECT_EQ(Count("check_binded_gc"), 1u);

    platform().SignInNow();
    ASSERT_TRUE(Until([&] { return binding().BindedId().has_value(); }));
    auto sent = server.Events("check_binded_id");
    ASSERT_EQ(sent.size(), 1u);
    const Json& p = sent[0]["data"];
    // The social id is the provider's prefix plus the account id, here "android_" and "g1".
    EXPECT_EQ(p["social_id"], "android_g1");
    EXPECT_EQ(p["allow_bind"], 1);
    EXPECT_EQ(p["with_info"], 0);
    EXPECT_EQ(p["id_token"], platform().IdentityToken());
    // The account was free and allow_bind was 1, so the server binds it to the asking player and
    // answers with that player's own id.
    EXPECT_EQ(*binding().BindedId(), playerId);
    EXPECT_FALSE(binding().BindedHash()->empty());
    // "just_binded" asks the player side again, which now answers with the new account.
    ASSERT_TRUE(Until([&] { return binding().SocialId() == std::optional<std::string>("android_g1"); }));
    // One question from before the sign-in and one caused by the binding. The wait below shows
    // that the second answer does not set off a third question.
    EXPECT_EQ(Count("check_binded_gc"), 2u);
    For(400ms);
    EXPECT_EQ(Count("check_binded_id"), 1u);
    EXPECT_EQ(Count("check_binded_gc"), 2u);
}

TEST_F(SocialAccountBindingServerTest, OneRequestPerChangeAndNoneWhilePending) {
    // A scripted reply is used up by one request: this one swallows the first question, and the
    // question after the pause gets the server's ordinary answer.
    ASSERT_TRUE(server.Command(Json{{"cmd", "binding_reply"}, {"event", "check_binded_id"}, {"silent", true}}));
    platform().SignInNow();
    binding();
    ASSERT_TRUE(server.WaitEvents("check_binded_id", 1));
    For(400ms);  // no answer: the check stays pending, nothing more is sent
    EXPECT_EQ(Count("check_binded_id"), 1u);
    EXPECT_FALSE(binding().BindedId());

    // A pause clears everything; both checks go out again.
    tw.world().SetApplicationPause(true);
    // No step runs between the pause and the next check, so the clearing happens within the pause
    // calls themselves and not on a later frame.
    tw.world().SetApplicationPause(false);
    EXPECT_FALSE(binding().SocialId());
    ASSERT_TRUE(Until([&] { return Known(); }));
    EXPECT_EQ(Count("check_binded_id"), 2u);
    // Baseline for the end of the test: switching to g2 must not add a player question to this
    // number.
    const size_t players = Count("check_binded_gc");

    // Another platform account: exactly one new question.
    platform().SignOut();
    // The signed-out state has to be noticed before the next account signs in; otherwise the wait
    // for BindedId below could be satisfied by the old answer for g1.
    ASSERT_TRUE(Until([&] { return !binding().BindedId(); }));
    platform().accountId = "g2";
    platform().SignInNow();
    ASSERT_TRUE(Until([&] { return binding().BindedId().has_value(); }));
    For(300ms);
    auto sent = server.Events("check_binded_id");
    // The three are the unanswered question, the one after the pause and the one for g2, which is
    // therefore at index 2.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2]["data"]["social_id"], "android_g2");
    // The player is already bound to g1: g2 stays free and nobody asks the player side again.
    EXPECT_EQ(*binding().BindedId(), "");
    // Both values are present but empty: the server answered, and the answer is that g2 belongs to
    // nobody.
    EXPECT_EQ(*binding().BindedHash(), "");
    EXPECT_EQ(Count("check_binded_gc"), players);
}

// The first question gets a delayed answer with recognisable old values. The reset falls inside
// that delay, the second question is answered normally, and the old values must not replace the
// new ones when they arrive.
TEST_F(SocialAccountBindingServerTest, AnAnswerFromBeforeAResetIsIgnored) {
    ASSERT_TRUE(server.Command(Json{{"cmd", "binding_reply"},
                                    {"event", "check_binded_id"},
                                    {"data", Json{{"binded_id", "OLD"}, {"binded_hash", "old-secret"}}},
                                    {"delayMs", 600}}));
    platform().SignInNow();
    binding();
    // Waits for the request to reach the server, not for its answer, so that the reset happens
    // while the 600 ms delay is still running.
    ASSERT_TRUE(Until([&] { return Count("check_binded_id") == 1; }));
    binding().Reset();
    ASSERT_TRUE(Until([&] { return binding().BindedId().has_value(); }));
    EXPECT_EQ(*binding().BindedId(), playerId);
    // 900 ms is longer than the 600 ms delay, so the old answer has certainly been sent before the
    // values are compared again.
    For(900ms);  // the late answer to the first question arrives and changes nothing
    EXPECT_EQ(*binding().BindedId(), playerId);
    EXPECT_NE(*binding().BindedHash(), "old-secret");
    EXPECT_EQ(Count("check_binded_id"), 2u);
}

// Replies scripted for the same event are used in the order given: the first check_binded_id gets
// error 5, the second gets data without fields. The two questions treat an error differently, as
// the social one repeats by itself and the player one does not.
TEST_F(SocialAccountBindingServerTest, ErrorsLeaveAnswersUnknownAndMissingFieldsReadAsEmpty) {
    ASSERT_TRUE(server.Command(Json{{"cmd", "binding_reply"}, {"event", "check_binded_id"}, {"err_code", 5}}));
    ASSERT_TRUE(server.Command(Json{{"cmd", "binding_reply"}, {"event", "check_binded_id"}, {"data", Json::object()}}));
    ASSERT_TRUE(server.Command(Json{{"cmd", "binding_reply"}, {"event", "check_binded_gc"}, {"err_code", 5}}));
    // Bound to someone else, so that no "just_binded" asks the player side again.
    ASSERT_TRUE(server.Command(Json{{"cmd", "bind"}, {"social_id", "android_g1"}, {"player_id", "P9"}}));
    platform().SignInNow();
    binding();
    // The social error is asked again on the next step; the answer without fields is empty, not null.
    ASSERT_TRUE(Until([&] { return binding().BindedId().has_value(); }));
    // One request met the error and one the empty data. A third would mean that an empty answer is
    // mistaken for a missing one.
    EXPECT_EQ(Count("check_binded_id"), 2u);
    EXPECT_EQ(*binding().BindedId(), "");
    EXPECT_EQ(*binding().BindedHash(), "");
    // The player error waits for the next reset.
    For(400ms);
    EXPECT_EQ(Count("check_binded_gc"), 1u);
    EXPECT_FALSE(binding().SocialId());
    binding().Reset();
    ASSERT_TRUE(Until([&] { return binding().SocialId().has_value(); }));
    EXPECT_EQ(Count("check_binded_gc"), 2u);
}

// The source has two ways to say "no player": an empty optional leaves the known SocialId alone,
// while an empty string clears it.
TEST_F(SocialAccountBindingServerTest, AnEmptyPlayerIdClearsTheSocialIdAndANullOneDoesNot) {
    std::optional<std::string> source = playerId;
    // The lambda captures source by reference, so the assignments below take effect at the
    // binding's next look without registering it again.
    SocialAccountBinding::SetLocalPlayerIdSource([&] { return source; });
    ASSERT_TRUE(Until([&] { return binding().SocialId().has_value(); }));
    source.reset();
    For(300ms);
    EXPECT_TRUE(binding().SocialId().has_value());
    source = "";
    ASSERT_TRUE(Until([&] { return !binding().SocialId(); }));
    // Back to the player: the player is asked once per period, so only after the next reset.
    source = playerId;
    For(300ms);
    // The id is back but the answer is not: clearing SocialId did not open a new period, and the
    // count of one proves that no question went out.
    EXPECT_FALSE(binding().SocialId());
    EXPECT_EQ(Count("check_binded_gc"), 1u);
    binding().Reset();
    ASSERT_TRUE(Until([&] { return binding().SocialId().has_value(); }));
    EXPECT_EQ(Count("check_binded_gc"), 2u);
}

TEST_F(SocialAccountBindingServerTest, ABoundAccountRevealsItsPlayerButTheSecretNeverReachesTheLog) {
    // Switched on before the first request, so that whatever it adds to the log is covered by the
    // scan below.
    Quillory::LogController::SetDuplicateToConsole(true);
    ASSERT_TRUE(server.Command(Json{{"cmd", "binding_reply"},
                                    {"event", "check_binded_id"},
                                    {"data", Json{{"binded_id", "P77"}, {"binded_hash", "s3cr3t-hash"}}}}));
    platform().SignInNow();
    binding();
    ASSERT_TRUE(Until([&] { return binding().BindedHash().has_value(); }));
    EXPECT_EQ(*binding().BindedId(), "P77");
    EXPECT_EQ(*binding().BindedHash(), "s3cr3t-hash");
    const std::string token = platform().IdentityToken();
    for (const auto& e : tw.logs()) {
        EXPECT_EQ(e.message.find("s3cr3t-hash"), std::string::npos) << e.message;
        // The token has the form "id:credential" and the part after the colon is what must not
        // appear; the account id may. For "g1:abc" the search text is "abc". Without a colon, npos
        // + 1 wraps to 0 and the whole token is searched for.
        EXPECT_EQ(e.message.find(token.substr(token.find(':') + 1)), std::string::npos) << e.message;
    }
    // Signing out of the platform forgets the secret.
    platform().SignOut();
    ASSERT_TRUE(Until([&] { return !binding().BindedHash(); }));
    EXPECT_FALSE(binding().BindedId());
}

// With tokens required, a claim whose credential was made with the wrong key leaves the answers
// unknown, and the client goes on asking until the credential is right.
TEST_F(SocialAccountBindingServerTest, TheServerRefusesAClaimWithoutAValidCredential) {
    ASSERT_TRUE(server.Command(Json{{"cmd", "binding_require_token"}, {"on", true}}));
    platform().tokenKey = "not-the-platform-key";  // a forged credential
    platform().SignInNow();
    binding();
    // At least two, because the refused question is repeated while the world steps and the exact
    // number depends on timing.
    ASSERT_TRUE(Until([&] { return Count("check_binded_id") >= 2; }));  // refused, so asked again
    EXPECT_FALSE(binding().BindedId());
    EXPECT_FALSE(binding().BindedHash());
    // The genuine credential is accepted.
    platform().tokenKey = Services::PlatformSignIn().tokenKey;
    // No new sign-in or reset is needed: one of the repeated questions carries a credential made
    // with the restored key and is accepted.
    ASSERT_TRUE(Until([&] { return binding().BindedId().has_value(); }));
    EXPECT_EQ(*binding().BindedId(), playerId);
}

TEST_F(SocialAccountBindingServerTest, MarkIdUnusedFreesThePlayersAccount) {
    // Bound before the binding is first used, so that the first player question already finds
    // android_old.
    ASSERT_TRUE(server.Command(Json{{"cmd", "bind"}, {"social_id", "android_old"}, {"player_id", playerId}}));
    binding();
    ASSERT_TRUE(Until([&] { return binding().SocialId() == std::optional<std::string>("android_old"); }));
    SocialAccountBinding::MarkIdUnused(playerId);
    ASSERT_TRUE(server.WaitEvents("mark_id_unused", 1));
    EXPECT_EQ(server.Events("mark_id_unused")[0]["data"]["player_id"], playerId);
    // Losing the authorisation clears the answers; the player is asked again.
    Quillory::AuthorizationState::Current().Leave();
    // Checked without a step in between, so leaving the authorised state must clear the answer at
    // once.
    EXPECT_FALSE(binding().SocialId());
    Quillory::AuthorizationState::Current().EnterAuthorized();
    ASSERT_TRUE(Until([&] { return binding().SocialId().has_value(); }));
    // Known but empty: the server no longer links android_old to the player, and the platform
    // never signed in during this test, so no other account took its place.
    EXPECT_EQ(*binding().SocialId(), "");
}

}  // namespace
