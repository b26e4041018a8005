#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/chests/ChestRewardUI.h"
#include "economy/chests/ChestsManager.h"
#include "lobby/ReviewHUDWindow.h"
#include "net/config/ExternalLinks.h"
#include "lobby/StarReview.h"
#include "match/stats/PlayerStatistics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/SystemBrowser.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "support/ClientWorld.h"
#include "support/LobbyOnDevServer.h"
#include "ui/WindowsManager.h"

namespace {

using Quillory::Lobby::ReviewHUDWindow;
using Stats = Quillory::Match::PlayerStatistics;

// A big lobby chest opened and its screen closed, as the lobby does it.
bool OpenBigChest(Testing::ClientWorld& client) {
    {
        Engine::World::Scope scope(client.world());
        Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(4006, 1), nullptr, Quillory::ItemObtainSource::None);
        auto* chests = Quillory::ChestsManager::Instance();
        if (!chests) return false;
        chests->ShowChestReward(4006);
    }
    if (!client.Until([&] {
            Engine::World::Scope scope(client.world());
            return Quillory::ChestsManager::IsChestScreenShown();
        })) {
        return false;
    }
    Engine::World::Scope scope(client.world());
    Quillory::ChestsManager::Instance()->chestRewardUI->CloseRewardUI();
    return true;
}

// The prompt after the big lobby chest by the review state "ru" (absent, due, shown, rated): it appears
// only while due or never decided, and once shown it does not come back. Five stars open the store
// page and are kept as the rating.
TEST(ReviewPromptRoad, AfterTheBigLobbyChestOncePerAccount) {
    Testing::LobbyOnDevServer road;
    ASSERT_TRUE(road.Start());
    auto& client = road.client;

    struct Case {
        const char* what;
        std::optional<int32_t> ru;  // none: never set
        bool shown;
    };
    const std::vector<Case> cases = {
        {"never decided", std::nullopt, true}, {"a second big chest", std::nullopt, false}, {"due", -1, true},
        {"already shown", 0, false},           {"rated", 3, false},
    };
    for (const auto& c : cases) {
        {
            Engine::World::Scope scope(client.world());
            if (c.ru) Stats::Set(Stats::ReviewState, *c.ru);
        }
        ASSERT_TRUE(OpenBigChest(client)) << c.what;
        client.Until([] { return false; }, std::chrono::milliseconds(100));
        Engine::World::Scope scope(client.world());
        auto* prompt = ReviewHUDWindow::Existing();
        const bool open = prompt && prompt->IsOpen();
        EXPECT_EQ(open, c.shown) << c.what;
        if (open) {
            EXPECT_EQ(Stats::Get(Stats::ReviewState), 0) << c.what;
        }
        if (open && !c.ru) {
            // Five stars, pressed on the fifth star's button.
            const size_t before = Services::SystemBrowser::Opened().size();
            ASSERT_EQ(prompt->arrStarByOrder.size(), 5u);
            ASSERT_TRUE(prompt->arrStarByOrder[4]->InvokeClick("OnClick"));
            EXPECT_FALSE(prompt->IsOpen()) << Quillory::UI::WindowsManager::DescribeStack(Quillory::UI::WindowsManager::RootStack());
            EXPECT_EQ(Stats::Get(Stats::ReviewState), 5);
            ASSERT_EQ(Services::SystemBrowser::Opened().size(), before + 1);
            // The address is the configuration's setting, an operator's placeholder.
            EXPECT_EQ(Services::SystemBrowser::Opened().back(), Quillory::ExternalLinks::Current().AndroidStore);
            EXPECT_EQ(Services::SystemBrowser::Opened().back(), "https://play.example.invalid/store/apps/details?id=quillory");
        } else if (open) {
            // Three stars ask for a comment first; closing there keeps the shown state.
            ASSERT_TRUE(prompt->arrStarByOrder[2]->InvokeClick("OnClick"));
            EXPECT_TRUE(prompt->IsOpen());
            EXPECT_TRUE(prompt->objWindowEnterMsg->activeSelf());
            EXPECT_FALSE(prompt->btnSendMsg->isEnabled());
            prompt->OnClickClose();
            EXPECT_FALSE(prompt->IsOpen());
            EXPECT_EQ(Stats::Get(Stats::ReviewState), 0);
        }
    }
}

}  // namespace
