/*
 * Checks damage numbers on two levels. The popup tests call Show directly, step the world and
 * compare the label's position, alpha and font size with the popup's own RiseX, RiseY and delays.
 * The controller tests set up one client with a player and two bots, report hits and heals, step
 * the hub and read ShownLog, which records text, colour, band and dot kind. A hit shows two steps
 * after the last one on its target, so those tests must step before they read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../match/player/entity/PlayerRig.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenComponents.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Label.h"
#include "platform/ui/ToolkitComponents.h"
#include "support/TestWorld.h"
#include "visuals/DamagePopup.h"
#include "visuals/DamagePopupController.h"

using namespace Quillory::Match;
using Quillory::DamagePopupController;
using Quillory::PopupDotKind;
using Testing::PlayerRig;

namespace {

TEST(DamagePopupSegmentsTest, ThreeEqualBandsAcrossTheSpreadAndNoneWithoutOne) {
    Testing::TestWorld tw;
    auto* popup = tw.world().CreateGameObject("Popup")->AddComponent<Quillory::DamagePopup>();
    const auto& bands = popup->Segments();
    ASSERT_EQ(bands.size(), 3u);
    const float borders[][2] = {{-45, -15}, {-15, 15}, {15, 45}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(bands[i].firstBorder, borders[i][0], 1e-4f);
        EXPECT_NEAR(bands[i].secondBorder, borders[i][1], 1e-4f);
    }
    auto* flat = tw.world().CreateGameObject("Flat")->AddComponent<Quillory::DamagePopup>();
    flat->randomX = 0;
    EXPECT_EQ(flat->SegmentCount(), 0);
    EXPECT_EQ(DamagePopupController::Text(23, false), "23");
    // Amounts round up, here 10.2 to 11, and a critical adds "!"; a negative amount gives no text.
    EXPECT_EQ(DamagePopupController::Text(10.2f, true), "11!");
    EXPECT_EQ(DamagePopupController::Text(-1, false), "");
}

// The shipped popup template, built by the real readers.
class DamagePopupShowTest : public ::testing::Test {
protected:
    Testing::TestWorld tw;
    Quillory::DamagePopup* popup = nullptr;
    Engine::Transform* anchor = nullptr;
    void SetUp() override {
        // Registration and the data root come first, because the template is loaded from under
        // assets and its components are built through the registry.
        auto& reg = tw.world().Registry();
        Gui::RegisterToolkitComponents(reg);
        Tweening::RegisterTweenComponents(reg);
        Quillory::DamagePopup::Register(reg);
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        auto& res = Engine::Resources::Current();
        auto* go = res.Instantiate(*res.LoadTemplate("UI/DamageNumber"), nullptr);
        ASSERT_NE(go, nullptr);
        popup = go->GetComponent<Quillory::DamagePopup>();
        ASSERT_NE(popup, nullptr);
        anchor = Engine::GameObject::Create("Anchor")->transform();
    }
    Gui::Label& Label() { return *popup->label; }
    glm::vec3 At() { return Label().transform()->localPosition(); }
    // Rounds to the nearest of 60 steps per second; a plain cast would drop a frame whenever the
    // float product falls just under a whole number.
    void Seconds(float s) { tw.Step(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(DamagePopupShowTest, ACriticalNumberRisesInItsBandThenFallsAndFades) {
    ASSERT_TRUE(popup->label && popup->startAlphaTween && popup->startPositionTween && popup->startScaleTween &&
                popup->endAlphaTween && popup->endPositionTween && popup->endScaleTween);
    // The start and end fields must name different components of the same type; if a lookup gave
    // both the same one, rise and fall would drive a single tween.
    EXPECT_NE(popup->startAlphaTween.Get(), popup->endAlphaTween.Get());
    EXPECT_NE(popup->startPositionTween.Get(), popup->endPositionTween.Get());
    EXPECT_NE(popup->startScaleTween.Get(), popup->endScaleTween.Get());
    const Gui::Color colour(0.2f, 0.9f, 0.3f, 1);
    popup->Show(anchor, 1, true, PopupDotKind::None, colour);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(At(), glm::vec3(0));  // the rise starts from the anchor
    EXPECT_EQ(Label().fontSize(), Quillory::DamagePopup::kCriticalFontSize);
    const float x = popup->RiseX();
    EXPECT_GE(x, -15.0f);
    EXPECT_LE(x, 15.0f);
    // The farther the number drifts sideways, the lower it peaks: at x = 15 the peak is about 5
    // below the one at x = 0.
    EXPECT_NEAR(popup->RiseY(), popup->defaultPosYMax + 1 - std::fabs(x * 0.333f), 1e-4f);

    // Half a second before the first delay ends, the rise is finished and the number rests at its
    // peak, fully opaque.
    Seconds(popup->firstDelay - 0.5f);
    EXPECT_NEAR(At().x, x, 1e-3f);
    EXPECT_NEAR(At().y, popup->RiseY(), 1e-3f);
    EXPECT_FLOAT_EQ(Label().alpha(), 1.0f);
    EXPECT_EQ(Label().color().r, colour.r);

    Seconds(0.5f + popup->secondDelay + 0.1f);
    EXPECT_NEAR(At().x, x, 1e-3f);
    EXPECT_NEAR(At().y, popup->RiseY() - popup->endPosDelta, 1e-3f);
    EXPECT_FLOAT_EQ(Label().alpha(), 0.0f);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}

TEST_F(DamagePopupShowTest, ShowingAgainRestartsTheRiseInsteadOfKeepingTheOldFall) {
    popup->Show(anchor, -1, false, PopupDotKind::None, std::nullopt);
    EXPECT_EQ(Label().fontSize(), Quillory::DamagePopup::kFontSize);
    // This stops one second before the first show's fall is due. The second Show must cancel that
    // fall: after two more seconds the first show's clock would be 1 s past firstDelay, while the
    // new one stands at 2 s.
    Seconds(popup->firstDelay - 1);
    popup->Show(anchor, 0, false, PopupDotKind::None, std::nullopt);
    EXPECT_GE(popup->RiseX(), -45.0f);
    EXPECT_LE(popup->RiseX(), -15.0f);
    Seconds(2);  // past the first show's rise, inside the second's
    EXPECT_FLOAT_EQ(Label().alpha(), 1.0f);
    EXPECT_NEAR(At().y, popup->RiseY(), 1e-3f);
}

TEST(DamagePopupBareTest, APopupWithoutTweensOrIconsStillShowsItsNumberAndEnds) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("Bare");
    auto* label = go->AddComponent<Gui::Label>();
    auto* popup = go->AddComponent<Quillory::DamagePopup>();
    // Band 7 is out of range and falls back to the full spread, so RiseX may lie anywhere within
    // randomX. The null anchor, the absent tweens and the absent burn icon must not log an error
    // either.
    popup->Show(nullptr, 7, true, PopupDotKind::DotBurn, std::nullopt);  // a band it does not have
    EXPECT_EQ(label->fontSize(), Quillory::DamagePopup::kCriticalFontSize);
    EXPECT_GE(popup->RiseX(), -popup->randomX);
    EXPECT_LE(popup->RiseX(), popup->randomX);
    // The extra half second also covers the fraction of a step that the cast cuts off.
    tw.Step(static_cast<int>((popup->Lifetime() + 0.5f) * 60));
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty());
}

// One client: its player, a teammate bot and an enemy bot, each with its presentation.
class DamagePopupTest : public ::testing::Test {
protected:
    PlayerRig rig{1};
    DamagePopupController* popups = nullptr;
    void SetUp() override {
        rig.configure = [](size_t, PlayerBaseEntity& e) { PlayerPresentation::Attach(e, *e.characterView); };
        ASSERT_TRUE(rig.Join(0, 1, "p1"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(0, {5, 0, 0}, {true, std::string("mate"), int32_t(1), std::string("mate")});
        rig.Spawn(0, {10, 0, 0}, {true, std::string("enemy"), int32_t(2), std::string("enemy")});
        rig.hub.Step(5);
        rig.On(0, [&] { popups = Engine::World::Current().CreateGameObject("DamagePopups")->AddComponent<DamagePopupController>(); });
    }
    PlayerBaseEntity& Me() { return rig.Of(0, rig.hub.Client(0).LocalActor()); }
    PlayerBaseEntity& Bot(const char* id) { return rig.Bot(0, id); }
    void Hit(PlayerBaseEntity& target, PlayerBaseEntity& dealer, float amount, bool crit = false,
             CombatConstructionSystem::DotType dot = CombatConstructionSystem::DotType::None) {
        CombatConstructionSystem::DamageParams p;
        p.isCritical = crit;
        p.dotType = dot;
        // The lambda captures p by reference, so On has to run it before Hit returns.
        rig.On(0, [&] { popups->OnDamage(&target, &dealer, amount, &p); });
    }
    size_t ShownCount() const { return popups->ShownLog().size(); }
};

// A new hit on the same target postpones its number: hits before steps 1, 2 and 3 show nothing
// until step 4, the second pass after the last hit. The sum 22.2 then rounds up to 23, and three
// further steps add no second number.
TEST_F(DamagePopupTest, HitsInConsecutiveFramesMergeIntoOneNumberShownAtTheSecondPassAfterTheLast) {
    for (float amount : {10.2f, 5.0f, 7.0f}) {
        Hit(Bot("enemy"), Me(), amount);
        rig.hub.Step(1);
    }
    EXPECT_EQ(ShownCount(), 0u);
    rig.hub.Step(1);
    ASSERT_EQ(ShownCount(), 1u);
    EXPECT_EQ(popups->ShownLog()[0].text, "23");
    EXPECT_EQ(popups->ShownLog()[0].colour, popups->notMyDamageColor);
    EXPECT_EQ(popups->ShownLog()[0].segment, -1);  // the full spread first
    rig.hub.Step(3);
    EXPECT_EQ(ShownCount(), 1u);
}

TEST_F(DamagePopupTest, WhatShowsByKindAndSide) {
    using CombatConstructionSystem::DotType;
    struct Case {
        const char* what;
        const char* target;  // "" for the local player
        const char* dealer;
        float amount;
        bool crit;
        DotType dot;
        const char* text;  // "" when nothing shows
        // A pointer to member lets the table name a colour whose value is read from the live
        // controller. The row with a null one has empty text, so the loop moves on before using
        // it.
        Gui::Color DamagePopupController::*colour;
        PopupDotKind kind;
    };
    // A dot's colour wins over the sides: poison dealt by the local player uses poisonColor, and
    // burn on the local player uses fireColor, not onMeColor. The burn's 2.5 rounds up to 3.
    const Case cases[] = {
        {"my critical", "enemy", "", 12, true, DotType::None, "12!", &DamagePopupController::criticalColor, PopupDotKind::None},
        {"on me", "", "enemy", 8, false, DotType::None, "8", &DamagePopupController::onMeColor, PopupDotKind::None},
        {"poison tick", "enemy", "", 3, false, DotType::Poison, "3", &DamagePopupController::poisonColor, PopupDotKind::DotPoison},
        {"burn tick", "", "enemy", 2.5f, false, DotType::Burn, "3", &DamagePopupController::fireColor, PopupDotKind::DotBurn},
        {"between two others", "enemy", "mate", 9, false, DotType::None, "", nullptr, PopupDotKind::None},
    };
    for (const Case& c : cases) {
        const size_t before = ShownCount();
        PlayerBaseEntity& target = *c.target ? Bot(c.target) : Me();
        PlayerBaseEntity& dealer = *c.dealer ? Bot(c.dealer) : Me();
        Hit(target, dealer, c.amount, c.crit, c.dot);
        rig.hub.Step(3);
        if (!*c.text) {
            EXPECT_EQ(ShownCount(), before) << c.what;
            continue;
        }
        ASSERT_EQ(ShownCount(), before + 1) << c.what;
        const auto& s = popups->ShownLog().back();
        EXPECT_EQ(s.text, c.text) << c.what;
        EXPECT_EQ(s.colour, (*popups).*c.colour) << c.what;
        EXPECT_EQ(s.dot, c.kind) << c.what;
    }
}

TEST_F(DamagePopupTest, HealsShowWhatWasMissingAndLaterNumbersMoveToANeighbouringBand) {
    rig.On(0, [&] {
        // Only 20 health is missing, so a heal of 50 is cut to 20. It shows after one step, where
        // a hit takes two.
        Me().SetCurrentHealth(Me().MaxHealth() - 20);
        popups->AddHeal(Me(), 50);
    });
    rig.hub.Step(1);
    ASSERT_EQ(ShownCount(), 1u);
    EXPECT_EQ(popups->ShownLog()[0].text, "20");
    EXPECT_EQ(popups->ShownLog()[0].colour, popups->healColor);

    int32_t previous = -1;
    for (int i = 0; i < 4; ++i) {
        Hit(Bot("enemy"), Me(), 1);
        rig.hub.Step(3);
        const int32_t s = popups->ShownLog().back().segment;
        if (i == 0) {
            // The heal above was on the local player, so the enemy's first number still takes the
            // full spread.
            EXPECT_EQ(s, -1);
        } else if (previous >= 0) {
            // With three bands, these two are every band except the previous one: after 2 comes 0
            // or 1.
            EXPECT_TRUE(s == (previous + 1) % 3 || s == (previous + 2) % 3) << previous << " -> " << s;
        }
        if (i == 1) {
            EXPECT_GE(s, 0);
        }
        previous = s;
    }
}

TEST_F(DamagePopupTest, AHiddenTargetDropsItsNumberAndAGoneTargetLeavesNoPendingEntry) {
    rig.On(0, [&] { Bot("enemy").GetComponent<PlayerPresentation>()->Container()->SetPanelAlpha(0); });
    Hit(Bot("enemy"), Me(), 5);
    rig.hub.Step(3);
    EXPECT_EQ(ShownCount(), 0u);
    rig.On(0, [&] { Bot("enemy").GetComponent<PlayerPresentation>()->Container()->SetPanelAlpha(1); });
    rig.hub.Step(2);
    EXPECT_EQ(ShownCount(), 0u);  // the dropped amount does not come back

    Hit(Bot("mate"), Me(), 5);
    // The enemy's entry stays after its amount was dropped, and the mate's is new, which makes
    // two.
    EXPECT_EQ(popups->PendingCount(), 2u);
    rig.On(0, [&] { Engine::World::Current().DestroyImmediate(Bot("mate").gameObject()); });
    rig.hub.Step(3);
    // The mate is destroyed before its second pass, so its entry goes without showing a number and
    // the enemy's remains.
    EXPECT_EQ(popups->PendingCount(), 1u);
    EXPECT_EQ(ShownCount(), 0u);
}

}  // namespace
