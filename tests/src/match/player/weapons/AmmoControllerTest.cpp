/*
 * Checks the ammo rules on a controller with a fake owner: when a shot is allowed, how spending
 * and recharging fill the slots, and which events go out. The fixture subscribes before any Setup,
 * so events from Setup are recorded too, and tests clear a counter or log when they want only what
 * follows. The owner's fields are changed between calls to start or stop shooting or a ban.
 */
#include <gtest/gtest.h>

#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/IAmmoOwner.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

struct Owner : IAmmoOwner {
    bool shooting = false, banned = false;
    std::string name = "Cat";
    bool IsShooting() const override { return shooting; }
    bool IsCombatBanned() const override { return banned; }
    std::string CharacterName() const override { return name; }
};

class AmmoControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ammo = tw.world().CreateGameObject("Ammo")->AddComponent<AmmoController>();
        ammo->SlotsChanged.Add([this](const std::vector<float>& s, float, bool blocked) {
            lastSlots = s;
            blockedLog.push_back(blocked);
        }).Detach();
        ammo->SlotFilled.Add([this] { ++filled; }).Detach();
        ammo->AmmoDepleted.Add([this] { ++depleted; }).Detach();
        ammo->OutOfAmmo.Add([this] { ++outOfAmmo; }).Detach();
    }
    // The size is asserted first because the loop indexes lastSlots by the expected length.
    void ExpectSlots(const std::vector<float>& expected) {
        ASSERT_EQ(lastSlots.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(lastSlots[i], expected[i], 1e-5) << i;
    }
    Testing::TestWorld tw;
    Owner owner;
    AmmoController* ammo = nullptr;
    std::vector<float> lastSlots;
    std::vector<bool> blockedLog;
    int filled = 0, depleted = 0, outOfAmmo = 0;
};

TEST_F(AmmoControllerTest, TwoPhaseRuleRightAfterShotsOnlyTheCostThenTheMinimum) {
    // Three slots, a cost of 1 per shot and a minimum of 2 once recharging has begun.
    ammo->Setup(3, 1, 2, 1, &owner, false);
    owner.shooting = true;
    for (int i = 0; i < 3; ++i) {
        // TryUse only asks whether a shot is allowed; the ammo is taken by SpendShot, which brings
        // it from 3 to 0 over the loop.
        ASSERT_TRUE(ammo->TryUse(1)) << i;
        ammo->SpendShot();
    }
    EXPECT_FLOAT_EQ(ammo->CurrentAmmoCount(), 0);
    EXPECT_FALSE(ammo->TryUse(1));
    EXPECT_EQ(outOfAmmo, 1);
    // Recharging has begun: 1.05 is above the cost but below the minimum of 2.
    owner.shooting = false;
    // Shooting has to be off first, since this owner does not recharge while it is on.
    ammo->Recharge(1.05f);
    EXPECT_FALSE(ammo->CanShoot());
    EXPECT_FALSE(ammo->TryUse(1));
    ammo->Recharge(0.95f);
    EXPECT_TRUE(ammo->CanShoot());
    // A spend clears the recharged flag: the next shot needs only the cost again.
    ammo->SpendShot();
    // 2 - 1 leaves 1, which is below the minimum of 2 but covers the cost.
    EXPECT_FLOAT_EQ(ammo->CurrentAmmoCount(), 1);
    EXPECT_TRUE(ammo->CanShoot());
}

TEST_F(AmmoControllerTest, SlotFillsAndSlotFilledEvents) {
    ammo->Setup(3, 1, 0, 1, &owner, false);
    ammo->Spend(1.1f);  // 1.9 left
    ExpectSlots({1, 0.9f, 0});
    filled = 0;
    ammo->Recharge(0.1f);  // exactly 2.0: the second slot is not reported
    EXPECT_NEAR(ammo->CurrentAmmoCount(), 2.0f, 1e-6);
    // Remembers the count so far, so the check below sees only what the second recharge reports.
    const int atTwo = filled;
    ammo->Recharge(1.0f);  // exactly 3.0: the last slot is
    EXPECT_EQ(filled - atTwo, 1);
    EXPECT_TRUE(ammo->IsFull());
    // 3 - 0.6 leaves 2.4, shown as two full slots and 0.4 in the third.
    ammo->Spend(0.6f);
    ExpectSlots({1, 1, 0.4f});
}

TEST_F(AmmoControllerTest, DepletionIsReportedOnlyAboveOneSlot) {
    struct Case {
        int slots;
        int expected;
    } cases[] = {{1, 0}, {3, 1}};
    for (const auto& c : cases) {
        depleted = 0;
        ammo->Setup(c.slots, 1, 0, 1, &owner, false);
        // With three slots this leaves 0.5 and the next spend 0. Both are reported, hence the
        // factor of two below; with a single slot neither is.
        ammo->Spend(static_cast<float>(c.slots) - 0.5f);
        ammo->Spend(5);  // more than loaded leaves 0
        EXPECT_FLOAT_EQ(ammo->CurrentAmmoCount(), 0);
        EXPECT_EQ(depleted, c.expected * 2) << c.slots;
    }
}

TEST_F(AmmoControllerTest, RechargeWaitsWhileShootingExceptForKillshot) {
    struct Case {
        const char* name;
        float expected;
    } cases[] = {{"Cat", 1}, {"KILLSHOT", 1.5f}, {"killshot", 1.5f}};
    for (const auto& c : cases) {
        owner.name = c.name;
        owner.shooting = true;
        ammo->Setup(3, 1, 0, 1, &owner, false);
        ammo->Spend(2);
        // From 1 left after the spend, Cat stays at 1 while the other two reach 1.5. The third row
        // shows that letter case does not matter.
        ammo->Recharge(0.5f);
        EXPECT_FLOAT_EQ(ammo->CurrentAmmoCount(), c.expected) << c.name;
    }
}

TEST_F(AmmoControllerTest, BanChangesResendTheSlotsAndSetFullSendsUnblocked) {
    ammo->Setup(2, 1, 0, 1, &owner, false);
    blockedLog.clear();
    owner.banned = true;
    // The ammo is already full, so the one entry expected in the log comes from the ban and not
    // from added ammo.
    ammo->Recharge(0.016f);
    ASSERT_EQ(blockedLog, std::vector<bool>{true});
    ammo->SetFull();
    EXPECT_EQ(blockedLog.back(), false);
    // Unlike SetFull, Reset sends the owner's actual state, and the ban is still on.
    ammo->Reset();
    EXPECT_EQ(blockedLog.back(), true);
    owner.banned = false;
    ammo->Recharge(0.016f);
    EXPECT_EQ(blockedLog.back(), false);
}

TEST_F(AmmoControllerTest, KeepRatioOnACapacityChange) {
    ammo->Setup(3, 1, 0, 1, &owner, false);
    ammo->Spend(1.5f);
    // 1.5 of 3 is half, so after the change to four slots the ammo is half of 4, which is 2.
    ammo->Setup(4, 1, 0, 1, &owner, true);
    EXPECT_FLOAT_EQ(ammo->CurrentAmmoCount(), 2.0f);
    EXPECT_EQ(ammo->Slots().size(), 4u);
    // Without an earlier capacity there is nothing to keep: the new capacity is filled.
    auto* fresh = tw.world().CreateGameObject("Fresh")->AddComponent<AmmoController>();
    fresh->Setup(3, 1, 0, 1, &owner, true);
    EXPECT_FLOAT_EQ(fresh->CurrentAmmoCount(), 3.0f);
    // AddAmmo moves toward the capacity, never past it.
    ammo->AddAmmo(1.5f);
    EXPECT_FLOAT_EQ(ammo->CurrentAmmoCount(), 3.5f);
    // 3.5 + 1.5 would be 5, so the result stops at the capacity of 4.
    ammo->AddAmmo(1.5f);
    EXPECT_FLOAT_EQ(ammo->CurrentAmmoCount(), 4.0f);
}

}  // namespace
