#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "MatchClients.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/network/PlayerMovementSynchAdaptive.h"
#include "match/player/network/PlayerMovementSynchPrediction1.h"
#include "match/player/network/PlayerMovementSynchPrediction2.h"
#include "match/player/network/PlayerMovementSynchZTLike.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/network/PlayerSynchStream.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

// Two clients started by the composition root on the realtime service, each with its own "Player":
// "u1" owned by client 0 at the origin, "u2" owned by client 1 five units ahead. The wired
// play-started flag is kept, and the test can also open it (no match controller runs here).
class PlayerStreamWiringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(match.Ready());
        match.Add(2, [this](size_t, Engine::World&) {
            auto& d = PlayerSynchStream::S().defaults;
            wiredPlayStarted = d.playStarted;
            d.playStarted = [this, wired = d.playStarted] { return started || (wired && wired()); };
        });
        ASSERT_TRUE(match.JoinEach("streams"));
        match.SpawnPlayersInLine();
        ASSERT_TRUE(match.StepUntil([&] { return Copy() && Copy()->IsInitialized() && Owner(); }, 30));
    }
    PlayerBaseEntity* Owner() { return match.Player(0, "u1"); }
    PlayerBaseEntity* Copy() { return match.Player(1, "u1"); }
    static PlayerSynchStream* StreamOf(PlayerBaseEntity& e) { return e.GetComponent<PlayerSynchStream>(); }
    // Moves the owner's player by `step` per frame for `frames` frames.
    void Walk(glm::vec3 step, int frames) {
        for (int f = 0; f < frames; ++f) {
            Engine::Transform* t = Owner()->mainTransform();
            t->SetPosition(t->position() + step);
            match.Step(1);
        }
    }

    Testing::MatchClients match;
    bool started = false;
    std::function<bool()> wiredPlayStarted;
};

TEST_F(PlayerStreamWiringTest, TheTemplatesStreamIsLinkedToItsPlayerAndSynchronisers) {
    for (PlayerBaseEntity* e : {Owner(), Copy()}) {
        PlayerSynchStream* stream = StreamOf(*e);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->Entity(), static_cast<IStreamedPlayer*>(e));
        EXPECT_EQ(stream->view, e->GetComponent<Realtime::RealtimeView>());
        EXPECT_EQ(e->GetComponent<PlayerNetworkController>()->synchStream, stream);
        // Each listed type reaches the synchroniser of that class, all taken up by the stream.
        ASSERT_EQ(stream->synchControllersList.size(), 5u);
        for (const auto& pair : stream->synchControllersList) {
            ASSERT_NE(pair.synchController, nullptr) << int(pair.synchType);
            EXPECT_EQ(stream->Synchroniser(pair.synchType), pair.synchController) << int(pair.synchType);
        }
        auto* adaptive = dynamic_cast<PlayerMovementSynchAdaptive*>(stream->ActiveSynchroniser());
        ASSERT_NE(adaptive, nullptr);
        EXPECT_FLOAT_EQ(adaptive->positionSyncSpeedMultiplier, 0.85f);
        EXPECT_NE(dynamic_cast<PlayerMovementSynchZTLike*>(stream->Synchroniser(MovementSynchType::ZTLike)),
                  nullptr);
        auto* first = dynamic_cast<PlayerMovementSynchPrediction1*>(stream->Synchroniser(MovementSynchType::Prediction1));
        auto* second = dynamic_cast<PlayerMovementSynchPrediction2*>(stream->Synchroniser(MovementSynchType::Prediction2));
        ASSERT_TRUE(first && second);
        EXPECT_FLOAT_EQ(first->positionPredictionTime, 0.5f);
        EXPECT_FLOAT_EQ(second->positionLagPredictionMultiplier, 2.5f);
    }
}

TEST_F(PlayerStreamWiringTest, NothingStreamsBeforePlayStartsThenTheCopyFollowsTheOwner) {
    // Without a started match controller the wired flag keeps the stream shut both ways.
    ASSERT_TRUE(wiredPlayStarted);
    {
        Engine::World::Scope s(match.World(1).world());
        EXPECT_FALSE(wiredPlayStarted());
    }
    Walk({0.1f, 0, 0}, 20);
    EXPECT_EQ(StreamOf(*Owner())->OutgoingSequence(), PlayerSynchStream::kFirstSequence);
    EXPECT_EQ(StreamOf(*Copy())->LastReceivedSequence(), PlayerSynchStream::kFirstSequence);
    EXPECT_LT(glm::length(Copy()->mainTransform()->position()), 0.01f);

    // Once play has started, the owner's walk (steps far under the jump threshold) reaches the copy.
    started = true;
    Walk({0.1f, 0, 0.05f}, 40);
    const glm::vec3 goal = Owner()->mainTransform()->position();
    ASSERT_TRUE(
        match.StepUntil([&] { return glm::distance(Copy()->mainTransform()->position(), goal) < 0.1f; }, 120))
        << "copy at x=" << Copy()->mainTransform()->position().x << " goal x=" << goal.x;
    EXPECT_GT(StreamOf(*Copy())->LastReceivedSequence(), PlayerSynchStream::kFirstSequence + 10);
    EXPECT_LT(glm::distance(StreamOf(*Copy())->ActiveSynchroniser()->TargetPosition(), goal), 0.1f);
    // The copy's own movement stays with its owner: client 1's player did not move.
    EXPECT_LT(glm::distance(match.Player(1, "u2")->mainTransform()->position(),
                            glm::vec3(0, 0, 5)),
              0.01f);
    // The two prediction synchronisers hear every packet too: with the owner at rest, both aim at it.
    for (MovementSynchType type : {MovementSynchType::Prediction1, MovementSynchType::Prediction2}) {
        PlayerMovementSynch* other = StreamOf(*Copy())->Synchroniser(type);
        ASSERT_NE(other, nullptr) << int(type);
        EXPECT_LT(glm::distance(other->TargetPosition(), goal), 0.1f) << int(type);
    }
    // The inactive snapshot synchroniser only waits for a reset.
    auto* zt =
        dynamic_cast<PlayerMovementSynchZTLike*>(StreamOf(*Copy())->Synchroniser(MovementSynchType::ZTLike));
    ASSERT_NE(zt, nullptr);
    EXPECT_TRUE(zt->ResetPending());
    EXPECT_LT(zt->PlaybackTime(), 0.0);
}

// The spawn pose is set after the object wakes: a player standing where it spawned sends no
// movement, so its copy's first target is the spawn point itself.
TEST_F(PlayerStreamWiringTest, AStandingPlayersFirstPacketCarriesNoMovement) {
    PlayerBaseEntity* copy = nullptr;
    ASSERT_TRUE(match.StepUntil(
        [&] {
            copy = match.Player(0, "u2");
            return copy && copy->IsInitialized();
        },
        30));
    started = true;
    PlayerSynchStream* stream = StreamOf(*copy);
    ASSERT_TRUE(match.StepUntil(
        [&] { return stream->LastReceivedSequence() != PlayerSynchStream::kFirstSequence; }, 30));
    const glm::vec3 spawn(0, 0, 5);
    EXPECT_LT(glm::distance(stream->Synchroniser(MovementSynchType::Old)->TargetPosition(), spawn), 1e-4f);
    EXPECT_LT(glm::distance(copy->mainTransform()->position(), spawn), 1e-4f);
}

}  // namespace
