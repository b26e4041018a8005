/*
 * An ammunition controller refuses shots, and the bar bound to it answers with a blink each time
 * and, when armed, with a scale animation. The test empties the slots, lets the tween run out,
 * refills one slot and empties it again, counting animations and blinks apart.
 */
#include <gtest/gtest.h>

#include "match/hud/MatchHudModule.h"
#include "match/hud/ReloadBarUI.h"
#include "match/player/weapons/AmmoController.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/ToolkitComponents.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

// The low-ammunition animation plays at most once between two moments at which the first slot
// can shoot, and only after its end has been reported.
TEST(LowAmmoAnimation, PlaysOnceUntilTheFirstSlotRefillsAndItsEndIsReported) {
    Testing::TestWorld tw;
    MatchHudModule::RegisterTypes(tw.world().Registry());
    Gui::RegisterToolkitComponents(tw.world().Registry());
    auto* ammo = tw.world().CreateGameObject("Ammo")->AddComponent<AmmoController>();
    ammo->Setup(3, 1.0f, 0.0f, 0.0f, nullptr, false);
    auto* go = tw.world().CreateGameObject("Bar");
    auto* bar = go->AddComponent<ReloadBarUI>();
    auto* pulse = go->AddComponent<Tweening::TweenScale>();
    pulse->duration = 0.5f;
    pulse->SetEnabled(false);
    bar->lowAmmoScaleTweener = pulse;
    tw.Step();
    bar->Bind(ammo);
    // This empties the three slots, so each TryUse below is refused until ammunition is added.
    ammo->Spend(3.0f);
    EXPECT_FALSE(ammo->TryUse(1.0f));
    EXPECT_FALSE(ammo->TryUse(1.0f));
    EXPECT_EQ(bar->LowAmmoAnimPlays(), 1) << "two failed shots in a row: one animation";
    EXPECT_TRUE(bar->IsLowAmmoAnimPlaying());
    EXPECT_TRUE(pulse->enabled());
    // 40 frames at 60 a second are about 0.67 s, longer than the tween's 0.5 s. No ammunition
    // returns meanwhile, as the next use is refused too.
    tw.Step(40);
    EXPECT_FALSE(bar->IsLowAmmoAnimPlaying()) << "the tween's end ends it";
    EXPECT_FALSE(ammo->TryUse(1.0f));
    EXPECT_EQ(bar->LowAmmoAnimPlays(), 1) << "not armed again while the first slot is empty";
    ammo->AddAmmo(1.0f);
    EXPECT_TRUE(bar->IsLowAmmoAnimArmed()) << "the first slot reached the shot cost";
    ammo->Spend(1.0f);
    EXPECT_FALSE(ammo->TryUse(1.0f));
    EXPECT_EQ(bar->LowAmmoAnimPlays(), 2);
    // No frame has run since the second animation began, so this direct call ends it, not the
    // tween.
    bar->OnFinishLowAmmoAnimPlaying();
    EXPECT_FALSE(bar->IsLowAmmoAnimPlaying());
    EXPECT_EQ(bar->BlinkCount(), 4) << "every refused use still counts";
}

}  // namespace
