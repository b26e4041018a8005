/*
 * Three small pieces of the match display are checked by calling them directly and reading the
 * widgets or objects they change, with no frames stepped. An ammunition slot is painted from a
 * fill, a cost and a blocked flag, and remembers its last unblocked fill. The same slot adjusts
 * its width, and a container of warning marks is shown on or away from a target. Each test builds
 * its objects in the fixture's world.
 */
#include <gtest/gtest.h>

#include "match/hud/AmmoSlotUI.h"
#include "match/hud/PreShootVisualContainer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

class HudTest : public ::testing::Test {
  protected:
    Engine::World& w() { return tw.world(); }
    Testing::TestWorld tw;
};

TEST_F(HudTest, AmmoSlotPaintsItsStateAndRestoresItsInitialColours) {
    Engine::GameObject* go = w().CreateGameObject("Slot");
    auto* bar = w().CreateGameObject("Bar", go->transform())->AddComponent<Gui::Sprite>();
    auto* slot = go->AddComponent<AmmoSlotUI>();
    slot->barTexture = bar;
    // The colours are copied first, because the blink further down replaces the slot's current
    // charging colour and the comparisons need the values from before.
    const Gui::Color ready = slot->canShootAmmoColor, charging = slot->chargingAmmoColor;
    struct Case {
        float fill;
        bool blocked;
        Gui::Color color;
        // The rows share one slot, so their order matters. In the third row the bar shows a fill
        // of 1.0 while the remembered fill is still the 0.4 of the second row.
        float remembered;
    } cases[] = {{1.0f, false, ready, 1.0f},              // fill equal to the cost: ready
                 {0.4f, false, charging, 0.4f},           // below the cost
                 {1.0f, true, slot->blockedAmmo, 0.4f}};  // blocked: the last fill stays
    for (const auto& c : cases) {
        slot->Show(c.fill, 1.0f, c.blocked);
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill);
        EXPECT_EQ(bar->color(), c.color) << c.fill << c.blocked;
        EXPECT_FLOAT_EQ(slot->LastFill(), c.remembered);
    }
    // A blink replaces a colour and paints at once; the initial ones bring it back.
    const Gui::Color white = Gui::Color::White();
    // The remembered fill of 0.4 is below the cost of 1.0. This call changes the charging colour
    // and leaves the ready colour as it was, while the initial charging colour keeps its old value
    // so that the blink can be undone.
    slot->SetStateColor(white, true);
    EXPECT_EQ(bar->color(), white);
    EXPECT_EQ(slot->ChargingColor(), white);
    EXPECT_EQ(slot->CanShootColor(), ready);
    EXPECT_EQ(slot->InitialChargingColor(), charging);
    slot->SetStateColor(slot->InitialChargingColor(), true);
    EXPECT_EQ(slot->ChargingColor(), charging);
}

TEST_F(HudTest, AmmoSlotRoundsItsWidthDownToEven) {
    Engine::GameObject* go = w().CreateGameObject("Slot");
    auto* main = go->AddComponent<Gui::Sprite>();
    auto* slot = go->AddComponent<AmmoSlotUI>();
    slot->mainWidget = main;
    // An odd width loses one, so 37 becomes 36 and 3 becomes 2, while an even 40 is left alone.
    for (auto [in, out] : {std::pair{37, 36}, std::pair{40, 40}, std::pair{3, 2}}) {
        main->SetWidth(in);
        slot->UpdateAnchors();
        EXPECT_EQ(main->width(), out) << in;
    }
}

// A target that is its own damageable, so one component serves both interfaces. It aims at its own
// position, which lets the test below work out where a mark must lie.
struct Aimed : Engine::Behaviour, CombatConstructionSystem::IDamageable, ITargetable {
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "a"; }
    bool IsCanBeDamaged(CombatConstructionSystem::IDamageDealer*) const override { return true; }
    void ApplyDamage(float, CombatConstructionSystem::IDamageDealer*,
                     const CombatConstructionSystem::DamageParams*) override {}
    // The method is const but returns a mutable pointer, hence the cast. It is legal because the
    // component itself is not a const object.
    IDamageable* Damageable() const override { return const_cast<Aimed*>(this); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return transform()->position(); }
};

TEST_F(HudTest, PreShootVisualsLieFlatOnTheTargetOnlyWhenAsked) {
    auto* target = w().CreateGameObject("Target")->AddComponent<Aimed>();
    target->transform()->SetPosition({2, 1, 3});
    for (bool onTarget : {true, false}) {
        // Each pass gets a new container and mark, so the position and rotation from the first
        // pass do not carry over to the second.
        auto* box = w().CreateGameObject("Warnings")->AddComponent<PreShootVisualContainer>();
        box->showOnTarget = onTarget;
        Engine::GameObject* mark = w().CreateGameObject("Mark", box->transform());
        mark->transform()->SetPosition({0, 0, 0});
        // The mark starts tilted by 30 degrees about x and 20 about z, with a turn of 90 about y.
        // Only the last of these may survive on a target.
        mark->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(30, 90, 20))));
        mark->SetActive(false);
        box->objectsVisualPreShoot = {mark};
        // Without a target the marks stay hidden, and the container can still be shown for a real
        // target afterwards.
        box->Show(nullptr);
        EXPECT_FALSE(mark->activeSelf());
        box->Show(target);
        EXPECT_TRUE(mark->activeSelf());
        // On a target the mark lies 0.1 above the aim point, so a height of 1 becomes 1.1.
        // Otherwise it keeps the place it had.
        const glm::vec3 expected = onTarget ? glm::vec3(2, 1.1f, 3) : glm::vec3(0);
        EXPECT_NEAR(glm::distance(mark->transform()->position(), expected), 0, 1e-5) << onTarget;
        if (onTarget) {
            // Pitch and roll gone, the turn about the vertical axis kept.
            const glm::vec3 up = mark->transform()->up(), fwd = mark->transform()->forward();
            EXPECT_NEAR(up.y, 1, 1e-4);
            // A turn of 90 degrees about the vertical axis carries the forward direction from z to
            // x.
            EXPECT_NEAR(fwd.x, 1, 1e-4);
        }
        box->Hide();
        EXPECT_FALSE(mark->activeSelf());
    }
}

}  // namespace
