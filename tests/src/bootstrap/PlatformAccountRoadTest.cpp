/*
 * Runs whole client worlds against a development server to follow a platform account from sign-in
 * to its binding with a player. The fixture owns the server and a temporary folder, and gives each
 * client a data folder and, if asked, a sign-in file. The tests steer the server with commands,
 * wait until the binding report or a window reaches the expected state, and then compare it with
 * the requests the server recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "bootstrap/PlatformBindingReport.h"
#include "net/social/SocialAccountBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "signin/AuthSceneController.h"
#include "ui/accounts/AccountsMenuItem.h"
#include "ui/choice/ChooseProgressWindow.h"
#include "ui/choice/ProgressChooseInLobby.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace {

using Bootstrap::PlatformBindingReport;
using Outcome = PlatformBindingReport::Outcome;

// The device signed in to the stand-in platform account, as scripts/run.sh --platform-account does.
class PlatformAccountRoad : public ::testing::Test {
protected:
    PlatformAccountRoad() : server({"--game", "--data", (dir / "server").string()}) {}
    void SetUp() override { ASSERT_TRUE(server.Running()); }

    // The account is joined into the JSON text without escaping, so it must hold no quotes or
    // backslashes. It also names the file, which lets different accounts stand side by side.
    std::filesystem::path SignIn(const std::string& account) {
        const std::string file = "signin-" + account + ".json";
        dir.Write(file, R"({"accountId":")" + account + R"(","accountName":"Tom","signedIn":true,"promptSucceeds":true})");
        return dir / file;
    }
    // The folder decides whose saved data the client starts from, so two names in one test give
    // two separate players. With an empty account no sign-in file is set. The server is only
    // pointed to and has to outlive the client.
    Testing::ClientWorld::Options Run(const std::string& folder, const std::string& account = {}) {
        Testing::ClientWorld::Options o;
        o.server = &server;
        o.dataFolder = dir / folder;
        if (!account.empty()) o.platformSignIn = SignIn(account);
        return o;
    }

    // Has to stay declared before server: members are built in declaration order and the
    // constructor takes the server's data path from this folder. They are destroyed in reverse, so
    // the server goes first.
    Testing::TempDir dir{"quil-platform"};
    Testing::DevServer server;
};

TEST_F(PlatformAccountRoad, ANewPlayersAccountIsBoundToIt) {
    Testing::ClientWorld client(Run("client", "g1"));
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    ASSERT_TRUE(client.Until([] { return PlatformBindingReport::Read() != Outcome::Pending; }));
    EXPECT_EQ(PlatformBindingReport::Read(), Outcome::Bound);
    EXPECT_EQ(PlatformBindingReport::Describe(Outcome::Bound), "android_g1 bound to this player");
    const auto checks = server.Events("check_binded_id");
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(checks.back()["data"]["social_id"], "android_g1");
}

TEST_F(PlatformAccountRoad, AnAnswerThatNeverComesIsReportedAsAnError) {
    // Sent before the client starts, so that its first binding check already meets the error
    // reply.
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "binding_reply"}, {"event", "check_binded_id"}, {"err_code", 500},
                                            {"times", 1000}}));
    Testing::ClientWorld client(Run("client", "g1"));
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    // The outcome is expected to stay Pending, which leaves no change to wait for; the test lets
    // half a second pass and then reads it.
    Testing::StepRealtimeFor(client.test(), std::chrono::milliseconds(500));
    EXPECT_EQ(PlatformBindingReport::Read(), Outcome::Pending);
    EXPECT_EQ(PlatformBindingReport::Describe(Outcome::Pending).rfind("error: ", 0), 0u);
}

TEST_F(PlatformAccountRoad, AnAccountBoundToAnotherPlayerStartsTheGameChoiceFromTheProfile) {
    std::string other;
    {
        // This client runs without a platform account, and the block destroys it before the second
        // one starts. Its player id is copied out because MyPlayerInfo will later answer for the
        // second player.
        Testing::ClientWorld first(Run("first"));
        ASSERT_TRUE(first.LoadFirstScene());
        ASSERT_TRUE(first.UntilScene("Lobby"));
        other = Quillory::MyPlayerInfo::PlayerId();
    }
    // The binding is made directly on the server, so the second client finds android_g1 already
    // taken when it signs in.
    ASSERT_TRUE(server.Command(Engine::Json{{"cmd", "bind"}, {"social_id", "android_g1"}, {"player_id", other}}));

    Testing::ClientWorld client(Run("second", "g1"));
    Engine::World::Scope scope(client.world());
    ASSERT_TRUE(client.LoadFirstScene());
    // The sign-in asks first; the player keeps this device's progress.
    ASSERT_TRUE(client.Until([] { return Quillory::ChooseProgressWindow::IsShown(); }));
    Quillory::ChooseProgressWindow::Instance()->U_ChooseLocalClick();
    ASSERT_TRUE(client.UntilScene("Lobby"));
    const std::string own = Quillory::MyPlayerInfo::PlayerId();
    // If both clients were the same player, the account would not belong to someone else and the
    // checks below would prove nothing.
    ASSERT_NE(own, other);
    ASSERT_TRUE(client.Until([] { return PlatformBindingReport::Read() == Outcome::BoundToOther; }));
    EXPECT_EQ(PlatformBindingReport::Describe(Outcome::BoundToOther),
              "android_g1 already bound to another player (" + other + ")");
    ASSERT_TRUE(client.Until([] { return Quillory::SocialAccountBinding::Instance().SocialId().has_value(); }));
    // The player has decided: the lobby does not ask again.
    Testing::StepRealtimeFor(client.test(), std::chrono::milliseconds(300));
    ASSERT_FALSE(Quillory::ChooseProgressWindow::IsShown());

    // The profile's binding button, on the lobby's tree.
    auto* lobby = client.world().FindObjectOfType<Quillory::ProgressChooseInLobby>();
    ASSERT_NE(lobby, nullptr);
    // The item is created by hand under the lobby controller, so it shares the lobby's root; the
    // root comparison below shows that the window opens in that same tree.
    auto* item = Engine::GameObject::Create("AccountItem", lobby->transform())
                     ->AddComponent<Quillory::UI::AccountsMenuItem>();
    item->U_UpdateBindingClick();
    ASSERT_TRUE(client.Until([] { return Quillory::ChooseProgressWindow::IsShown(); }));
    auto* window = Quillory::ChooseProgressWindow::Instance();
    EXPECT_EQ(window->Kind(), Quillory::ProgressChoise::Game);
    EXPECT_EQ(window->transform()->root(), lobby->transform()->root());
    // Taking the other progress signs that player in.
    const size_t signIns = server.Reports("http_auth").size();
    window->U_ChooseServerClick();
    // The server's list can already hold earlier sign-ins, so the wait is for growth past the
    // count taken before the click; only then is back() the sign-in this choice caused.
    ASSERT_TRUE(client.Until([&] { return server.Reports("http_auth").size() > signIns; }));
    EXPECT_EQ(server.Reports("http_auth").back()["fields"]["uniq_id"], other);
}

}  // namespace
