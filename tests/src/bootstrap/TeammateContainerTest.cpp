/*
 * Spawns one player per client in a parameterised order, then checks on every client which
 * above-head container each of the three players holds. All clients join and show their interface
 * before the first spawn, and the match is stepped between spawns so that each order really plays
 * out on the other clients. The nine viewer and player pairs are compared only after the last
 * steps, by record name.
 */
#include <gtest/gtest.h>

#include "../match/player/entity/PlayerServiceFakes.h"

#include <string>
#include <vector>

#include "MatchClients.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

// Three clients of a team mode, the first two on team 1, the third on team 2, on the realtime
// service with the composition root's wiring. Each client's players attach in the order given,
// a frame apart, so on some clients teammates attach before their own local player exists.
class TeammateContainer : public ::testing::TestWithParam<std::vector<size_t>> {};

TEST_P(TeammateContainer, TeammatesGetTheTeammateContainerWhateverTheSpawnOrder) {
    Testing::MatchClients match;
    ASSERT_TRUE(match.Ready());
    match.Add(3, [](size_t, Engine::World&) {
        const auto mode = [] { return GameMode::TeamDeathmatch; };
        PlayerConfigurator::S().defaults.currentMode = mode;
        Testing::BindFake<Quillory::Match::IPlayerRules>(Engine::World::Current(), std::make_shared<Testing::FixedMode>())
            ->mode = mode();
    });
    const int32_t teams[] = {1, 1, 2};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(match.Join(i, "tdm", teams[i], "u" + std::to_string(i + 1)));
        match.ShowInterface(i);
    }
    // The parameter holds client indices: {2, 1, 0} spawns u3, then u2, then u1, so client 0 meets
    // its teammate u2 before its own player exists.
    for (size_t i : GetParam()) {
        Engine::World::Scope s(match.World(i).world());
        match.Client(i).Instantiate("Player", {3.0f * float(i), 0, 0}, glm::quat(1, 0, 0, 0), {false});
        match.Step(3);
    }
    match.Step(3);
    for (size_t viewer = 0; viewer < 3; ++viewer) {
        Engine::World::Scope s(match.World(viewer).world());
        for (size_t other = 0; other < 3; ++other) {
            PlayerBaseEntity* e = match.Player(viewer, "u" + std::to_string(other + 1));
            ASSERT_NE(e, nullptr) << viewer << " sees no u" << other + 1;
            auto* p = e->GetComponent<PlayerPresentation>();
            AboveHeadUIContainer* c = p ? p->Container() : nullptr;
            ASSERT_NE(c, nullptr);
            // The viewer's own player is tested first, since it also shares the viewer's team and
            // would otherwise count as a teammate. Client 0 expects My, Teammate, Enemy for u1 to
            // u3; client 2 expects Enemy, Enemy, My.
            const std::string side = viewer == other                  ? "My"
                                     : teams[viewer] == teams[other] ? "Teammate"
                                                                      : "Enemy";
            EXPECT_EQ(c->recordName, "CommonContainer" + side) << "client " << viewer << ", player u" << other + 1;
        }
    }
}

// In the first order client 1 sees its teammate before its own player; in the other two client 0
// does.
INSTANTIATE_TEST_SUITE_P(SpawnOrders, TeammateContainer,
                         ::testing::Values(std::vector<size_t>{0, 1, 2}, std::vector<size_t>{2, 1, 0},
                                           std::vector<size_t>{1, 2, 0}));

}  // namespace
