#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MatchClients.h"
#include "support/TestWorld.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "matchbase/InGameTargets.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "match/world/SpawnSystemController.h"
#include "modes/GameModeHealthRegeneration.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/GemsGrabMatchResultsUI.h"
#include "modes/hud/GemsGrabRoundStartUI.h"
#include "modes/hud/GemsGrabUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/realtime/RealtimeClient.h"

using namespace Quillory::Match;
using Quillory::Modes::GemsGrabGameModeController;
using Quillory::Modes::ScoreType;

namespace {

constexpr const char* kMap = "GemsGrab_crystal_yard";
const char* const kUsers[] = {"ga", "gb", "gc", "gd"};

int32_t TeamOf(size_t i) { return i < 2 ? 1 : 2; }

int32_t Gems(const std::string& id) {
    auto* mode = GemsGrabGameModeController::GgInstance();
    return mode ? mode->GetScore(id, ScoreType::CurrentGems) : -1;
}

// The nearest gem lying in client i's world to `from`, or none.
PickableItem* NearestGem(glm::vec3 from) {
    auto* m = PickableManager::Instance();
    PickableItem* best = nullptr;
    float bestDistance = 1e9f;
    for (const auto& [id, ref] : m ? m->Pickables() : decltype(m->Pickables()){}) {
        PickableItem* item = ref.Get();
        if (!item || item->pickableType != PickableType::Gem || !item->gameObject()->activeInHierarchy()) continue;
        const float d = glm::length(item->transform()->position() - from);
        if (d < bestDistance) {
            best = item;
            bestDistance = d;
        }
    }
    return best;
}

// Four players, two teams of two, join the shipped gems-grab map through the connection manager as
// matchmaking's answer makes them join; the room plugin of the realtime service runs the rules. The
// round-start screen shows, the mine's gems are picked up, a death throws its gems back on every
// client, a client cut off for a few seconds rejoins its team, and a team holding ten gems wins:
// every client ends with its side's result on the results screen.
TEST(GemsGrabRoad, TwoTeamsOfTwoPlayTheShippedMapToTheResult) {
    Testing::MatchClients match(Testing::MatchClients::MatchPluginArgs());
    ASSERT_TRUE(match.Ready());
    std::vector<MatchResult> results(4, MatchResult::None);
    std::vector<bool> roundStartShown(4, false);
    match.Add(4, [&](size_t i, Engine::World&) {
        Testing::MatchClients::UseStats(Testing::MatchClients::DuelStats());
        Quillory::Modes::BaseGameModeController::S().MatchFinished.Add([&results, i](MatchResult r) { results[i] = r; })
            .Detach();
    });
    ASSERT_EQ(match.Count(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        Engine::World::Scope s(match.World(i).world());
        const auto entry = Testing::MatchClients::ShippedMode("GemsGrab");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Map, kMap);
        EXPECT_EQ(entry->TeamSize, 2);
        Quillory::Modes::GlobalGameModeInfo::SetGemsGrabSelection(entry);
    }
    const std::vector<std::string> players(std::begin(kUsers), std::end(kUsers));
    for (size_t i = 0; i < 4; ++i) ASSERT_TRUE(match.JoinNewGame(i, "gems-road", TeamOf(i), kUsers[i], players, kMap));

    auto noteScreens = [&] {
        match.Every([&](size_t i) {
            auto* mode = GemsGrabGameModeController::GgInstance();
            auto* ui = mode && mode->UiObject() ? mode->UiObject()->GetComponent<Quillory::Hud::GemsGrabUI>() : nullptr;
            if (ui && ui->roundStartUI && ui->roundStartUI->IsShown()) roundStartShown[i] = true;
            return true;
        });
    };
    ASSERT_TRUE(match.Await([&] {
        noteScreens();
        return match.Every([&](size_t) {
            auto* c = GameController::Instance();
            return c && GameController::S().RoundStarted && GemsGrabGameModeController::GgInstance();
        });
    }, std::chrono::seconds(90)));
    EXPECT_EQ(roundStartShown, std::vector<bool>(4, true));
    // The map carries the bots' mesh, built on load: every spawn point of one team reaches every
    // spawn point of the other around the covers.
    {
        Engine::World::Scope s(match.World(0).world());
        auto* spawn = Quillory::Match::SpawnSystemController::Instance();
        ASSERT_NE(spawn, nullptr);
        spawn->BuildTeamSpawnLists();
        const auto& sides = spawn->SideSpawnLists();
        ASSERT_TRUE(sides.count(1) && sides.count(2));
        for (const auto& from : *sides.at(1)) {
            for (const auto& to : *sides.at(2)) {
                Engine::AI::NavMeshPath path;
                ASSERT_TRUE(Engine::AI::NavMesh::CalculatePath(from->Position(), to->Position(),
                                                               Engine::AI::NavMesh::AllAreas, path));
                EXPECT_EQ(path.status(), Engine::AI::NavMeshPathStatus::PathComplete);
            }
        }
    }
    // Each client starts its match when its own count-down ends; the plugin's gems may come sooner.
    ASSERT_TRUE(match.Await([&] {
        return match.Every([&](size_t) {
            auto* c = GameController::Instance();
            return c && c->IsMatchStarted();
        });
    }, std::chrono::seconds(30)));

    // The map's regeneration heals a hurt player back to full once it has been left alone: the second
    // player takes 40 % of its health (once its spawn guard lets a hit through) and its own client
    // heals it in steps.
    {
        ASSERT_TRUE(match.Await([&] {
            Engine::World::Scope s(match.World(1).world());
            PlayerBaseEntity* me = match.Player(1, kUsers[1]);
            if (!me) return false;
            me->ApplyDamage(me->MaxHealth() * 0.4f, nullptr, nullptr);
            return me->CurrentHealth() < me->MaxHealth();
        }, std::chrono::seconds(10)));
        auto* regeneration = [&] {
            Engine::World::Scope s(match.World(1).world());
            return match.World(1).world().FindObjectOfType<Quillory::Modes::GameModeHealthRegeneration>();
        }();
        ASSERT_NE(regeneration, nullptr);
        EXPECT_TRUE(regeneration->IsRegenerating(kUsers[1]));
        // It ends once a step finds the player at full health.
        ASSERT_TRUE(match.Await([&] {
            Engine::World::Scope s(match.World(1).world());
            return !regeneration->IsRegenerating(kUsers[1]);
        }, std::chrono::seconds(30)));
        Engine::World::Scope s(match.World(1).world());
        PlayerBaseEntity* me = match.Player(1, kUsers[1]);
        ASSERT_NE(me, nullptr);
        EXPECT_GE(me->CurrentHealth(), me->MaxHealth());
    }

    // Client i moves its own player onto the nearest gem, frame by frame.
    auto fetch = [&](size_t i) {
        Engine::World::Scope s(match.World(i).world());
        PlayerBaseEntity* me = match.Player(i, kUsers[i]);
        if (!me || me->IsKilled()) return;
        if (PickableItem* gem = NearestGem(me->transform()->position())) me->transform()->SetPosition(gem->transform()->position());
    };
    // The third player gathers two gems, then dies: its client throws them back, on every client its
    // count falls to 0 and the gems lie in every world.
    ASSERT_TRUE(match.Await([&] {
        fetch(2);
        return match.Every([&](size_t) { return Gems(kUsers[2]) >= 2; });
    }, std::chrono::seconds(60)));
    int32_t carried = 0;
    glm::vec3 fell{};
    {
        Engine::World::Scope s(match.World(2).world());
        carried = Gems(kUsers[2]);
        PlayerBaseEntity* victim = match.Player(2, kUsers[2]);
        ASSERT_NE(victim, nullptr);
        fell = victim->transform()->position();
        victim->Kill();
    }
    ASSERT_TRUE(match.Await([&] {
        return match.Every([&](size_t) {
            if (Gems(kUsers[2]) != 0) return false;
            int32_t near = 0;
            for (const auto& [id, ref] : PickableManager::Instance()->Pickables()) {
                const PickableItem* item = ref.Get();
                if (item && item->gameObject()->activeInHierarchy() &&
                    glm::length(item->transform()->position() - fell) <= GemsGrabGameModeController::kGemScatterRadius + 0.5f)
                    ++near;
            }
            return near >= carried;
        });
    }, std::chrono::seconds(30)));

    // The fourth client's connection is cut mid-match: it shows the reconnect window, rejoins the room
    // in its team, loads the map again and the match goes on with it.
    auto* manager = [&] {
        Engine::World::Scope s(match.World(3).world());
        return PhotonConnectionManager::Instance();
    }();
    ASSERT_TRUE(manager && manager->reconnectWindowObj);
    const int32_t actor = match.Client(3).LocalActor();
    ASSERT_TRUE(match.Service().Dev("drop", {{"room", "gems-road"}, {"actor", actor}, {"cause", 2}}).value("ok", false));
    bool windowShown = false;
    ASSERT_TRUE(match.Await([&] {
        windowShown = windowShown || manager->reconnectWindowObj->activeSelf();
        Engine::World::Scope s(match.World(3).world());
        return windowShown && match.Client(3).InRoom() && match.World(3).world().Scenes().GetActiveScene().name == kMap &&
               match.Player(3, kUsers[3]) != nullptr;
    }, std::chrono::seconds(60))) << [&] {
        Engine::World::Scope s(match.World(3).world());
        std::string seen = "window shown " + std::to_string(windowShown) + ", in room " +
                           std::to_string(match.Client(3).InRoom()) + ", state " +
                           std::to_string(static_cast<int>(match.Client(3).State())) + ", at \"" +
                           match.World(3).world().Scenes().GetActiveScene().name + "\"\n";
        for (const auto& line : match.Service().Lines()) seen += line + "\n";
        return seen;
    }();
    ASSERT_TRUE(match.Await([&] {
        Engine::World::Scope s(match.World(3).world());
        auto* controller = GameController::Instance();
        return controller && controller->IsMatchStarted();
    }, std::chrono::seconds(30)));
    {
        // Back on its team's side of the map, with the scores the others kept.
        Engine::World::Scope s(match.World(3).world());
        const glm::vec3 at = match.Player(3, kUsers[3])->transform()->position();
        EXPECT_GT(at.y, -1.0f);
        EXPECT_GT(std::abs(at.z), 5.0f);
        EXPECT_EQ(Gems(kUsers[2]), 0);
    }
    EXPECT_FALSE(manager->reconnectWindowObj->activeSelf());
    EXPECT_EQ(RealtimePlayerProperties::GetTeam(match.Client(3).LocalPlayer()), 2);

    // The first team gathers ten gems and holds them: the plugin ends the round in its favour.
    const bool ended = match.Await([&] {
        fetch(0);
        fetch(1);
        return match.Every([&](size_t i) { return results[i] != MatchResult::None; });
    }, std::chrono::seconds(120));
    // On failure: where each client stands, and what the plugin decided.
    auto state = [&] {
        std::string seen;
        match.Every([&](size_t i) {
            seen += "client " + std::to_string(i) + " at " + match.World(i).world().Scenes().GetActiveScene().name +
                    ", result " + std::to_string(static_cast<int>(results[i])) + ", gems " +
                    std::to_string(Gems(kUsers[0]) + Gems(kUsers[1])) + " vs " + std::to_string(Gems(kUsers[2]) + Gems(kUsers[3])) + "\n";
            return true;
        });
        for (const auto& line : match.Service().Lines()) {
            if (line.find("[plugin]") != std::string::npos) seen += line + "\n";
        }
        return seen;
    };
    ASSERT_TRUE(ended) << state();
    auto resultsScreen = [&]() -> Quillory::Hud::GemsGrabMatchResultsUI* {
        auto* mode = GemsGrabGameModeController::GgInstance();
        auto* ui = mode && mode->UiObject() ? mode->UiObject()->GetComponent<Quillory::Hud::GemsGrabUI>() : nullptr;
        auto* screen = ui ? ui->matchResultsUI.Get() : nullptr;
        return screen && screen->gameObject()->activeSelf() ? screen : nullptr;
    };
    ASSERT_TRUE(match.Await([&] { return match.Every([&](size_t) { return resultsScreen() != nullptr; }); }, std::chrono::seconds(30)))
        << state();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(results[i], TeamOf(i) == 1 ? MatchResult::Victory : MatchResult::Defeat) << "client " << i;
        Engine::World::Scope s(match.World(i).world());
        EXPECT_EQ(resultsScreen()->matchResult, results[i]) << "client " << i;
        EXPECT_GE(Gems(kUsers[0]) + Gems(kUsers[1]), 10) << "client " << i;
    }
}

}  // namespace
