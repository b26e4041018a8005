#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MatchClients.h"
#include "combat/visuals/ColorStoragerCombatSystem.h"
#include "match/controls/JoyctickBlockWindow.h"
#include "match/interface/InGameKillNotificationsController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "modes/BaseGameModeController.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "modes/hud/SpawnSideSelector.h"
#include "progress/player/MyPlayerInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "support/TestWorld.h"
#include "visuals/PlayerCommonView.h"

using namespace Quillory::Match;

namespace {

constexpr const char* kMap = "BattleRoyale_aership2_final2";
const char* const kUsers[] = {"da", "db", "dc", "dd"};
// Two peers send their names with the interface's mark-up (a client without the lobby's filter):
// every client shows them plain.
const char* const kNicknames[] = {"Nick-da", "[ff0000]Nick-db[-]", "[b]Nick-dc[/b]", "Nick-dd"};

int32_t TeamOf(size_t i) { return i < 2 ? 1 : 2; }

// Four players, two teams of two, enter the shipped duo battle royale as matchmaking's answer makes
// them enter, on the realtime service with its room plugin: each team's main chooser gets the spawn
// zones, the teammates land side by side, and the team left standing wins on every client.
TEST(DuoBattleRoyaleRoad, TwoTeamsOfTwoChooseTheirZonesAndTheLastTeamWins) {
    Testing::MatchClients match(Testing::MatchClients::MatchPluginArgs());
    ASSERT_TRUE(match.Ready());
    std::vector<MatchResult> results(4, MatchResult::None);
    match.Add(4, [&](size_t i, Engine::World&) {
        Testing::MatchClients::UseStats(Testing::MatchClients::DuelStats());
        Quillory::Modes::BaseGameModeController::S().MatchFinished.Add([&results, i](MatchResult r) { results[i] = r; })
            .Detach();
    });
    ASSERT_EQ(match.Count(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        Engine::World::Scope s(match.World(i).world());
        const auto entry = Testing::MatchClients::ShippedMode("BattleRoyaleDuo");
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->BrSpecificSpawn);
        Quillory::Modes::GlobalGameModeInfo::SetGemsGrabSelection(entry);
        Quillory::Player::MyPlayerInfo::SetNicknameFilter(nullptr);
        Quillory::Player::MyPlayerInfo::SetNickname(kNicknames[i]);
    }
    const std::vector<std::string> players(std::begin(kUsers), std::end(kUsers));
    for (size_t i = 0; i < 4; ++i) ASSERT_TRUE(match.JoinNewGame(i, "duo-road", TeamOf(i), kUsers[i], players, kMap));

    // The spawn-zone choice shows on every client; each team has one main chooser.
    std::vector<bool> shown(4, false), chooser(4, false), stickBlocked(4, false);
    ASSERT_TRUE(match.Await([&] {
        match.Every([&](size_t i) {
            auto* selector = Quillory::Hud::SpecificSpawnSelector::Instance();
            if (selector && selector->container && selector->container->activeSelf()) {
                shown[i] = true;
                // The open choice holds the movement stick still.
                if (Quillory::Match::JoyctickBlockWindow::IsAnyOpen()) stickBlocked[i] = true;
            }
            if (selector && selector->roleAssigned) chooser[i] = selector->isMainChooser;
            return true;
        });
        // Landed: the choice closed and every client sees every player on the map.
        return match.Every([&](size_t i) {
            auto* selector = Quillory::Hud::SpecificSpawnSelector::Instance();
            if (!shown[i] || !selector || !selector->choiceClosed || selector->IsCountingDown()) return false;
            for (const char* user : kUsers) {
                PlayerBaseEntity* p = match.Player(i, user);
                if (!p || p->transform()->position().y < -10.0f) return false;
            }
            return true;
        });
    }, std::chrono::seconds(120)));
    EXPECT_EQ(shown, std::vector<bool>(4, true));
    EXPECT_EQ(stickBlocked, std::vector<bool>(4, true));
    match.Every([&](size_t i) {
        EXPECT_FALSE(Quillory::Match::JoyctickBlockWindow::IsAnyOpen()) << "client " << i << ": the closed choice frees the stick";
        return true;
    });
    EXPECT_NE(chooser[0], chooser[1]);
    EXPECT_NE(chooser[2], chooser[3]);

    // The other clients' views glide to where each player's own client landed it.
    auto own = [&](size_t k) {
        Engine::World::Scope s(match.World(k).world());
        return match.Player(k, kUsers[k])->transform()->position();
    };
    ASSERT_TRUE(match.Await([&] {
        for (size_t k = 0; k < 4; ++k) {
            const glm::vec3 landed = own(k);
            for (size_t i = 0; i < 4; ++i) {
                Engine::World::Scope s(match.World(i).world());
                if (glm::length(match.Player(i, kUsers[k])->transform()->position() - landed) > 0.1f) return false;
            }
        }
        return true;
    }, std::chrono::seconds(30)));

    // Teammates land together, the teams apart.
    {
        Engine::World::Scope s(match.World(0).world());
        auto at = [&](size_t i) { return match.Player(0, kUsers[i])->transform()->position(); };
        for (size_t i = 0; i < 4; ++i) ASSERT_NE(match.Player(0, kUsers[i]), nullptr) << kUsers[i];
        EXPECT_LT(glm::length(at(0) - at(1)), 4.0f);
        EXPECT_LT(glm::length(at(2) - at(3)), 4.0f);
        EXPECT_GT(glm::length(at(0) - at(2)), 4.0f);
    }

    // The match itself starts once the teams have landed, never while they stand choosing.
    ASSERT_TRUE(match.Await([&] {
        return match.Every([&](size_t) {
            auto* mode = Quillory::Modes::BaseGameModeController::Instance();
            return mode && mode->IsMatchRunning();
        });
    }, std::chrono::seconds(30)));

    // Every client marks each enemy team in its own colour, by the team's rank among the teams:
    // team 1 wears "Team0" and team 2 "Team1"; a client's own team keeps its teammate colours.
    match.Every([&](size_t i) {
        const auto& colours = CombatConstructionSystem::ColorStoragerCombatSystem::Instance();
        for (size_t k = 0; k < 4; ++k) {
            if (TeamOf(k) == TeamOf(i)) continue;
            PlayerBaseEntity* enemy = match.Player(i, kUsers[k]);
            auto* view = enemy ? Quillory::PlayerCommonView::Of(*enemy) : nullptr;
            EXPECT_NE(view, nullptr) << "client " << i << ", " << kUsers[k];
            if (!view) continue;
            const Render::Color team = colours.Get("Team" + std::to_string(TeamOf(k) - 1));
            EXPECT_EQ(view->MarkerBaseColor(), team) << "client " << i << ", " << kUsers[k];
            EXPECT_EQ(view->MarkerColor(), team) << "client " << i << ", " << kUsers[k];
        }
        return true;
    });

    // The second team falls: the first wins. Every client's kill feed names the fallen.
    for (size_t i : {2u, 3u}) {
        Engine::World::Scope s(match.World(i).world());
        match.Player(i, kUsers[i])->Kill();
    }
    std::vector<std::set<std::string>> fed(4);
    ASSERT_TRUE(match.Await([&] {
        match.Every([&](size_t i) {
            auto* feed = InGameKillNotificationsController::Instance();
            if (!feed) return true;
            // By a player or by something else: either entry names the fallen.
            for (auto* label : {feed->killedNameLabel.Get(), feed->killedByTrapNameLabel.Get()}) {
                if (label && !label->text().empty()) fed[i].insert(label->text());
            }
            return true;
        });
        return match.Every([&](size_t i) { return results[i] != MatchResult::None && fed[i].count("Nick-dc"); });
    }, std::chrono::seconds(60))) << [&] {
        std::string seen;
        for (size_t i = 0; i < 4; ++i) {
            seen += " client " + std::to_string(i) + ":";
            for (const auto& name : fed[i]) seen += " \"" + name + "\"";
        }
        return seen;
    }();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(fed[i].count("Nick-dc")) << "client " << i;
        for (const auto& name : fed[i]) EXPECT_EQ(name.find('['), std::string::npos) << name;
    }
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(results[i], TeamOf(i) == 1 ? MatchResult::Victory : MatchResult::Defeat) << "client " << i;
        // Every client's winners banner names both winners: the teammate's nickname came with its join.
        Engine::World::Scope s(match.World(i).world());
        auto* mode = Quillory::Modes::BattleRoyaleGameModeController::BrInstance();
        auto* hud = mode && mode->Ui() ? mode->Ui()->GetComponent<Quillory::Hud::BattleRoyaleUI>() : nullptr;
        ASSERT_NE(hud, nullptr) << "client " << i;
        ASSERT_TRUE(hud->WinnersBannerText().has_value()) << "client " << i;
        const std::string& banner = *hud->WinnersBannerText();
        EXPECT_NE(banner.find("Nick-da"), std::string::npos) << banner;
        EXPECT_NE(banner.find("Nick-db"), std::string::npos) << banner;
        EXPECT_EQ(banner.find('['), std::string::npos) << banner;
    }
}

}  // namespace
