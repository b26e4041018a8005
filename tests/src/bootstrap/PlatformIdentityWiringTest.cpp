/*
 * Checks how the platform sign-in is configured and what the game's first scenes make of it. Each
 * case gets a fresh world and sets the current sign-in service, either directly or from a settings
 * file. The first test then runs the scenes up to authorization and reads the authenticator and
 * the binding; the second reads the service itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "net/social/SocialAccountBinding.h"
#include "net/social/SocialAuthenticator.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/PlatformSignIn.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

// The first scene is loaded at once, but the move to AuthorizationScene is left to the game, which
// gets up to 180 steps. False means that either the load or the move failed.
bool ReachSignInScene(Testing::TestWorld& tw) {
    if (!tw.world().Scenes().LoadSceneImmediate(Bootstrap::FirstSceneName(tw.world()))) return false;
    return tw.StepUntil([&] { return tw.world().Scenes().GetActiveScene().name == "AuthorizationScene"; }, 180);
}

}  // namespace

TEST(PlatformIdentityWiring, TheFirstScenePromptsTheSignInAndTheBootCreatesTheBinding) {
    struct Case {
        const char* account;
        bool signedInBefore;
        bool promptSucceeds;
        size_t prompts;
        bool signedIn;
    } cases[] = {
        {"", false, true, 1, false},       // no platform account: not signed in
        {"g1", false, true, 1, true},      // the prompt signs in
        {"g1", false, false, 1, false},    // the player cancels
        {"g1", true, true, 0, true},       // already signed in: no prompt
    };
    for (const auto& c : cases) {
        Testing::TestWorld tw;
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        auto& platform = Services::PlatformSignIn::Current();
        // The account is set once the world exists and before the first scene is loaded, because
        // the prompt is made on the way to the authorization scene.
        platform.accountId = c.account;
        platform.promptSucceeds = c.promptSucceeds;
        if (c.signedInBefore) platform.SignInNow();
        ASSERT_TRUE(ReachSignInScene(tw)) << c.account;
        EXPECT_EQ(platform.requests.size(), c.prompts) << c.account << c.promptSucceeds;
        EXPECT_EQ(Quillory::SocialAuthenticator::IsAuthenticated(), c.signedIn) << c.account << c.promptSucceeds;
        // The id depends on being signed in and not just on having an account: in the cancelled
        // case the account is "g1", yet the id is empty.
        EXPECT_EQ(Quillory::SocialAuthenticator::PlayerSocialId(), c.signedIn ? "android_g1" : "");
        EXPECT_NE(Quillory::SocialAccountBinding::InstanceOrNull(), nullptr);
    }
}

TEST(PlatformIdentityWiring, PlatformSignInSettings) {
    Testing::TempDir dir;
    // Fields left out keep their defaults, so an account alone gives promptSucceeds true and
    // signedIn false. An array or unparsable text leaves all three values at their defaults.
    struct Case {
        const char* text;
        const char* account;
        bool promptSucceeds;
        bool signedIn;
    } cases[] = {
        {R"({"accountId":"g7","accountName":"Tom","promptSucceeds":false,"signedIn":true})", "g7", false, true},
        {R"({"accountId":"g7"})", "g7", true, false},
        {R"(["g7"])", "", true, false},
        {"not json", "", true, false},
    };
    for (const auto& c : cases) {
        Testing::TestWorld tw;
        // The same file is overwritten for each case, while the new world keeps "g7" from carrying
        // over into the cases that expect an empty account.
        dir.Write("signin.json", c.text);
        Bootstrap::ConfigurePlatformSignIn(dir / "signin.json");
        const auto& platform = Services::PlatformSignIn::Current();
        EXPECT_EQ(platform.accountId, c.account) << c.text;
        EXPECT_EQ(platform.promptSucceeds, c.promptSucceeds) << c.text;
        EXPECT_EQ(platform.IsSignedIn(), c.signedIn) << c.text;
    }
    Testing::TestWorld tw;
    // A missing file counts as no configuration: the account stays empty and no error is logged.
    Bootstrap::ConfigurePlatformSignIn(dir / "missing.json");
    EXPECT_EQ(Services::PlatformSignIn::Current().accountId, "");
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}
