#include <gtest/gtest.h>

#include "../match/player/entity/PlayerServiceFakes.h"
#include "MatchClients.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/HpBarUI.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/ui/Label.h"
#include "social/party/SquadController.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

// Three players of one team on a small match map, on the realtime service; the first client's
// player is in a party with the second's. On the first client the composition root's container
// binding names the party member in the party colour and the other teammate in the team's.
TEST(SquadNameColour, APartyMembersNameTakesThePartyColourOverTheTeamsOne) {
    Testing::MatchClients match;
    ASSERT_TRUE(match.Ready());
    match.Add(3, [](size_t i, Engine::World&) {
        const auto mode = [] { return GameMode::BattleRoyale; };
        PlayerConfigurator::S().defaults.currentMode = mode;
        Testing::BindFake<Quillory::Match::IPlayerRules>(Engine::World::Current(), std::make_shared<Testing::FixedMode>())
            ->mode = mode();
        // No match controller runs here: the client's team is the room's.
        Testing::BindFake<Quillory::Match::ILocalPlayerSource>(Engine::World::Current(),
                                                               std::make_shared<Testing::FixedLocalTeam>())
            ->team = 1;
        if (i == 0) {
            auto& squad = Quillory::Party::SquadController::S().squad;
            squad.id = "squad-1";
            squad.memberIds = {"u1", "u2"};
        }
    });
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(match.Join(i, "party", 1, "u" + std::to_string(i + 1)));
        match.ShowInterface(i);
    }
    for (size_t i = 0; i < 3; ++i) {
        Engine::World::Scope s(match.World(i).world());
        match.Client(i).Instantiate("Player", {3.0f * float(i), 0, 0}, glm::quat(1, 0, 0, 0), {false});
    }
    match.Step(6);
    Engine::World::Scope s(match.World(0).world());
    // The binding again, now that every player's side is known on this client.
    auto bar = [&](const std::string& id) -> HpBarUI* {
        PlayerBaseEntity* e = match.Player(0, id);
        if (!e || !e->characterView) return nullptr;
        AboveHeadUIContainer* c = PlayerPresentation::S().defaults.takeContainer(*e, *e->characterView);
        HpBarUI* b = c ? c->healthBar.Get() : nullptr;
        return b && b->nickNameLabel ? b : nullptr;
    };
    HpBarUI* mine = bar("u1");
    HpBarUI* member = bar("u2");
    HpBarUI* mate = bar("u3");
    ASSERT_TRUE(mine && member && mate);
    ASSERT_NE(member->squadmateNicknameColor, member->teammateNicknameColor);
    EXPECT_EQ(mine->nickNameLabel->color(), mine->myNicknameColor);
    EXPECT_EQ(member->nickNameLabel->color(), member->squadmateNicknameColor);
    EXPECT_EQ(mate->nickNameLabel->color(), mate->teammateNicknameColor);
}

}  // namespace
