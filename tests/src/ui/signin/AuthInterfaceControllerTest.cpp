/*
 * Assembles a sign-in controller by hand and checks which windows it activates, how it restyles
 * the offline buttons and which events its click methods raise. SetUp stands in for the scene: it
 * fills the controller's fields with inactive windows and two sprite buttons, then runs one frame.
 * The tests call the controller and read object state back as strings through Shown() and
 * Buttons(). Events are reached through static accessors, so listeners attach to the class and not
 * to the controller instance.
 */
#include <gtest/gtest.h>

#include "net/FirstLaunchInfo.h"
#include "net/OfflineModController.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"
#include "ui/signin/AccountBlockedWindow.h"
#include "ui/signin/AuthInterfaceController.h"

using Quillory::UI::AuthInterfaceController;
using Kind = AuthInterfaceController::ProblemKind;

namespace {

class AuthInterfaceControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        auto* root = Engine::GameObject::Create("AuthInterface");
        ui = root->AddComponent<AuthInterfaceController>();
        // Windows start inactive, so Shown() reports only what the controller itself has
        // activated.
        auto window = [&](const char* name) {
            auto* go = Engine::GameObject::Create(name, root->transform());
            go->SetActive(false);
            return go;
        };
        ui->_bannedGO = window("Banned");
        blocked = ui->_bannedGO.Get()->AddComponent<Quillory::UI::AccountBlockedWindow>();
        ui->_reconnectWindow = window("Reconnect");
        ui->_reconnectOrOfflineWindow = window("Network");
        ui->_reconnectOrOfflineWindowSocket = window("Socket");
        ui->_maintenanceOfflineWindowServer = window("Maintenance");
        // The sprite name doubles as the object name and differs per button, so a test can tell
        // that each button got its own look back and not its neighbour's.
        for (const char* sprite : {"offline_a", "offline_b"}) {
            auto* b = Engine::GameObject::Create(sprite, root->transform());
            b->AddComponent<Gui::Sprite>()->SetSpriteName(sprite);
            b->AddComponent<Gui::Button>();
            ui->_offlineButtonsForRealtimeDisabling.push_back(b);
        }
        ui->_offlineButtonsForRealtimeDisabling.push_back(nullptr);  // a missing object is skipped
        ui->_inactiveButtonSpriteName = "offline_grey";
        dev = Engine::GameObject::Create("Dev", root->transform());
        ui->devObjects.push_back(dev);
        tw.Step();
    }
    // Joins the names of active windows in the fixed order of the list, not in the order they were
    // opened: ShowReconnect() followed by ShowAccountBlocked() still reads "Banned,Reconnect".
    std::string Shown() const {
        std::string s;
        for (auto* go : {ui->_bannedGO.Get(), ui->_reconnectWindow.Get(), ui->_reconnectOrOfflineWindow.Get(),
                         ui->_reconnectOrOfflineWindowSocket.Get(), ui->_maintenanceOfflineWindowServer.Get()}) {
            if (go->activeSelf()) s += (s.empty() ? "" : ",") + go->name();
        }
        return s;
    }
    // Writes sprite name, then + for enabled or - for disabled, with a space after each button.
    // The bound is 2 because the third list entry is the null one from SetUp.
    std::string Buttons() const {
        std::string s;
        for (size_t i = 0; i < 2; ++i) {
            auto* go = ui->_offlineButtonsForRealtimeDisabling[i].Get();
            s += go->GetComponent<Gui::Sprite>()->spriteName() + (go->GetComponent<Gui::Button>()->enabled() ? "+ " : "- ");
        }
        return s;
    }

    Testing::TestWorld tw;
    AuthInterfaceController* ui = nullptr;
    Quillory::UI::AccountBlockedWindow* blocked = nullptr;
    Engine::GameObject* dev = nullptr;
};

TEST_F(AuthInterfaceControllerTest, EachProblemShowsItsWindowAndHideAllHidesThemAll) {
    EXPECT_FALSE(dev->activeSelf());  // a build without verbose logging hides the developer objects
    struct Case {
        Kind kind;
        const char* window;
    };
    // Kind::None has no window of its own and falls back to the network one. HideAll() after each
    // case keeps a window from leaking into the next expectation.
    for (const Case& c : {Case{Kind::None, "Network"}, Case{Kind::NoNetworkConnection, "Network"},
                          Case{Kind::NoSocketConnection, "Socket"}, Case{Kind::ServerMaintenance, "Maintenance"}}) {
        ui->ShowProblem(c.kind);
        EXPECT_EQ(Shown(), c.window) << static_cast<int>(c.kind);
        ui->HideAll();
    }
    // These two windows may be open together; showing the second does not close the first.
    ui->ShowReconnect();
    ui->ShowAccountBlocked();
    EXPECT_EQ(Shown(), "Banned,Reconnect");
    ui->HideAll();
    EXPECT_EQ(Shown(), "");
}

TEST_F(AuthInterfaceControllerTest, OfflineButtonsAreGreyedOutUntilOfflinePlayIsOffered) {
    ui->ShowProblem(Kind::NoSocketConnection);
    EXPECT_EQ(Buttons(), "offline_grey- offline_grey- ");
    Quillory::OfflineModController::Hooks().playerLevel = [] { return 5; };
    Quillory::FirstLaunchInfo::MarkLaunched();
    ASSERT_TRUE(Quillory::OfflineModController::IsOfflineAvailable());
    // The buttons are grey at this point, so getting offline_a and offline_b back requires the
    // controller to have kept the names it replaced.
    ui->ShowProblem(Kind::NoNetworkConnection);
    EXPECT_EQ(Buttons(), "offline_a+ offline_b+ ");
}

TEST_F(AuthInterfaceControllerTest, PressesBecomeEventsOnlyWhenSomeoneListens) {
    ui->OnGoOfflineClick();  // no handler: nothing
    std::string got;
    AuthInterfaceController::GoOfflineRequested().Add([&] { got += "O"; }).Detach();
    AuthInterfaceController::ReconnectRequested().Add([&] { got += "R"; }).Detach();
    AuthInterfaceController::StartAsNewPlayerRequested().Add([&] { got += "N"; }).Detach();
    AuthInterfaceController::CallSupportRequested().Add([&] { got += "S"; }).Detach();
    // Listeners exist by now, but the blocked window forwards its presses only after
    // ShowAccountBlocked() has run.
    blocked->U_ContactUsClicked();  // not bound yet: nothing
    ui->OnGoOfflineClick();
    ui->OnReconnectClick();
    ui->OnStartAsNewPlayerClick();
    ui->OnCallSupportClick();
    ui->ShowAccountBlocked();
    blocked->U_ContactUsClicked();
    blocked->U_StartNewGameClicked();
    // The four controller clicks give "ORNS"; the blocked window then adds "S" for contact and "N"
    // for a new game.
    EXPECT_EQ(got, "ORNSSN");
}

}  // namespace
