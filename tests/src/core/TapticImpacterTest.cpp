/*
 * Checks how a hit strength becomes haptic output through the haptics engine or through the impact
 * service. Each test makes a world, switches on one service or neither, sends hits and reads what
 * the services recorded. The engine plays every hit it gets here, while the impact service drops
 * hits that follow too closely.
 */
#include <gtest/gtest.h>

#include "core/platform/TapticImpacter.h"
#include "core/singletons/RuntimeEventManager.h"
#include "platform/services/HapticsPlugin.h"
#include "platform/services/ImpactFeedback.h"
#include "support/TestWorld.h"

using Core::TapticImpacter;
using Services::HapticsPlugin;
using Services::ImpactFeedback;
using Services::ImpactStyle;

TEST(TapticImpacter, HapticsEngineStrengthTableAndSameFrameHitsBothPlay) {
    Testing::TestWorld tw;
    HapticsPlugin::Current().supported = true;
    for (int32_t s : {1, 2, 3, 0, 4}) Core::TapticImpacter::TapticHit(s);
    auto& t = HapticsPlugin::Current().transients;
    ASSERT_EQ(t.size(), 5u);
    // The values belong to the strengths 1, 2, 3, 0 and 4 in that order. 2 and 3 play alike, and
    // strengths outside 1 to 3 are still sent, but with zero intensity and sharpness.
    const float expected[] = {0.15f, 0.5f, 0.5f, 0.0f, 0.0f};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(t[i].intensity, expected[i]) << i;
        EXPECT_FLOAT_EQ(t[i].sharpness, expected[i]) << i;
    }
    EXPECT_TRUE(ImpactFeedback::Current().impulses.empty());
    // The answer is false even though the haptics engine is switched on.
    EXPECT_FALSE(Core::TapticImpacter::IsTapticSupports());
}

TEST(TapticImpacter, NothingWithoutHapticsAndLogsNothing) {
    Testing::TestWorld tw;
    Core::TapticImpacter::TapticHit(2);
    EXPECT_TRUE(HapticsPlugin::Current().transients.empty());
    EXPECT_TRUE(ImpactFeedback::Current().impulses.empty());
    EXPECT_TRUE(tw.logs().empty());
}

TEST(TapticImpacter, ImpactServiceSpacesImpulses) {
    // A frame lasts 0.02 s, so the hits fall at 0, 0.04 and 0.06 s. The shortest accepted gap
    // therefore lies above 0.04 s and no higher than 0.06 s.
    Testing::TestWorld tw(0.02);
    auto& impact = ImpactFeedback::Current();
    impact.available = true;
    Core::TapticImpacter::TapticHit(1);
    Core::TapticImpacter::TapticHit(2);  // same moment: dropped
    tw.Step(2);                    // 0.04 s later: still too soon
    Core::TapticImpacter::TapticHit(2);
    tw.Step();                     // 0.06 s after the first
    Core::TapticImpacter::TapticHit(3);
    Core::TapticImpacter::TapticHit(9);  // no such strength: nothing, and no spacing consumed
    ASSERT_EQ(impact.impulses.size(), 2u);
    EXPECT_EQ(impact.impulses[0].style, ImpactStyle::Light);
    // Medium comes from the hit of strength 3; the two hits of strength 2 were dropped.
    EXPECT_EQ(impact.impulses[1].style, ImpactStyle::Medium);
}

TEST(TapticImpacter, PauseStopsTheEngineResumeDoesNot) {
    Testing::TestWorld tw;
    // The pause reaches the impacter through this manager, so it is created before the first hit
    // subscribes.
    Engine::GameObject::Create("Events")->AddComponent<Quillory::RuntimeEventManager>();
    HapticsPlugin::Current().supported = true;
    Core::TapticImpacter::TapticHit(1);
    Core::TapticImpacter::TapticHit(1);  // subscribes once
    tw.world().SetApplicationPause(true);
    tw.world().SetApplicationPause(false);
    // One stop for a pause and a resume: a second subscription, or a stop on resume, would raise
    // the count.
    EXPECT_EQ(HapticsPlugin::Current().stops, 1);
}
