#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/TokensManager.h"
#include "economy/rewards/BattleReward.h"
#include "economy/rewards/BattleRewardUI.h"
#include "lobby/LobbyController.h"
#include "lobby/lobbyAvailableTokensView.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/IMatchEndService.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/engine/GameObject.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadController.h"
#include "support/ClientWorld.h"
#include "support/LobbyOnDevServer.h"
#include "support/DevServer.h"

namespace {

using Quillory::BattleReward;
using Quillory::BattleRewardUI;

bool RewardBatchReachedServer(const Testing::DevServer& server) {
    for (const auto& e : server.Events("update_progress")) {
        const auto& data = e["data"];
        if (data.value("id", 0) != 63) continue;
        for (const auto& c : data["p"]["c"]) {
            if (c.contains("u") && c["u"].is_array() && !c["u"].empty() && c["u"].front() == 7) return true;
        }
    }
    return false;
}

int32_t Tokens() { return Quillory::InventoryManager::Instance().GetCount(*Quillory::ItemParams::Create(3001)); }

// A battle-royale match end scripted on the wired world of a signed-in player (matchmade rooms
// are not on the local server yet): the mode's end-of-match link runs the result routine, the
// reward of place 1 goes to the server in one reward batch, the result screen counts it up, and
// back in the lobby the header shows the tokens left to earn once the rewards have flown.
TEST(MatchEndRoad, AScriptedMatchEndPaysShowsTheResultAndTheLobbyAfterIt) {
    Testing::LobbyOnDevServer road;
    ASSERT_TRUE(road.Start());
    auto& server = road.server;
    auto& client = road.client;
    ASSERT_TRUE(client.Until([] {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        return lobby && lobby->IsStarted() && Quillory::TokensManager::Count() > 0;
    }));
    const int32_t available = Quillory::TokensManager::Count();

    using Quillory::Modes::BattleRoyaleGameModeController;
    using Quillory::Modes::ScoreType;
    ASSERT_TRUE(Engine::Services::Of(client.world()).IsBound<Quillory::Modes::IMatchEndService>());
    BattleRoyaleGameModeController::ScoreTable scores;
    scores[Quillory::MyPlayerInfo::PlayerId()][ScoreType::CommonScore].amount = 1;
    Engine::Services::Of(client.world())
        .Get<Quillory::Modes::IMatchEndService>()
        .EndOfMatch(Quillory::Match::MatchResult::Victory, 0, 1, scores);

    ASSERT_TRUE(client.Until([] {
        auto* ui = BattleRewardUI::Instance();
        return ui && BattleRewardUI::IsShown() && ui->RevealFinished();
    }));
    auto* ui = BattleRewardUI::Instance();
    // The shipped tables: place 1 solo pays 8 trophies and 20 tokens, counted up 2 at a time.
    EXPECT_EQ(ui->placeLabel->text(), "1");
    EXPECT_EQ(ui->trophiesRewardLabel->text(), "+8");
    EXPECT_EQ(ui->totalLabel->text(), "20");
    EXPECT_EQ(ui->TotalSteps(), (std::vector<int32_t>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    EXPECT_TRUE(ui->resultObj->activeInHierarchy());
    EXPECT_FALSE(ui->doublerObj->activeSelf());
    EXPECT_EQ(ui->playAgainWithLabel->text(), "Play again");
    EXPECT_TRUE(ui->canPlayAgainContaner->activeInHierarchy());
    // The statistics counted this ranked battle when the reward was raised.
    EXPECT_EQ(ui->closePassLabel->text(), "Battle pass opens in 2 battles");
    EXPECT_EQ(Quillory::Player::MyPlayerInfo::Trophies(), 8);
    EXPECT_EQ(Tokens(), 20);
    // Scripted over the lobby, whose main slide is on top: the rewards fly at once.
    auto& deferred = Quillory::DeferredItemsChangingManager::Instance();
    ASSERT_TRUE(client.Until([&] { return RewardBatchReachedServer(server); }));

    ui->exitButton->Click();
    ASSERT_TRUE(client.Until([] {
        auto* lobby = Quillory::Lobby::LobbyController::Instance();
        return lobby && lobby->IsStarted() && !BattleRewardUI::IsShown() && BattleReward::Pending().empty();
    }));
    ASSERT_TRUE(client.Until([&] { return deferred.GetVisibleCount(Quillory::ItemParams::Create(3001)) == 20; }));
    auto* view = Quillory::Lobby::LobbyController::Instance()->gameObject()
                     ->GetComponentInChildren<Quillory::Lobby::lobbyAvailableTokensView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Quillory::TokensManager::Count(), available - 20);
    EXPECT_EQ(view->tokensLabel->text(), std::to_string(available - 20));
}

}  // namespace

namespace {

// The result screen of a scripted match end on the offline demo world (it pays nothing there).
class MatchEndScreen : public ::testing::Test {
protected:
    void SetUp() override {
        options.offline = true;
        options.demo = true;
        client = std::make_unique<Testing::ClientWorld>(options);
        ASSERT_TRUE(client->LoadFirstScene());
        ASSERT_TRUE(client->UntilLobbyStarted(std::chrono::seconds(30)));
    }
    BattleRewardUI* EndMatch() {
        using Quillory::Modes::BattleRoyaleGameModeController;
        BattleRoyaleGameModeController::ScoreTable scores;
        scores[Quillory::MyPlayerInfo::PlayerId()][Quillory::Modes::ScoreType::CommonScore].amount = 2;
        Engine::Services::Of(client->world())
            .Get<Quillory::Modes::IMatchEndService>()
            .EndOfMatch(Quillory::Match::MatchResult::Defeat, 0, 1, scores);
        if (!client->Until([] {
                auto* ui = BattleRewardUI::Instance();
                return ui && ui->RevealFinished();
            })) {
            return nullptr;
        }
        return BattleRewardUI::Instance();
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& go) { return go.Get() && go->activeInHierarchy(); }
    static bool Shown(const Engine::Ref<Gui::Label>& l) { return l.Get() && l->gameObject()->activeInHierarchy(); }

    Testing::ClientWorld::Options options;
    std::unique_ptr<Testing::ClientWorld> client;
};

// Alone: play again searches at once, the searching text counts its dots, and cancel ends it.
TEST_F(MatchEndScreen, AloneThePlayButtonSearchesAndCancelStops) {
    auto* ui = EndMatch();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->placeLabel->text(), "2");  // the place of the mode's scores outside a training match
    EXPECT_EQ(ui->playAgainWithLabel->text(), "Play again");
    ui->playButton->Click();
    EXPECT_TRUE(Shown(ui->singleSearchButtons));
    EXPECT_FALSE(Shown(ui->singleEndButtons));
    EXPECT_EQ(ui->searchingLabel->text(), "Searching for a match");
    client->test().StepUntil([&] { return ui->searchingLabel->text() == "Searching for a match..."; }, 200);
    EXPECT_EQ(ui->searchingLabel->text(), "Searching for a match...");
    ui->cancelSingleButton->Click();
    EXPECT_TRUE(Shown(ui->singleEndButtons));
    EXPECT_FALSE(Shown(ui->singleSearchButtons));
}

// In a squad: play again marks the player ready and waits for the squadmate; when the squadmate
// leaves the squad, the screen says so and offers the lobby.
TEST_F(MatchEndScreen, InASquadPlayAgainWaitsAndASquadmateLeavingIsShown) {
    auto& squad = Quillory::Party::SquadController::S().squad;
    squad.id = "squad-1";
    squad.memberIds = {Quillory::MyPlayerInfo::PlayerId(), "p-mate"};
    squad.delTime = 4000000000LL;  // a squad past its expiry is left
    auto* ui = EndMatch();
    ASSERT_NE(ui, nullptr);
    ui->playButton->Click();
    EXPECT_EQ(squad.GetMember(Quillory::MyPlayerInfo::PlayerId()), Quillory::Party::SquadMemberStatus::Ready);
    EXPECT_FALSE(ui->playButton->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(ui->waitingSquadmateLabel));
    EXPECT_EQ(ui->waitingSquadmateLabel->text().rfind("Waiting for", 0), 0u);

    squad.id.clear();
    Quillory::Party::SquadController::OnLobbyUpdated().Raise();
    EXPECT_TRUE(Shown(ui->squadmateLeaveLabel));
    EXPECT_FALSE(Shown(ui->waitingSquadmateLabel));
    EXPECT_TRUE(Shown(ui->singleEndButtons));
    EXPECT_TRUE(ui->exitButton->isEnabled());
    ui->exitButton->Click();
    ASSERT_TRUE(client->Until([] { return !BattleRewardUI::IsShown(); }));
}

}  // namespace
