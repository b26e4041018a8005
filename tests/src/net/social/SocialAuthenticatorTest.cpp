/*
 * Exercises the static sign-in front and the providers behind it, with a scripted platform sign-in
 * instead of a server. The front passes calls to one provider, which reports back through the
 * authenticated and failed events. The fixture writes these as letters into one string, "A" for
 * success and "F" for failure, so a single comparison checks their number and order. Whether a
 * letter appears before or after a Step matters, because the providers differ in when they report.
 * Account data has to be set before the sign-in that uses it.
 */
#include <gtest/gtest.h>

#include "core/platform/StorePlatform.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/social/AmazonSocialIdProvider.h"
#include "net/social/AndroidPlatformAccount.h"
#include "net/social/EditorGameCenter.h"
#include "net/social/GpgFacade.h"
#include "net/social/SocialAuthenticator.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/PlatformSignIn.h"
#include "support/TestWorld.h"

using Quillory::SocialAuthenticator;
using Services::PlatformSignIn;

namespace {

class SocialAuthenticatorTest : public ::testing::Test {
protected:
    // The runner object is created first because delayed work such as the Amazon failure needs a
    // coroutine host. The two handlers are registered ahead of those a test adds, so they also run
    // ahead of them.
    void SetUp() override {
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        SocialAuthenticator::AddAuthenticated([this] { events += "A"; });
        SocialAuthenticator::AddAuthenticationFailed([this] { events += "F"; });
        platform().accountId = "g123";
        platform().accountName = "Whiskers";
    }
    PlatformSignIn& platform() { return PlatformSignIn::Current(); }
    // Any name other than "amazon" gives the Android provider. Tests that skip this call get the
    // provider chosen from the runtime platform.
    void Use(const char* name) {
        if (std::string(name) == "amazon") SocialAuthenticator::UseProvider(std::make_unique<Quillory::AmazonSocialIdProvider>());
        else SocialAuthenticator::UseProvider(std::make_unique<Quillory::AndroidPlatformAccount>());
    }

    Testing::TestWorld tw;
    std::string events;
};

// The choice is made in three stages. The editor flag wins over everything, so (true, 8, Amazon)
// is "editor". Next, platform 8 gives "ios" whatever the edition. On platform 11 the edition
// decides: RevevoDuru gives "android", while Amazon and None both give "amazon".
TEST_F(SocialAuthenticatorTest, ProviderChoicePerPlatform) {
    using E = Core::Defs::RuntimeAndroidEdition;
    struct Case {
        bool editor;
        int32_t platform;
        E edition;
        const char* name;
    } cases[] = {
        {true, 11, E::RevevoDuru, "editor"},  {true, 8, E::Amazon, "editor"},   {false, 8, E::RevevoDuru, "ios"},
        {false, 8, E::Amazon, "ios"},         {false, 11, E::RevevoDuru, "android"}, {false, 11, E::Amazon, "amazon"},
        {false, 11, E::None, "amazon"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SocialAuthenticator::ChooseProvider(c.editor, c.platform, c.edition)->PlatformName(), c.name)
            << c.editor << " " << c.platform << " " << static_cast<int>(c.edition);
    }
    // This build runs as the Google Lite edition on Android; an editor code picks the substitute.
    EXPECT_EQ(SocialAuthenticator::Provider().PlatformName(), "android");
}

// This provider never succeeds, yet it reports one frame late, so a caller can finish its own work
// before the event arrives. The forced call is delayed in the same way, unlike on Android, where
// it fails at once.
TEST_F(SocialAuthenticatorTest, AmazonFailsOneFrameLaterAndHasNoId) {
    Use("amazon");
    SocialAuthenticator::Authenticate();
    SocialAuthenticator::Authenticate();  // restarts the routine: still one failure
    EXPECT_EQ(events, "");
    tw.Step();
    EXPECT_EQ(events, "F");
    // Three more steps show that the first of the two calls left no routine behind that would
    // report a second failure.
    tw.Step(3);
    EXPECT_EQ(events, "F");
    SocialAuthenticator::AuthenticateForce();
    tw.Step();
    EXPECT_EQ(events, "FF");
    EXPECT_FALSE(SocialAuthenticator::IsAuthenticated());
    EXPECT_EQ(SocialAuthenticator::PlayerSocialId(), "");
    EXPECT_EQ(SocialAuthenticator::IdentityToken(), "");
}

// The plain call stays silent unless it succeeds, so a caller can't wait for a failure event. The
// forced call raises a failure before the platform has answered and may raise success afterwards,
// so listeners have to cope with "F" followed by "A" for one request.
TEST_F(SocialAuthenticatorTest, AndroidSignInReportsOnlySuccessAndForceFailsAtOnce) {
    Use("android");
    platform().promptSucceeds = false;
    SocialAuthenticator::Authenticate();
    tw.Step(2);
    EXPECT_EQ(events, "");  // a status other than success reports nothing
    ASSERT_EQ(platform().requests.size(), 1u);
    EXPECT_EQ(platform().requests[0], Services::SignInInteractivity::CanPromptOnce);

    platform().promptSucceeds = true;
    SocialAuthenticator::AuthenticateForce();
    EXPECT_EQ(events, "F");  // at once
    EXPECT_EQ(platform().requests.back(), Services::SignInInteractivity::CanPromptAlways);
    tw.Step();
    EXPECT_EQ(events, "FA");  // the later success
    EXPECT_TRUE(SocialAuthenticator::IsAuthenticated());

    // Already signed in: nothing is asked and no event is raised.
    const size_t asked = platform().requests.size();
    // The number of requests is compared as well as the events, because a request without a
    // visible event would otherwise go unnoticed.
    SocialAuthenticator::Authenticate();
    SocialAuthenticator::AuthenticateForce();
    tw.Step(2);
    EXPECT_EQ(events, "FA");
    EXPECT_EQ(platform().requests.size(), asked);
}

TEST_F(SocialAuthenticatorTest, SocialIdFormAndCredential) {
    Use("android");
    EXPECT_EQ(SocialAuthenticator::PlayerSocialId(), "");
    EXPECT_EQ(SocialAuthenticator::IdentityToken(), "");
    platform().SignInNow();
    EXPECT_EQ(SocialAuthenticator::PlayerSocialId(), "android_g123");
    const std::string token = SocialAuthenticator::IdentityToken();
    // rfind with position 0 can match at the very start only, which makes this a starts-with test.
    // The whole token is 5 + 40 = 45 characters long.
    EXPECT_EQ(token.rfind("g123:", 0), 0u);
    EXPECT_EQ(token.size(), std::string("g123:").size() + 40);
    // The id changes form between 1 and 2: the values 0 and 1 give the plain form, 2 and 7 the
    // gift form.
    struct Case {
        int32_t gifts;
        const char* id;
    } cases[] = {{0, "android_g123"}, {1, "android_g123"}, {2, "android_gift_g123"}, {7, "android_gift_g123"}};
    for (const auto& c : cases) {
        // There is no new sign-in between the rows, so the id is worked out from the stored number
        // at the time of the call. The same account therefore changes its id as soon as the number
        // goes from 1 to 2.
        Quillory::PrefsStorage::Instance().SetInt32(Quillory::AndroidPlatformAccount::kGiftsKey, c.gifts);
        EXPECT_EQ(SocialAuthenticator::PlayerSocialId(), c.id) << c.gifts;
    }
    Quillory::GpgFacade::Instance().SignOut();
    EXPECT_EQ(SocialAuthenticator::PlayerSocialId(), "");
}

TEST_F(SocialAuthenticatorTest, ResumingSignedOutStartsANormalSignInExceptOnAmazonAndInTheEditor) {
    // requests is the number of sign-in requests expected after one pause and resume. Platform 16
    // is the editor; the fourth row is Android with the Amazon provider put in by hand.
    struct Case {
        int32_t platform;
        bool amazon;
        size_t requests;
    } cases[] = {{11, false, 1}, {8, false, 1}, {16, false, 0}, {11, true, 0}};
    for (const auto& c : cases) {
        // A world of its own for each row gives an empty request list and a fresh provider choice;
        // otherwise requests from one row would count in the next.
        Testing::TestWorld world;
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        Core::StorePlatform::SetRuntimePlatform(c.platform);
        if (c.amazon) SocialAuthenticator::UseProvider(std::make_unique<Quillory::AmazonSocialIdProvider>());
        SocialAuthenticator::IsAuthenticated();  // chooses the provider and subscribes
        PlatformSignIn::Current().accountId = "u1";
        world.world().SetApplicationPause(true);
        world.Step();
        // Pausing alone asks for nothing; the request belongs to the resume.
        EXPECT_TRUE(PlatformSignIn::Current().requests.empty()) << c.platform;
        world.world().SetApplicationPause(false);
        world.Step();
        // Has to be an ASSERT, since requests[0] is read below and must exist.
        ASSERT_EQ(PlatformSignIn::Current().requests.size(), c.requests) << c.platform;
        if (c.requests && c.platform == 11) {
            EXPECT_EQ(PlatformSignIn::Current().requests[0], Services::SignInInteractivity::CanPromptOnce);
        }
    }
}

// Handlers run in the order they were added: the fixture's writes "F", the next one throws, and
// the one that would write "x" is never reached. The exception ends in the log and does not escape
// from Step.
TEST_F(SocialAuthenticatorTest, HandlerErrorsAreLoggedAndStopTheLaterHandlers) {
    Use("amazon");
    SocialAuthenticator::AddAuthenticationFailed([] { throw std::runtime_error("boom"); });
    SocialAuthenticator::AddAuthenticationFailed([this] { events += "x"; });
    SocialAuthenticator::Authenticate();
    tw.Step();
    EXPECT_EQ(events, "F");
    EXPECT_TRUE(tw.HasLine("Exception in Aut_hentic_ate 2: boom"));
}

// When the platform call itself fails, neither path lets the error out. The plain call adds no
// letter, so the single "F" comes from the forced one.
TEST_F(SocialAuthenticatorTest, BrokenPlatformCallsAreLoggedAndNeutral) {
    Use("android");
    platform().failCalls = true;
    SocialAuthenticator::Authenticate();
    SocialAuthenticator::AuthenticateForce();
    tw.Step();
    EXPECT_TRUE(tw.HasLine("[GpgFacade.Authenticate] An error occurred while authenticating platform sign-in unavailable"));
    EXPECT_EQ(events, "F");  // the forced path still reports its failure
}

// The first sign-out happens with nobody signed in and still raises the event, so a listener can't
// conclude that an account was there before.
TEST_F(SocialAuthenticatorTest, GpgSignOutAlwaysRaisesSignedOut) {
    int signedOut = 0;
    Quillory::GpgFacade::Instance().AddSignedOut([&](Quillory::GpgFacade&) { ++signedOut; });
    Quillory::GpgFacade::Instance().SignOut();
    EXPECT_EQ(signedOut, 1);
    platform().SignInNow();
    EXPECT_TRUE(Quillory::GpgFacade::Instance().IsAuthenticated());
    Quillory::GpgFacade::Instance().SignOut();
    EXPECT_EQ(signedOut, 2);
    EXPECT_FALSE(Quillory::GpgFacade::Instance().IsAuthenticated());
}

TEST_F(SocialAuthenticatorTest, EditorSignInReportsFalseInTheSameFrame) {
    // Set before the provider is first used, as the choice depends on this code.
    Core::StorePlatform::SetRuntimePlatform(16);
    ASSERT_EQ(SocialAuthenticator::Provider().PlatformName(), "editor");
    SocialAuthenticator::Authenticate();
    // Compared without a Step, since this provider reports within the call, unlike the Amazon one.
    EXPECT_EQ(events, "F");
    EXPECT_TRUE(tw.HasLine("[EditorSocialIdProvider] Authenticate result = False"));
    EXPECT_FALSE(SocialAuthenticator::IsAuthenticated());
    EXPECT_EQ(SocialAuthenticator::PlayerSocialId(), "");
}

TEST_F(SocialAuthenticatorTest, EditorIdentityFromJsonOnlyInADeveloperBuild) {
    auto& gc = Quillory::EditorGameCenter::Instance();
    Core::StorePlatform::SetRuntimePlatform(16);
    // A release build refuses, and without an account the player is not signed in.
    gc.SetDeveloperBuild(false);
    EXPECT_FALSE(gc.LoadFromJson(R"({"id":"e1","name":"Dev"})"));
    EXPECT_FALSE(SocialAuthenticator::IsAuthenticated());
    EXPECT_TRUE(tw.HasLine("[EditorGameCenter] LoadFromJson is available in developer builds only"));

    gc.SetDeveloperBuild(true);
    // An identity is taken when the text is a JSON object whose id is a non-empty string. The name
    // may be missing and then reads as empty. A numeric id, an array, empty text and broken JSON
    // are all refused.
    struct Case {
        const char* json;
        bool taken;
        const char* id;
        const char* name;
    } cases[] = {
        {R"({"id":"e1","name":"Dev"})", true, "e1", "Dev"},
        {R"({"id":"e2"})", true, "e2", ""},
        {R"({"id":"","name":"Dev"})", false, "", ""},
        {R"({"name":"Dev"})", false, "", ""},
        {R"({"id":5})", false, "", ""},
        {R"(["e1"])", false, "", ""},
        {"", false, "", ""},
        {"{not json", false, "", ""},
    };
    for (const auto& c : cases) {
        // Every row starts with an account loaded, so the refused rows also show that a bad text
        // removes the earlier account: after {"id":5} the id is empty, not "before".
        gc.LoadFromJson(R"({"id":"before","name":"Before"})");
        EXPECT_EQ(gc.LoadFromJson(c.json), c.taken) << c.json;
        EXPECT_EQ(gc.Authenticated(), c.taken) << c.json;
        EXPECT_EQ(gc.Id(), c.id) << c.json;
        EXPECT_EQ(gc.UserName(), c.name) << c.json;
    }
    gc.LoadFromJson(R"({"id":"e1"})");
    EXPECT_EQ(SocialAuthenticator::PlayerSocialId(), "editor_e1");
    EXPECT_EQ(SocialAuthenticator::IdentityToken(), "");  // the substitute vouches for nobody
    gc.Logout();
    EXPECT_EQ(SocialAuthenticator::PlayerSocialId(), "");
}

}  // namespace
