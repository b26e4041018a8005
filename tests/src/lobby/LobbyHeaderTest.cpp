/*
 * Checks the lobby's header at two levels: the nickname, experience and player id functions run on
 * plain values without a world, while the scene tests load "Lobby" and read what its labels show.
 * The fixture stands in for the token source: it supplies the count through LobbyLinks and keeps
 * the handler that the scene registers, so a test changes the number and then calls the handler
 * itself. A scene test works on components found under the lobby controller's object, and steps
 * the world where a label needs a frame to catch up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "bootstrap/Bootstrap.h"
#include "core/singletons/CoroutineRunner.h"
#include "lobby/CurrencyViewer.h"
#include "lobby/ExperienceProgressViewer.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLinks.h"
#include "lobby/MyPlayerProfileWindow.h"
#include "lobby/PlayerIdSViewer.h"
#include "lobby/ShowGameModesUIButton.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/localisation/Localization.h"
#include "lobby/PlayerNameInput.h"
#include "lobby/PlayerNameViewer.h"
#include "lobby/lobbyAvailableTokensView.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "support/TestWorld.h"
#include "ui/WindowsManager.h"

using namespace Quillory::Lobby;

TEST(LobbyHeader, NicknameCleaning) {
    // An empty optional means that the name is refused, which is different from storing an empty
    // string.
    struct Case {
        std::string typed;
        std::optional<std::string> stored;
    };
    // The limit of 20 counts letters, not bytes. In the last row the Cyrillic letter takes two
    // bytes, so one such letter and 19 x make 20 letters in 21 bytes; a cut at 20 bytes would lose
    // an x.
    const Case cases[] = {
        {"a b\n", "ab"},
        {"   ", std::nullopt},
        {"\r\n", std::nullopt},
        {"tab\there", "tabhere"},
        {"[ff0000]Red[-]", "Red"},                               // the toolkit's mark-up is dropped
        {"[b][/b]", std::nullopt},                                // mark-up only: nothing left
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},  // cut to 20
        {"Кот Кот", "КотКот"},
        {std::string("\xD0\x9A", 2) + std::string(30, 'x'), std::string("\xD0\x9A", 2) + std::string(19, 'x')},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerNameInput::CleanNickname(c.typed), c.stored) << c.typed;
}

TEST(LobbyHeader, ExperienceBarAndTexts) {
    struct Case {
        int32_t level, max, threshold, experience;
        float bar;
        std::string progress, count;
    };
    // The bar is experience over threshold, held at 1: 40/100 gives 0.4, while 250/200 would be
    // 1.25 and gives 1. The text still shows the real 250. At or above the maximum level both
    // texts become "Max." whatever the other numbers are, so level 7 of 5 with threshold 0 passes
    // too.
    const Case cases[] = {
        {1, 5, 100, 40, 0.4f, "40/100", "40"},
        {2, 5, 200, 0, 0.0f, "0/200", "0"},
        {2, 5, 200, 250, 1.0f, "250/200", "250"},  // over the threshold: the bar stays full
        {5, 5, 500, 40, 1.0f, "Max.", "Max."},
        {7, 5, 0, 40, 1.0f, "Max.", "Max."},
        {1, 5, 0, 40, 1.0f, "40/0", "40"},      // no threshold: no division by zero
        {1, 5, -10, -3, 1.0f, "0/0", "0"},      // negatives never shown
    };
    for (const Case& c : cases) {
        const auto v = ExperienceProgressViewer::Compute(c.level, c.max, c.threshold, c.experience);
        EXPECT_FLOAT_EQ(v.bar, c.bar) << c.level << " " << c.threshold << " " << c.experience;
        EXPECT_EQ(v.progress, c.progress);
        EXPECT_EQ(v.count, c.count);
    }
    // With an empty pattern the text falls back to the "ID:" prefix; with a pattern, both places
    // of {0} are filled, not just the first.
    EXPECT_EQ(PlayerIdSViewer::Text("", "p1"), "ID:p1");
    EXPECT_EQ(PlayerIdSViewer::Text("Player {0} ({0})", "p1"), "Player p1 (p1)");
}

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

struct LobbyHeaderScene : ::testing::Test {
    Testing::TestWorld tw;
    int32_t tokens = 7;
    Quillory::Lobby::LobbyLinks::Handler tokensChanged;

    // The links are set before the scene loads, because its token view registers a handler and
    // reads the count through them. The lambdas capture this, so they are usable only while the
    // fixture lives. A failed ASSERT here ends the set-up, and GoogleTest then skips the test
    // body.
    void SetUp() override {
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        Quillory::UI::WindowsManager::Init();
        Quillory::MyPlayerInfo::SetPlayerId("p1");
        auto& links = LobbyLinks::Current();
        links.tokensCount = [this] { return tokens; };
        // One slot is enough for one listener: a second registration would replace the first. The
        // id is a constant 1, and removal ignores it and empties the slot.
        links.addTokensChanged = [this](LobbyLinks::Handler h) {
            tokensChanged = std::move(h);
            return uint64_t{1};
        };
        links.removeTokensChanged = [this](uint64_t) { tokensChanged = nullptr; };
        ASSERT_TRUE(tw.world().Scenes().LoadSceneImmediate("Lobby"));
        tw.Step();
    }
    // The controller is used without a null check, so this may be called only after SetUp has
    // loaded the lobby.
    Engine::GameObject* Root() { return LobbyController::Instance()->gameObject(); }
    template <class T>
    T* Find() {
        return Root()->GetComponentInChildren<T>(true);
    }
};

}  // namespace

TEST_F(LobbyHeaderScene, CountersFollowInventoryChangesAndTokens) {
    CurrencyViewer* coins = nullptr;
    for (auto* c : Root()->GetComponentsInChildren<CurrencyViewer>(true)) {
        if (c->currency == CurrencyViewer::kCoins) coins = c;
    }
    ASSERT_NE(coins, nullptr);
    // The starting balance is read from the label instead of being assumed, so the check is on the
    // difference of 25. std::stoi throws if the label does not begin with a number.
    const int32_t before = std::stoi(coins->countLabel->text());
    ASSERT_TRUE(Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(1001, 25), nullptr,
                                                              Quillory::ItemObtainSource::Dev));
    // The label may follow the inventory some steps later, so the test waits for it within a
    // bound.
    ASSERT_TRUE(tw.StepUntil([&] { return coins->countLabel->text() == std::to_string(before + 25); }, 10));

    auto* view = Find<lobbyAvailableTokensView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->tokensLabel->text(), "7");
    EXPECT_TRUE(view->divTokensLocker->activeSelf());  // no chests yet: the big chest counts as locked
    EXPECT_FALSE(view->divTokensLabel->gameObject()->activeSelf());
    // Changing the field alone tells the view nothing. The handler call makes it ask tokensCount
    // again, and the label goes from 7 to 3.
    tokens = 3;
    ASSERT_TRUE(tokensChanged);
    tokensChanged();
    EXPECT_EQ(view->tokensLabel->text(), "3");
}

TEST_F(LobbyHeaderScene, NicknameInputStoresTheCleanedNameOrShowsTheStoredOne) {
    auto* input = Find<PlayerNameInput>();
    auto* viewer = Find<PlayerNameViewer>();
    ASSERT_TRUE(input && viewer);
    Gui::InputField* field = input->playerNameInput.Get();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->value(), Quillory::Player::MyPlayerInfo::Nickname());

    // Select, SetValue and Unselect imitate one whole edit; the stored name, the field and the
    // separate name label are compared only after the field is left.
    field->Select();
    field->SetValue("a b\n");
    field->Unselect();
    EXPECT_EQ(Quillory::Player::MyPlayerInfo::Nickname(), "ab");
    EXPECT_EQ(field->value(), "ab");
    EXPECT_EQ(viewer->nameLabel->text(), "ab");

    // Blanks clean to no name at all, so the stored "ab" stays and the field returns to it instead
    // of keeping the typed blanks.
    field->Select();
    field->SetValue("   ");
    field->Unselect();
    EXPECT_EQ(Quillory::Player::MyPlayerInfo::Nickname(), "ab");
    EXPECT_EQ(field->value(), "ab");
}

TEST_F(LobbyHeaderScene, GameModesButtonNamesTheCurrentSelectionAndItsFormat) {
    auto* button = Find<ShowGameModesUIButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->choosedGameMapLabel && button->squadModeLabel);
    // The selections are static, so both are cleared first to start from a known state; with
    // neither set the map label is empty.
    Quillory::Modes::GlobalGameModeInfo::SetCommonSelection(nullptr);
    Quillory::Modes::GlobalGameModeInfo::SetGemsGrabSelection(nullptr);
    tw.Step();
    EXPECT_EQ(button->choosedGameMapLabel->text(), "");

    auto duo = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
    duo->GameMode = Quillory::Match::GameMode::BattleRoyale;
    duo->DescriptionKey = "key_0333";
    duo->TeamSize = 2;
    Quillory::Modes::GlobalGameModeInfo::SetGemsGrabSelection(duo);
    tw.Step();
    using Localisation::Localization;
    // Expected texts go through the same lookup as the labels, so the test does not depend on the
    // wording of a language. The format label has its own key, here the one expected for a
    // TeamSize of 2.
    EXPECT_EQ(button->choosedGameMapLabel->text(), Localization::Get("key_0333"));
    EXPECT_EQ(button->choosedGameMapLabelShadow->text(), Localization::Get("key_0333"));
    EXPECT_EQ(button->squadModeLabel->text(), Localization::Get("key_0346"));
}

TEST_F(LobbyHeaderScene, TheOwnProfileShowsTheClansLogoNameRoleAndTrophies) {
    const auto logo = std::make_shared<const Gui::Texture>(Gui::Texture{"clan_logo_3", 0, 0});
    MyPlayerProfileWindow::GetLinks().currentClan = [&]() -> std::optional<MyPlayerProfileWindow::Clan> {
        return MyPlayerProfileWindow::Clan{"Whiskers", "Member", 1200, logo};
    };
    // The clan link has to be in place before the window is shown, since the checks follow at once
    // without a step.
    MyPlayerProfileWindow::Show();
    auto* window = MyPlayerProfileWindow::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->playerInClan && window->playerClanTexture);
    EXPECT_TRUE(window->playerInClan->activeSelf());
    EXPECT_FALSE(window->playerNotInClan->activeSelf());
    // Comparing shared pointers compares addresses, so the window must show this very texture and
    // not an equal copy.
    EXPECT_EQ(window->playerClanTexture->mainTexture(), logo);
    EXPECT_EQ(window->playerClanNameLabel->text(), "Whiskers");
    EXPECT_EQ(window->playerClanRoleLabel->text(), "Member");
    EXPECT_EQ(window->playerClanTrophiesAmountLabel->text(), "1200");
}
