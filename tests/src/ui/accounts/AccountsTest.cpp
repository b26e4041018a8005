/*
 * Checks the account screens: which state and buttons they show for a given sign-in and binding,
 * and which window or progress choice a click leads to. The fixture replaces the hooks in
 * AccountsNeighbours with recorders, so a click ends up in opened or choice. Tests set the
 * platform account and the binding answers by hand, then step the world so that the components
 * refresh. The later tests load the shipped templates from the assets folder, which requires the
 * component types to be registered and the data root to be set beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "platform/engine/Resources.h"
#include "support/TempDir.h"
#include "ui/accounts/PlatformIds.h"

#include "core/platform/StorePlatform.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/AuthorizationManager.h"
#include "net/social/AndroidPlatformAccount.h"
#include "net/social/GpgFacade.h"
#include "net/social/IosSocialIdProvider.h"
#include "net/social/SocialAccountBinding.h"
#include "net/social/SocialAuthenticator.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/services/PlatformSignIn.h"
#include "support/TestWorld.h"
#include "ui/BackSystem.h"
#include "ui/accounts/AccountsInPlayerProfile.h"
#include "ui/accounts/AccountsMenuItem.h"
#include "ui/accounts/AccountsMenuUI.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/accounts/PlatformDependentLocalize.h"
#include "ui/accounts/ProgressInfoWindow.h"
#include "ui/accounts/StartNewGameWindow.h"

using Quillory::SocialAccountBinding;
using Quillory::UI::AccountsMenuItem;
using State = AccountsMenuItem::State;
using Opt = std::optional<std::string>;

namespace {

class AccountsTest : public ::testing::Test {
protected:
    // Prepares the shared services before any component is added: a coroutine runner, initialised
    // storage, the recording hooks and a platform account. If storage fails to initialise, the
    // fatal assertion here keeps the test body from running.
    void SetUp() override {
        Engine::GameObject::Create("Runner")->AddComponent<Core::CoroutineRunner>();
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000123)));
        auto& n = Quillory::UI::AccountsNeighbours::Current();
        n.localPlayerId = [] { return std::string("P1"); };
        n.nickname = [] { return std::string("Tabby"); };
        n.openWindow = [this](const std::string& path) { opened.push_back(path); };
        // The callback is stored and not called, so a test decides when the player picks the other
        // progress.
        n.startProgressChoice = [this](const std::string& local, const std::string& other, std::function<void()> chooseOther) {
            choice = local + "/" + other;
            chooseOtherProgress = std::move(chooseOther);
        };
        // The account id g1 appears in the binding tests as android_g1, the form in which social
        // ids are compared.
        platform().accountId = "g1";
        platform().accountName = "Whiskers";
        SocialAccountBinding::SetLocalPlayerIdSource([] { return Opt(); });  // the watchers stay quiet
    }
    Services::PlatformSignIn& platform() { return Services::PlatformSignIn::Current(); }
    SocialAccountBinding& binding() { return SocialAccountBinding::Instance(); }
    // Each call creates a separate object for its component, so components added this way do not
    // share one.
    template <class T>
    T* Add() {
        return Engine::GameObject::Create("UI")->AddComponent<T>();
    }

    Testing::TestWorld tw;
    std::vector<std::string> opened;
    std::string choice;
    std::function<void()> chooseOtherProgress;
};

TEST(AccountsItemStates, OneStatePerCombination) {
    struct Case {
        bool signedIn;
        // The social id the current player is bound to. An answer that has not arrived is nullopt,
        // and the table expects the same state for it as for a player without a binding.
        Opt socialId;
        const char* remembered;
        State state;
    } cases[] = {
        {false, std::nullopt, "", State::NotLoggedNoIdBinding},
        {false, "", "", State::NotLoggedNoIdBinding},
        {true, std::nullopt, "", State::LoggedInNotBinded},
        {true, "", "", State::LoggedInNotBinded},
        {true, "android_g1", "", State::LoggedIdCorrectlyBinded},
        {true, "android_g2", "", State::LoggedIdMisbinded},
        {true, "android_g2", "android_g2", State::LoggedIdMisbinded},  // signed in: the live id decides
        {false, "android_g1", "android_g1", State::LoggedIdCorrectlyBinded},
        {false, "android_g1", "", State::LoggedIdMisbinded},  // nothing remembered
        {false, "android_g1", "android_g9", State::LoggedIdMisbinded},
    };
    for (const auto& c : cases) {
        // The live id exists in the signed-in rows alone, where it is compared with the bound id:
        // android_g2 against android_g1 is misbound. Signed-out rows compare the bound id with the
        // remembered one, so android_g1 is correct when android_g1 was remembered and misbound
        // when it was android_g9.
        const std::string playerSocialId = c.signedIn ? "android_g1" : "";
        EXPECT_EQ(AccountsMenuItem::ChooseState(c.signedIn, c.socialId, playerSocialId, c.remembered), c.state)
            << c.signedIn << " " << c.socialId.value_or("<null>") << " " << c.remembered;
    }
}

TEST_F(AccountsTest, ItemShowsTheBindingAndBlocksItsButtonsUntilTheAnswerOrWhileOffline) {
    auto* item = Add<AccountsMenuItem>();
    platform().SignInNow();
    tw.Step();
    // An unknown binding shows the same state as a free account. The disabled buttons are what
    // keep the player from acting on it too early.
    EXPECT_EQ(item->state, State::LoggedInNotBinded);  // answers not yet received
    EXPECT_FALSE(item->bindingButtonsEnabled);
    EXPECT_EQ(item->socialNameLabel, "Whiskers");
    // The binding has two directions: the account this player is tied to, and the player the
    // signed-in account is tied to. Here they agree, g1 with P1, so the state is correct.
    binding().SetSocialId("android_g1");
    binding().SetBindedId("P1");
    tw.Step();
    EXPECT_EQ(item->state, State::LoggedIdCorrectlyBinded);
    EXPECT_TRUE(item->bindingButtonsEnabled);
    EXPECT_TRUE(item->notSignedInButtonsEnabled);
    // Offline mode disables both button groups, and leaving it brings the binding buttons back
    // without a new answer from the binding.
    Core::Defs::SetIsOfflineMode(true);
    tw.Step();
    EXPECT_FALSE(item->bindingButtonsEnabled);
    EXPECT_FALSE(item->notSignedInButtonsEnabled);
    Core::Defs::SetIsOfflineMode(false);
    tw.Step();
    EXPECT_TRUE(item->bindingButtonsEnabled);
    // The bound id android_g1 survives the sign-out, but there is no live id and no remembered one
    // to match it, so the state turns to misbound and the name is cleared.
    Quillory::GpgFacade::Instance().SignOut();
    tw.Step();
    EXPECT_EQ(item->state, State::LoggedIdMisbinded);  // bound, signed out, nothing remembered
    EXPECT_EQ(item->socialNameLabel, "");
}

TEST_F(AccountsTest, ProfileSectionPerPlatformAndSignInState) {
    struct Case {
        int32_t platform;
        bool signedIn;
        // Whether the binding answers have arrived. The second row shows why it matters: already
        // signed in but unanswered, the profile still shows the sign-in button, though disabled.
        bool answered;
        bool signedInButton, signInButton, signInEnabled, warning, signOut;
    } cases[] = {
        {11, false, false, false, true, true, true, false},
        {11, true, false, false, true, false, false, false},
        {11, true, true, true, false, false, false, true},
        {8, false, false, false, true, true, false, false},  // iOS: no warning
        {8, true, true, true, false, false, false, false},   // iOS: no sign-out
    };
    for (const auto& c : cases) {
        // Every row gets its own world, so the platform, the account and the player id source are
        // set again here instead of being taken from SetUp.
        Testing::TestWorld world;
        Core::StorePlatform::SetRuntimePlatform(c.platform);
        Services::PlatformSignIn::Current().accountId = "g1";
        if (c.signedIn) Services::PlatformSignIn::Current().SignInNow();
        SocialAccountBinding::SetLocalPlayerIdSource([] { return Opt(); });
        // Setting both ids marks the answers as received. Unanswered rows leave them untouched,
        // which is a different case from an answer that names no binding.
        if (c.answered) {
            SocialAccountBinding::Instance().SetSocialId("");
            SocialAccountBinding::Instance().SetBindedId("");
        }
        auto* profile = Engine::GameObject::Create("Profile")->AddComponent<Quillory::UI::AccountsInPlayerProfile>();
        world.Step();
        const std::string at = std::to_string(c.platform) + " " + std::to_string(c.signedIn) + std::to_string(c.answered);
        EXPECT_EQ(profile->signedInButtonShown, c.signedInButton) << at;
        EXPECT_EQ(profile->signInButtonShown, c.signInButton) << at;
        // The enabled flag is compared for rows that show the button; for a hidden one the table
        // makes no demand on it.
        if (c.signInButton) {
            EXPECT_EQ(profile->signInButtonEnabled, c.signInEnabled) << at;
        }
        EXPECT_EQ(profile->warningShown, c.warning) << at;
        EXPECT_EQ(profile->signOutShown, c.signOut) << at;
    }
}

TEST_F(AccountsTest, IosSignInButtonOnlyOpensTheWarning) {
    Core::StorePlatform::SetRuntimePlatform(8);
    // The iOS provider is installed before the button is used. The click then ends in the warning
    // window, and the empty request list proves that no sign-in was started.
    Quillory::SocialAuthenticator::UseProvider(std::make_unique<Quillory::IosSocialIdProvider>());
    auto* profile = Add<Quillory::UI::AccountsInPlayerProfile>();
    profile->U_Authenticate();
    tw.Step();
    EXPECT_EQ(opened, std::vector<std::string>{"UI/AccountsInLobby/AccountProgressWarning"});
    EXPECT_TRUE(platform().requests.empty());
}

TEST_F(AccountsTest, AnAccountBoundToAnotherPlayerStartsTheProgressChoice) {
    platform().SignInNow();
    binding().SetSocialId("android_g1");
    // The signed-in account belongs to P77 while the local player is P1, and this mismatch sends
    // the click to the progress choice instead of a window.
    binding().SetBindedId("P77");
    binding().SetBindedHash("h77");
    auto* item = Add<AccountsMenuItem>();
    item->U_UpdateBindingClick();
    EXPECT_EQ(choice, "P1/P77");
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(chooseOtherProgress);
    // Picking the other progress switches the authorised player to P77. No window is opened on
    // this path.
    chooseOtherProgress();
    EXPECT_EQ(Quillory::AuthorizationManager::Instance().UniqueId(), "P77");
    EXPECT_TRUE(opened.empty());
    // Bound to this player: the start-new-game window instead.
    binding().SetBindedId("P1");
    // The localPlayerId hook still returns P1 after the switch above, so an account bound to P1
    // counts as this player's own.
    item->U_UpdateBindingClick();
    EXPECT_EQ(opened, std::vector<std::string>{AccountsMenuItem::kStartNewGamePath});
}

TEST_F(AccountsTest, SigningInFromTheItemToAFreeAccountOpensStartNewGameOnceBothAnswersArrive) {
    // One of the two answers is known from the start. The other must wait for the new account,
    // which is the gap the steps below look into.
    binding().SetSocialId("android_old");  // the current player is bound to another account
    auto* item = Add<AccountsMenuItem>();
    // Nobody is signed in yet, so the click begins with a sign-in request that is allowed to
    // prompt.
    item->U_UpdateBindingClick();
    ASSERT_EQ(platform().requests.size(), 1u);
    EXPECT_EQ(platform().requests[0], Services::SignInInteractivity::CanPromptAlways);
    tw.Step(3);  // signed in; the binding answer is still unknown
    EXPECT_TRUE(Quillory::SocialAuthenticator::IsAuthenticated());
    // The sign-in is complete, but without the account's binding the item can't tell a free
    // account from a taken one, so it holds the window back.
    EXPECT_EQ(item->startNewGameOpened, 0);
    binding().SetBindedId("");  // the new account is free
    tw.Step(2);
    EXPECT_EQ(item->startNewGameOpened, 1);
    EXPECT_EQ(opened, std::vector<std::string>{AccountsMenuItem::kStartNewGamePath});
    // Extra frames show that the pending request is used up: the window must not open again on
    // each refresh.
    tw.Step(5);
    EXPECT_EQ(item->startNewGameOpened, 1);
}

// The shipped window: it names the current player, the back button does nothing while it shows,
// and each of its buttons reports its choice and closes it.
TEST_F(AccountsTest, StartNewGameBlocksTheBackButtonAndClosesOnEitherButton) {
    using Quillory::UI::StartNewGameWindow;
    // Templates name their components by type, so the types must be registered before Show can
    // build a window from one.
    Bootstrap::RegisterAllComponents(tw.world().Registry());
    // An empty data root has no template. Show must then return null, leave IsShown false and log,
    // rather than half open a window.
    Testing::TempDir empty;
    tw.world().resources().SetDataRoot(empty.path());
    EXPECT_EQ(StartNewGameWindow::Show(nullptr), nullptr);
    EXPECT_FALSE(StartNewGameWindow::IsShown());
    EXPECT_TRUE(tw.HasLineContaining("[StartNewGameWindow.Show]"));
    tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");

    auto* back = Quillory::UI::BackSystem::Instance();
    bool backRan = false;
    // Registered before the window opens, so it lies below the window in the back list. If the
    // window did not take the key, this callback would run.
    back->Register([&] { backRan = true; }, "below");
    // Gives null when the child is absent, so the assertion in the loop reports it before Click is
    // called on it.
    auto buttonOf = [](StartNewGameWindow* w, const char* name) {
        auto* t = w->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<Gui::Button>() : nullptr;
    };
    for (auto [choice, button] : {std::pair{StartNewGameWindow::Choice::Stay, "StayButton"},
                                  std::pair{StartNewGameWindow::Choice::CreateNew, "CreateNewButton"}}) {
        SCOPED_TRACE(button);
        auto* w = StartNewGameWindow::Show(nullptr);
        ASSERT_NE(w, nullptr);
        // The task is taken before the click, because the click both completes it and closes the
        // window.
        auto task = w->ResultTask();
        EXPECT_TRUE(StartNewGameWindow::IsShown());
        ASSERT_TRUE(w->_idLabel && w->_nameLabel);
        EXPECT_EQ(w->_idLabel->text(), "ID: P1");
        EXPECT_EQ(w->_nameLabel->text(), "Tabby");
        Platform::Input::Of(tw.world()).QueueKeyTap(Platform::KeyCode::Escape);
        tw.Step();
        EXPECT_FALSE(backRan);
        auto* b = buttonOf(w, button);
        ASSERT_NE(b, nullptr);
        b->Click();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.Result(), choice);
        // Closing clears the shown state within the click itself, with no step in between.
        EXPECT_FALSE(StartNewGameWindow::IsShown());
        EXPECT_EQ(StartNewGameWindow::ShownInstance(), nullptr);
        tw.Step();
    }
    // Opened from the lobby (no choice): its buttons only close it.
    auto t = tw.world().resources().LoadTemplate(StartNewGameWindow::kTemplatePath);
    ASSERT_TRUE(t);
    // Built straight from the template and not through Show, so no choice is pending. The button
    // deactivates the window and leaves the task incomplete, which means that code waiting for a
    // choice has to open the window through Show.
    auto* lobbyOpened = tw.world().resources().Instantiate(*t)->GetComponent<StartNewGameWindow>();
    ASSERT_NE(lobbyOpened, nullptr);
    auto task = lobbyOpened->ResultTask();
    buttonOf(lobbyOpened, "StayButton")->Click();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(lobbyOpened->gameObject()->activeSelf());
}

TEST(AccountsTexts, PlatformKeysAndItems) {
    using Quillory::UI::AccountsMenuUI;
    using Quillory::UI::PlatformDependentLocalize;
    using Quillory::UI::ProgressInfoWindow;
    struct Case {
        // The Amazon row sets android as well, and amazon takes precedence: it expects Key_7394
        // where the plain Android row expects Key_7393.
        bool android, amazon, lite;
        const char* word;
        const char* info;
        AccountsMenuUI::Items items;
    } cases[] = {
        {false, false, false, "Key_7392", "Key_7402", {true, false, false, false}},
        {true, true, false, "Key_7394", "Key_7397", {false, false, true, false}},
        {true, false, true, "Key_7393", "Key_7401", {false, true, false, false}},
    };
    for (const auto& c : cases) {
        // EXPECT_STREQ compares the text of the keys; a plain equality check on these C strings
        // would compare addresses.
        EXPECT_STREQ(PlatformDependentLocalize::PlatformWordKey(c.android, c.amazon), c.word);
        EXPECT_STREQ(ProgressInfoWindow::InfoKey(c.android, c.amazon), c.info);
        EXPECT_EQ(AccountsMenuUI::ChooseItems(c.android, c.amazon, c.lite), c.items) << c.word;
    }
}

}  // namespace

namespace {

// The shipped accounts window: the build's item is the one shown, in the state of the device's
// account, and its information entry opens the information window. Without its template the menu
// logs the path and opens nothing.
TEST_F(AccountsTest, TheMenuOpensFromItsTemplateAndAMissingTemplateOpensNothing) {
    using Quillory::UI::AccountsMenuUI;
    Bootstrap::RegisterAllComponents(tw.world().Registry());
    Testing::TempDir empty;
    // Begins without a template to show that a failed Show leaves no instance behind and logs
    // exactly one error. The same call succeeds once the data root points to the assets.
    tw.world().resources().SetDataRoot(empty.path());
    AccountsMenuUI::Show();
    EXPECT_EQ(AccountsMenuUI::Instance(), nullptr);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "[AccountsMenuUI.Show] the template UI/AccountsUI is missing"), 1);

    tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
    AccountsMenuUI::Show();
    AccountsMenuUI* menu = AccountsMenuUI::Instance();
    ASSERT_NE(menu, nullptr);
    // The expected items come from ChooseItems for the platform the test runs on, so the checks
    // hold on Android and elsewhere alike. Amazon is passed as false, hence the fixed expectation
    // for its item below.
    const auto items = AccountsMenuUI::ChooseItems(Quillory::UI::PlatformIds::IsAndroid(), false, true);
    EXPECT_EQ(menu->_androidAccountItem->activeSelf(), items.android);
    EXPECT_EQ(menu->_iosAccountItem->activeSelf(), items.ios);
    EXPECT_FALSE(menu->_amazonAccountItem->activeSelf());
    auto* item = (items.android ? menu->_androidAccountItem : menu->_iosAccountItem)->GetComponent<AccountsMenuItem>();
    ASSERT_NE(item, nullptr);
    // The item works out its state during a step, and its state objects are switched to match: the
    // one for the current state is on and the signed-in one is off.
    tw.Step();
    EXPECT_EQ(item->state, State::NotLoggedNoIdBinding);
    ASSERT_TRUE(item->_notLoggedNoIdBinding && item->_loggedInNotBinded) << "the item's state objects";
    EXPECT_TRUE(item->_notLoggedNoIdBinding->activeSelf());
    EXPECT_FALSE(item->_loggedInNotBinded->activeSelf());
    // The handler is looked up by its name as text, so renaming the method would show up here at
    // run time and not when compiling.
    EXPECT_TRUE(item->InvokeClick("U_InfoClick"));
    EXPECT_EQ(opened, std::vector<std::string>{AccountsMenuItem::kInfoPath});
    // Closing drops the instance at once; no step is needed before the menu counts as gone.
    EXPECT_TRUE(menu->InvokeClick("U_Close"));
    EXPECT_EQ(AccountsMenuUI::Instance(), nullptr);
}

}  // namespace
