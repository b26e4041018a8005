#include <gtest/gtest.h>

#include "HudFixture.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "modes/hud/BattleRoyaleWatchModeUiController.h"
#include "modes/hud/LikeShower.h"
#include "modes/hud/WatchModeController.h"

using namespace Quillory::Hud;

namespace {

// Three clients: "me" and "ally" in team 1, "foe" in team 2, each with its display, its scene's
// spectator controller and its camera; "ally" stands 10 units from "me", "foe" 30 from "ally".
struct SpectatorRig {
    Testing::HudRig r{3};
    std::vector<SpectatorController*> spectators;
    SpectatorRig() {
        const char* ids[] = {"me", "ally", "foe"};
        const int32_t teams[] = {1, 1, 2};
        for (size_t i = 0; i < 3; ++i) {
            spectators.push_back(r.AddSpectators(i));
            r.AddCamera(i);
            r.Join(i, teams[i], ids[i]);
        }
        const float x[] = {0.0f, 10.0f, 40.0f};
        for (size_t i = 0; i < 3; ++i) r.rig.Spawn(i, {x[i], 0, 0});
        r.rig.hub.Step(4);
    }
    Quillory::Match::PlayerBaseEntity& Player(size_t seenBy, size_t owner) {
        return r.rig.Of(seenBy, r.rig.hub.Client(owner).LocalActor());
    }
    BattleRoyaleSpectatorUiController* Ui(size_t i) { return r.huds[i]->_battleRoyaleSpectatorUiController.Get(); }
    LikeShower* Likes(size_t i) { return Ui(i)->likeShower.Get(); }
    void Kill(size_t owner) {
        r.rig.On(owner, [&] { Player(owner, owner).Kill(); });
        r.rig.hub.Step(3);
    }
    std::vector<int32_t> Counts(const std::string& id) {
        std::vector<int32_t> out;
        for (auto* s : spectators) out.push_back(s->GetSpectatorsCount(id));
        return out;
    }
};

TEST(SpectatorHub, ADeadPlayerWatchesItsAllyAfterTheDelayAndEveryClientCountsTheWatch) {
    SpectatorRig s;
    auto* ui = s.Ui(0);
    Quillory::Match::PlayerCameraController* camera = nullptr;
    s.r.rig.On(0, [&] {
        camera = Quillory::Match::PlayerCameraController::instance();
        camera->SetTarget(s.Player(0, 0).mainTransform());
    });
    s.r.rig.hub.Step(2);
    s.Kill(0);
    EXPECT_TRUE(ui->IsSpectating());
    EXPECT_TRUE(ui->container->activeSelf());
    EXPECT_EQ(ui->SpectatedPlayer(), nullptr) << "the selection waits for its delay";
    EXPECT_EQ(ui->Allies().size(), 1u);
    s.r.Seconds(1.1);
    ASSERT_EQ(ui->SpectatedPlayer(), &s.Player(0, 1)) << "the ally first, though an enemy lives";
    EXPECT_EQ(camera->FollowTarget(), s.Player(0, 1).mainTransform());
    const float glidingX = camera->transform()->position().x;
    EXPECT_GT(glidingX, 0.5f) << "10 units away: the camera glides from where it was";
    EXPECT_LT(glidingX, 9.5f);
    EXPECT_EQ(s.Counts("ally"), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_FALSE(ui->exitButtonObj->activeSelf()) << "an ally lives";
    EXPECT_FALSE(ui->buttons->activeSelf()) << "one target: no switching";

    // The ally dies: its watcher passes on to the player nearest to it, the enemy; the counts move.
    s.Kill(1);
    EXPECT_TRUE(ui->exitButtonObj->activeSelf()) << "no ally lives";
    s.r.Seconds(1.1);
    EXPECT_EQ(ui->SpectatedPlayer(), &s.Player(0, 2));
    EXPECT_NEAR(camera->transform()->position().x, 40.0f, 0.01f) << "30 units away: the camera jumps";
    EXPECT_EQ(s.Counts("ally"), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(s.Counts("foe"), (std::vector<int32_t>{2, 2, 2})) << "the ally's own client watches the enemy too";
    s.r.rig.On(2, [&] { s.Ui(2)->UpdateSpectatorsLabel(); });
    EXPECT_TRUE(s.Ui(2)->spectatorsLabel->activeSelf()) << "the watched player sees its watchers";
    EXPECT_EQ(s.Ui(2)->spectatorsCount->text(), "2");

    // Re-selecting the same target sends (A, A): its count stays.
    s.r.rig.On(0, [&] { ui->SelectTargetByIndex(0); });
    s.r.rig.hub.Step(3);
    EXPECT_EQ(s.Counts("foe"), (std::vector<int32_t>{2, 2, 2}));
}

TEST(SpectatorHub, ALikeReachesTheSpectatorTheLikedPlayerAndNobodyElseAndAFloodIsDropped) {
    SpectatorRig s;
    s.Kill(0);
    s.r.Seconds(1.1);
    ASSERT_EQ(s.Ui(0)->SpectatedPlayer(), &s.Player(0, 1));
    EXPECT_TRUE(s.Ui(0)->likeButton->activeSelf());
    s.r.rig.On(0, [&] { s.Likes(0)->LikePlayer(); });
    s.r.rig.hub.Step(3);
    EXPECT_EQ(s.Likes(0)->ShowCount(), 1) << "the spectator's own screen";
    EXPECT_EQ(s.Likes(1)->ShowCount(), 1) << "the liked player's screen";
    EXPECT_EQ(s.Likes(2)->ShowCount(), 0) << "a client that watches nobody of it";
    // A flood from one sender: the icons within the spacing are dropped everywhere.
    s.r.rig.On(0, [&] {
        for (int i = 0; i < 20; ++i) s.Likes(0)->LikePlayer();
    });
    s.r.rig.hub.Step(3);
    EXPECT_EQ(s.Likes(0)->ShowCount(), 1);
    EXPECT_EQ(s.Likes(1)->ShowCount(), 1);
    s.r.Seconds(0.3);
    s.r.rig.On(0, [&] { s.Likes(0)->LikePlayer(); });
    s.r.rig.hub.Step(3);
    EXPECT_EQ(s.Likes(1)->ShowCount(), 2);
    // A change of target clears the icons shown.
    s.r.rig.On(0, [&] { s.Ui(0)->ExitSpectatorMode(); });
    EXPECT_EQ(s.Likes(0)->ShownCount(), 0u);
}

TEST(SpectatorHub, AStrayPeerCountNeverGoesBelowZeroAndAMissingControllerIsNoCrash) {
    SpectatorRig s;
    s.r.rig.On(0, [&] { s.spectators[0]->ApplySpectateChange(7, ""); });
    EXPECT_EQ(s.spectators[0]->GetSpectatorsCount(""), 0);
    EXPECT_EQ(s.spectators[0]->GetSpectatorsCount("nobody"), 0);
    // Without the scene's controller the spectator interface keeps working and logs it.
    s.r.rig.On(0, [&] { s.r.rig.hub.World(0).world().Destroy(s.spectators[0]->gameObject()); });
    s.r.rig.hub.Step(2);
    s.Kill(0);
    s.r.Seconds(1.1);
    EXPECT_EQ(s.Ui(0)->SpectatedPlayer(), &s.Player(0, 1));
    EXPECT_TRUE(s.r.rig.hub.World(0).HasLineContaining("no spectator controller"));
}

// The enemy's client turns hostile and sends watch changes with the public realtime client only:
// a sender moves its own watch alone, once per change, so it neither pushes a count up nor wipes
// the honest watch of another; its watch ends when it leaves the room.
TEST(SpectatorHub, AHostileClientChangesOnlyItsOwnWatchAndOnlyOncePerChange) {
    SpectatorRig s;
    s.Kill(0);
    s.r.Seconds(1.1);
    ASSERT_EQ(s.Ui(0)->SpectatedPlayer(), &s.Player(0, 1));
    ASSERT_EQ(s.Counts("ally"), (std::vector<int32_t>{1, 1, 1}));
    auto send = [&](const std::string& target, const std::string& previous, int times) {
        s.r.rig.On(2, [&] {
            for (int k = 0; k < times; ++k) s.spectators[2]->SendSpectating(target, previous);
        });
        s.r.rig.hub.Step(3);
    };
    struct Row {
        const char* what;
        std::string target, previous;
        int times;
        std::vector<int32_t> ally, me;  // the counts on every client after the row
    };
    const Row rows[] = {
        {"thirty watches of one player count as one", "ally", "", 30, {2, 2, 2}, {0, 0, 0}},
        {"naming the ally as the previous target ends the sender's watch only", "me", "ally", 30, {1, 1, 1}, {1, 1, 1}},
        {"an end of the watch naming the ally ends the sender's own watch", "", "ally", 30, {1, 1, 1}, {0, 0, 0}},
        {"a new watch after the end counts once again", "ally", "", 1, {2, 2, 2}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        send(row.target, row.previous, row.times);
        EXPECT_EQ(s.Counts("ally"), row.ally);
        EXPECT_EQ(s.Counts("me"), row.me);
    }
    // The hostile client leaves: its watch goes with it on the clients that stay.
    s.r.rig.On(2, [&] { EXPECT_TRUE(s.r.rig.hub.Client(2).LeaveRoom()); });
    s.r.rig.hub.Step(4);
    EXPECT_EQ(s.spectators[0]->GetSpectatorsCount("ally"), 1);
    EXPECT_EQ(s.spectators[1]->GetSpectatorsCount("ally"), 1);
}

}  // namespace
