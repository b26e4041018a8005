#include <gtest/gtest.h>

#include "MatchClients.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityActivationExecution.h"
#include "combat/CombatExecutionWatch.h"
#include "combat/CombatUnitSynch.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/network/PlayerSynchStream.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using CombatConstructionSystem::CombatEntity;
using CombatConstructionSystem::CombatEntityActivationExecution;
using CombatConstructionSystem::CombatExecution;
using CombatConstructionSystem::CombatExecutionWatch;
using CombatConstructionSystem::CombatUnitSynch;

namespace {

// The player kit's hunter's mark: an activation the owner decides and sends.
constexpr int32_t kMarkActivation = 216;

// Two clients started by the composition root on the realtime service, each with its own shipped
// "Player": "u1" owned by client 0, "u2" by client 1.
class PlayerKitSynchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(match.Ready());
        match.Add(2, [this](size_t i, Engine::World& w) {
            w.Get<CombatExecutionWatch>().Received.Add([this, i](const CombatExecution& e) {
                received[i].push_back(e.SynchId());
            }).Detach();
            // Each client's play-started flag is the test's, one per client.
            PlayerSynchStream::S().defaults.playStarted = [this, i] { return started[i]; };
        });
        ASSERT_TRUE(match.JoinEach("kit-synch"));
        match.SpawnPlayersInLine();
        ASSERT_TRUE(match.StepUntil([&] { return Copy() && Copy()->IsInitialized() && Owner(); }, 30));
    }
    PlayerBaseEntity* Owner() { return match.Player(0, "u1"); }
    PlayerBaseEntity* Copy() { return match.Player(1, "u1"); }
    static CombatEntityActivationExecution* MarkOf(PlayerBaseEntity& p) {
        return dynamic_cast<CombatEntityActivationExecution*>(p.GetExecution(kMarkActivation));
    }

    Testing::MatchClients match;
    std::vector<int32_t> received[2];
    bool started[2] = {false, false};
};

TEST_F(PlayerKitSynchTest, EveryPlayersUnitCarriesTheSynchOfItsOwnObject) {
    for (PlayerBaseEntity* p : {Owner(), Copy(), match.Player(1, "u2")}) {
        ASSERT_NE(p, nullptr);
        auto* synch = p->GetComponent<CombatUnitSynch>();
        ASSERT_NE(synch, nullptr);
        EXPECT_EQ(p->synch.Get(), synch);
        EXPECT_EQ(synch->combatUnit.Get(), static_cast<CombatConstructionSystem::CombatUnit*>(p));
    }
}

// The owner's activation reaches the copy with the owner's entity id: the copy activates the same
// mark under that id, and a copy that tries the activation by itself does nothing.
TEST_F(PlayerKitSynchTest, ARemotePlayersKitActivationArrivesWithItsEntityId) {
    CombatEntityActivationExecution* copyMark = nullptr;
    {
        Engine::World::Scope s(match.World(1).world());
        copyMark = MarkOf(*Copy());
        ASSERT_NE(copyMark, nullptr);
        copyMark->Execute(nullptr, nullptr);
        EXPECT_FALSE(copyMark->IsExecuted());
        EXPECT_EQ(copyMark->LastActivatedEntity(), nullptr);
    }
    int32_t id = -1;
    {
        Engine::World::Scope s(match.World(0).world());
        CombatEntityActivationExecution* mark = MarkOf(*Owner());
        ASSERT_NE(mark, nullptr);
        mark->Execute(nullptr, nullptr);
        ASSERT_NE(mark->LastActivatedEntity(), nullptr);
        id = mark->LastActivatedEntity()->EntityId();
        EXPECT_GE(id, 0);
    }
    ASSERT_TRUE(match.StepUntil([&] { return !received[1].empty(); }, 60));
    EXPECT_EQ(received[1], std::vector<int32_t>{kMarkActivation});
    EXPECT_TRUE(received[0].empty());
    Engine::World::Scope s(match.World(1).world());
    CombatEntity* arrived = copyMark->LastActivatedEntity();
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->EntityId(), id);
    EXPECT_EQ(Copy()->GetComponent<CombatUnitSynch>()->FindEntity(id), arrived);
}

// The view's stream carries the combat synch's value before the player's state packet: a copy whose
// play has started reads no packet from an owner that sent none yet, and then the owner's packets.
TEST_F(PlayerKitSynchTest, TheCombatStreamValueLeavesThePlayersStatePacketsInPlace) {
    started[1] = true;
    match.World(1).ClearLogs();
    match.Step(30);
    auto* copyStream = Copy()->GetComponent<PlayerSynchStream>();
    EXPECT_EQ(copyStream->LastReceivedSequence(), PlayerSynchStream::kFirstSequence);
    EXPECT_EQ(match.World(1).CountContaining(Engine::LogType::Warning, "[PlayerSynchStream]"), 0);
    EXPECT_EQ(match.World(1).CountContaining(Engine::LogType::Error, "[PlayerSynchStream]"), 0);

    started[0] = true;
    ASSERT_TRUE(match.StepUntil(
        [&] { return copyStream->LastReceivedSequence() > PlayerSynchStream::kFirstSequence + 5; }, 120));
    EXPECT_EQ(match.World(1).CountContaining(Engine::LogType::Warning, "[PlayerSynchStream]"), 0);
}

}  // namespace
