#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlayerRig.h"
#include "matchbase/RealtimeRpcCode.h"

using namespace Quillory::Match;
using Testing::PlayerRig;
using Realtime::RealtimeList;
using Realtime::RealtimeTarget;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

uint8_t Rpc(RealtimeRpcCode c) { return static_cast<uint8_t>(c); }

// The room owner's client turns hostile and sends, with the public realtime client only, numbers no
// honest client sends: every other client keeps finite, bounded health and poses, and logs each drop.
TEST(HostilePeerTest, ReceivedNumbersAreCheckedBeforeTheyReachThePlayer) {
    struct Row {
        const char* what;
        RealtimeRpcCode code;
        int32_t aboutOwner;  // whose player's view carries the call
        RealtimeList args;
        bool dropped = true;  // refused with a logged drop (a heal past the maximum is only capped)
    };
    const glm::quat turn(1, 0, 0, 0);
    const Row rows[] = {
        {"NaN damage", RealtimeRpcCode::SynchDamageRPC, 2, {kNaN, std::string("u2"), std::string("u1"), int32_t(0)}},
        {"negative damage", RealtimeRpcCode::SynchDamageRPC, 2, {-1000.0f, std::string("u2"), std::string("u1"), int32_t(0)}},
        {"infinite damage", RealtimeRpcCode::SynchDamageRPC, 2, {kInf, std::string("u2"), std::string("u1"), int32_t(0)}},
        {"NaN heal", RealtimeRpcCode::HealUpRPC, 2, {kNaN}},
        {"negative heal", RealtimeRpcCode::HealUpRPC, 2, {-50.0f}},
        {"heal past the maximum", RealtimeRpcCode::HealUpRPC, 2, {1e9f}, false},
        {"NaN health", RealtimeRpcCode::SynchHealthRPC, 1, {kNaN}},
        {"NaN respawn", RealtimeRpcCode::RespawnRPC, 1, {std::string("u1"), glm::vec3(kNaN), turn}},
        {"infinite launch", RealtimeRpcCode::LaunchBulletRPC, 1, {int32_t(0), int32_t(1), glm::vec3(kInf), glm::vec3(0)}},
    };
    PlayerRig rig(3);
    ASSERT_TRUE(rig.Join(0, 1, "u1"));
    ASSERT_TRUE(rig.Join(1, 2, "u2"));
    ASSERT_TRUE(rig.Join(2, 3, "u3"));
    for (size_t i = 0; i < 3; ++i) rig.Spawn(i, {0, 0, 5.0f * i});
    rig.hub.Step(4);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (size_t i = 1; i < 3; ++i) rig.hub.World(i).ClearLogs();
        rig.On(0, [&] { rig.Of(0, row.aboutOwner).networkController->view->SendCall(Rpc(row.code), RealtimeTarget::Others, row.args); });
        rig.hub.Step(3);
        for (size_t i = 1; i < 3; ++i) {
            SCOPED_TRACE(i);
            for (int32_t owner : {1, 2}) {
                PlayerBaseEntity& p = rig.Of(i, owner);
                EXPECT_FALSE(p.IsKilled());
                EXPECT_FLOAT_EQ(p.CurrentHealth(), p.MaxHealth());
                const glm::vec3 at = p.transform()->position();
                EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
            }
        }
        if (row.dropped) {
            EXPECT_TRUE(rig.hub.World(1).HasLineContaining("dropped") || rig.hub.World(2).HasLineContaining("dropped"));
        }
    }
}

// A fatal hit is the dealer's client's to decide, but the victim's own client refuses one its state
// does not allow: here the immortality after a respawn.
TEST(HostilePeerTest, AFatalHitOnAProtectedPlayerIsRefusedByItsOwnClient) {
    PlayerRig rig(2);
    ASSERT_TRUE(rig.Join(0, 1, "u1"));
    ASSERT_TRUE(rig.Join(1, 2, "u2"));
    rig.Spawn(0, {0, 0, 0});
    rig.Spawn(1, {0, 0, 5});
    rig.hub.Step(4);
    rig.On(1, [&] { rig.Of(1, 2).RaiseTeleported({0, 0, 5}, glm::quat(1, 0, 0, 0)); });
    rig.hub.Step(3);
    ASSERT_TRUE(rig.Of(1, 2).IsProtected());
    rig.On(0, [&] {
        rig.Of(0, 2).networkController->view->SendCall(
            Rpc(RealtimeRpcCode::SynchDamageRPC), RealtimeTarget::Others,
            {10.0f, std::string("u2"), std::string("u1"), static_cast<int32_t>(DamageKind::Fatal)});
    });
    rig.hub.Step(3);
    EXPECT_FALSE(rig.Of(1, 2).IsKilled());
    EXPECT_TRUE(rig.hub.World(1).HasLineContaining("fatal hit from \"u1\" refused"));
}

}  // namespace
