/*
 * The tests drive a health bar by rewriting a fake owner's health and stepping the world, then
 * read back what the bar shows. The bar is bound to that owner once or repeatedly, and its
 * reactions appear after a step because the fake raises no event of its own. Timed effects are
 * checked by counting frames since the drop, so the order and length of the steps are part of each
 * expectation. One test needs no world and checks the number's text alone, and the last one checks
 * the name's colour right after binding, without stepping.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/hud/HpBarUI.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenColor.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

// Stands in for the bar's owner with health that a test can write directly. It has no transform,
// so nothing bound to it may rely on a position.
struct Health : CombatConstructionSystem::IDamageable {
    float current = 100, maximum = 100;
    Engine::Transform* mainTransform() const override { return nullptr; }
    bool IsKilled() const override { return current <= 0; }
    std::string DamagableId() const override { return "h"; }
    CombatConstructionSystem::DamageableParameters Parameters() const override {
        CombatConstructionSystem::DamageableParameters p;
        // The getters capture this object, so a later write to current is seen through parameters
        // that were handed out earlier. The object must therefore stay at its address while they
        // are in use.
        p.currentHealth = [this] { return current; };
        p.maxHealth = [this] { return maximum; };
        return p;
    }
};

// Builds a bar with its four basic widgets as children. The highlight, the number's shadow and the
// pulse's tween stay unassigned here, so the first two tests also cover a bar without them.
class HpBarUITest : public ::testing::Test {
protected:
    Testing::TestWorld tw;
    Health health;
    HpBarUI* bar = nullptr;
    void SetUp() override {
        auto& w = tw.world();
        bar = w.CreateGameObject("HpBar")->AddComponent<HpBarUI>();
        bar->hpBar = w.CreateGameObject("Fill", bar->transform())->AddComponent<Gui::Sprite>();
        bar->damageBar = w.CreateGameObject("Damage", bar->transform())->AddComponent<Gui::Sprite>();
        bar->hpCount = w.CreateGameObject("Count", bar->transform())->AddComponent<Gui::Label>();
        bar->nickNameLabel = w.CreateGameObject("Name", bar->transform())->AddComponent<Gui::Label>();
    }
    // Binds as a player named "cat". The teammate and squadmate flags are not set, so the callers
    // choose only whether the bar belongs to the local player.
    void Bind(bool local) {
        HpBarUI::Owner o;
        o.isPlayer = true;
        o.local = local;
        o.nickname = "cat";
        bar->Bind(&health, o);
    }
    // Converts seconds to whole frames at 60 a second. Adding 0.5 before the cast rounds to the
    // nearest frame: 0.28 s is 16.8 frames and becomes 17, where plain truncation would give 16.
    void Seconds(double s) { tw.Step(static_cast<int>(s * 60 + 0.5)); }
};

TEST(HpBarTextTest, TheNumberIsRoundedUpAndClamped) {
    // Rounding up keeps a barely living owner from reading 0, so 0.01 gives "1" and 29.2 gives
    // "30". Negative health stops at 0, and 3e10 stops at the largest 32-bit signed integer.
    const std::pair<float, const char*> cases[] = {{35, "35"}, {29.2f, "30"}, {0.01f, "1"}, {-5, "0"},
                                                   {0, "0"}, {3e10f, "2147483647"}};
    for (const auto& [h, text] : cases) EXPECT_EQ(HpBarUI::HealthText(h), text) << h;
}

TEST_F(HpBarUITest, ADropPunchesAtOnceAndTheDamageFillFollowsAfterItsDelayAtOneBarASecond) {
    Bind(true);
    tw.Step(1);
    // 35 of 100 fills 0.35 of the bar, which lies below forty percent but not below thirty, so the
    // forty-percent colour is expected.
    health.current = 35;
    tw.Step(1);
    EXPECT_FLOAT_EQ(bar->hpBar->fillAmount(), 0.35f);
    EXPECT_EQ(bar->hpCount->text(), "35");
    EXPECT_EQ(bar->HitCount(), 1);
    EXPECT_FLOAT_EQ(bar->PunchScale(), HpBarUI::kPunchScale);
    EXPECT_TRUE(bar->IsPulsing());
    EXPECT_EQ(bar->PulseColor(), bar->lessThenFortyPercentHPColor);
    // These are 27 frames after the drop was seen, still inside the delay. The 6 that follow bring
    // it to 33, or 0.55 s, where the fill must be running, so the delay's end is caught between
    // 0.45 s and 0.55 s.
    Seconds(0.45);
    EXPECT_FLOAT_EQ(bar->DamageFill(), 1.0f);  // still waiting
    Seconds(0.1);
    EXPECT_TRUE(bar->IsDamageFillRunning());
    Seconds(0.3);
    EXPECT_GT(bar->DamageFill(), 0.35f);
    EXPECT_LT(bar->DamageFill(), 1.0f);
    // The trailing fill has 1.0 - 0.35 = 0.65 of a bar to cover, which takes 0.65 s at one bar a
    // second. By now 75 frames, or 1.25 s, have passed since the drop, enough for the delay and
    // the whole run.
    Seconds(0.4);  // 0.65 s in all
    EXPECT_FLOAT_EQ(bar->DamageFill(), 0.35f);
    EXPECT_FALSE(bar->IsDamageFillRunning());
    EXPECT_FLOAT_EQ(bar->PunchScale(), 1.0f);

    // Lower: the thirty-percent colour; a heal above forty stops the pulse without a punch.
    health.current = 29.2f;
    tw.Step(1);
    EXPECT_EQ(bar->hpCount->text(), "30");
    EXPECT_EQ(bar->PulseColor(), bar->lessThenThirtyPercentHPColor);
    health.current = 80;
    tw.Step(1);
    EXPECT_FALSE(bar->IsPulsing());
    // No tween is assigned in this fixture, so the bar goes back to its own start colour. The hit
    // count below stays at 2, from the drops to 35 and to 29.2, because the heal adds none.
    EXPECT_EQ(bar->hpBar->color(), bar->lowHpStartColor);
    EXPECT_EQ(bar->HitCount(), 2);
    EXPECT_FLOAT_EQ(bar->hpBar->fillAmount(), 0.8f);
}

// The second drop comes 13 frames after the first. At 30 frames after the first the fill still
// waits, and at 33 it runs, although only 20 frames have passed since the second drop. A delay
// restarted by the second drop would still be waiting there.
TEST_F(HpBarUITest, TwoDropsInASeriesWaitOnceFromTheFirst) {
    Bind(false);
    tw.Step(1);
    health.current = 80;
    tw.Step(1);
    Seconds(0.2);
    health.current = 50;
    tw.Step(1);
    EXPECT_FALSE(bar->IsPulsing());  // not the local player
    Seconds(0.28);
    EXPECT_FALSE(bar->IsDamageFillRunning());
    Seconds(0.05);
    EXPECT_TRUE(bar->IsDamageFillRunning());
    // The fill goes from 1.0 straight to the latest health, 0.5. That takes half a second, so 0.6
    // s is enough.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(bar->DamageFill(), 0.5f);
}

// The optional pieces of a shipped bar: the highlight, the number's shadow and the pulse's tween.
TEST_F(HpBarUITest, ADropFlashesHighlightOutlineAndShadowAndTheLocalBarPulsesThroughItsTween) {
    auto& w = tw.world();
    bar->hpBarSelection = w.CreateGameObject("Selection", bar->transform())->AddComponent<Gui::Sprite>();
    bar->hpCountShadow = w.CreateGameObject("Shadow", bar->transform())->AddComponent<Gui::Label>();
    auto* tween = bar->hpBar->gameObject()->AddComponent<Tweening::TweenColor>();
    tween->style = Tweening::UITweener::Style::PingPong;
    tween->from = Gui::Color::White();
    // The tween starts disabled, so finding it enabled later shows that the drop started it.
    tween->SetEnabled(false);
    bar->lowHpTweener = tween;
    Bind(true);
    tw.Step(1);
    health.current = 35;
    tw.Step(1);
    // At the start of the flash: full punch, highlight at 0.7, outline and shadow at their start.
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, HpBarUI::kPunchScale);
    // The punch leaves the z scale at 1 while x is enlarged.
    EXPECT_FLOAT_EQ(bar->transform()->localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(bar->hpBarSelection->color().a, HpBarUI::kSelectionFlashAlpha);
    EXPECT_EQ(bar->hpCount->effectColor(), bar->borderColorFrom);
    EXPECT_EQ(bar->hpCountShadow->color(), bar->borderColorFrom);
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ(tween->to, bar->lessThenFortyPercentHPColor);
    // Half a second in, the flash is under way: both values must have left their start without
    // reaching their end, hence the strict comparisons on both sides.
    Seconds(0.5);
    EXPECT_LT(bar->transform()->localScale().x, HpBarUI::kPunchScale);
    EXPECT_GT(bar->transform()->localScale().x, 1.0f);
    EXPECT_LT(bar->hpBarSelection->color().a, HpBarUI::kSelectionFlashAlpha);
    EXPECT_GT(bar->hpBarSelection->color().a, 0.0f);
    // 30 and 42 frames make 72, or 1.2 s after the drop, by which time the flash has ended.
    Seconds(0.7);
    // Over: everything at rest at its end value.
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(bar->hpBarSelection->color().a, 0.0f);
    EXPECT_EQ(bar->hpCount->effectColor(), bar->borderColorTo);
    EXPECT_EQ(bar->hpCountShadow->color(), bar->borderColorTo);
    // A second drop restarts the flash from its start; the band's colour moves the tween's target.
    health.current = 20;
    // 20 of 100 is below thirty percent, so the running tween gets a new target colour and stays
    // enabled.
    tw.Step(1);
    EXPECT_FLOAT_EQ(bar->hpBarSelection->color().a, HpBarUI::kSelectionFlashAlpha);
    EXPECT_EQ(tween->to, bar->lessThenThirtyPercentHPColor);
    EXPECT_TRUE(tween->enabled());
    // Healed above forty percent: the tween stops and the bar takes the tween's start colour.
    health.current = 90;
    tw.Step(1);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(bar->hpBar->color(), tween->from);
}

TEST_F(HpBarUITest, TheNameTakesTheColourOfItsSide) {
    struct Case {
        bool player, local, teammate, squadmate;
        // A pointer to member names the colour field to read from the bar, and null stands for a
        // label whose colour must not be touched.
        Gui::Color HpBarUI::*color;
        const char* name;
    };
    // The rows fix the precedence. The local player is also marked as a teammate yet gets the own
    // colour, and a squadmate is also a teammate yet gets the squad colour. The last row is no
    // player: its name is blanked even though "cat" is passed in.
    const Case cases[] = {{true, true, true, false, &HpBarUI::myNicknameColor, "cat"},
                          {true, false, true, false, &HpBarUI::teammateNicknameColor, "cat"},
                          {true, false, true, true, &HpBarUI::squadmateNicknameColor, "cat"},
                          {true, false, false, false, &HpBarUI::enemyNicknameColor, "cat"},
                          {false, false, false, false, nullptr, ""}};
    for (const Case& c : cases) {
        // Grey is set before each bind so that a colour left by the previous row cannot pass for a
        // fresh one. It is also the value expected when nothing recolours the label.
        bar->nickNameLabel->SetColor(Gui::Color::Grey());
        HpBarUI::Owner o{c.player, c.local, c.teammate, c.squadmate, "cat"};
        bar->Bind(&health, o);
        EXPECT_EQ(bar->nickNameLabel->text(), c.name);
        EXPECT_EQ(bar->nickNameLabel->color(), c.color ? (*bar).*c.color : Gui::Color::Grey());
    }
}

}  // namespace
