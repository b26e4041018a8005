#include <gtest/gtest.h>

#include <string>

#include "match/hud/AboveHeadProgressBarKillShotUI.h"
#include "match/hud/AboveHeadProgressBarUI.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/AmmoSlotUI.h"
#include "match/hud/IGemCounter.h"
#include "match/hud/MatchHudModule.h"
#include "match/hud/ReloadBarUI.h"
#include "match/player/weapons/AmmoController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/ToolkitComponents.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

// Counts the refreshes a container asks of its gems counter.
class CountingGemCounter : public Engine::Behaviour, public IGemCounter {
  public:
    void Init(const std::string&) override {}
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

class AboveHeadBarsTest : public ::testing::Test {
  protected:
    AboveHeadBarsTest() {
        // The reload bar's slots come from their template.
        MatchHudModule::RegisterTypes(w().Registry());
        Gui::RegisterToolkitComponents(w().Registry());
    }
    Engine::World& w() { return tw.world(); }
    Testing::TestWorld tw;
};

TEST_F(AboveHeadBarsTest, TheReloadBarFollowsTheSlotCountAndKeepsTheKitsPaint) {
    auto* ammo = w().CreateGameObject("Ammo")->AddComponent<AmmoController>();
    ammo->Setup(3, 1.0f, 0.0f, 1.0f, nullptr, false);
    auto* bar = w().CreateGameObject("Bar")->AddComponent<ReloadBarUI>();
    bar->Bind(ammo);
    ASSERT_EQ(bar->Slots().size(), 3u);
    EXPECT_FLOAT_EQ(bar->Slots()[0]->transform()->localScale().x, ReloadBarUI::kSlotScale);
    ASSERT_TRUE(bar->Slots()[0]->barTexture);
    EXPECT_EQ(bar->Slots()[0]->barTexture->type, Gui::SpriteType::Filled) << "the slot template's bar fills";
    EXPECT_EQ(bar->Slots()[2]->gameObject()->name(), "AmmoSlot2");

    const Render::Color red{1, 0, 0, 1};
    bar->PaintSlots(red, false);
    // A larger capacity rebuilds the slots on the next update; new slots wear the paint.
    ammo->Setup(4, 1.0f, 0.0f, 1.0f, nullptr, true);
    ammo->Spend(1.5f);
    ASSERT_EQ(bar->Slots().size(), 4u);
    const float fills[] = {1.0f, 1.0f, 0.5f, 0.0f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(bar->Slots()[i]->barTexture->fillAmount(), fills[i]) << i;
        EXPECT_FLOAT_EQ(bar->Slots()[i]->CanShootColor().g, 0.0f) << i;
    }
    // Unbound, it no longer follows.
    bar->Bind(nullptr);
    ammo->Spend(2.5f);
    EXPECT_FLOAT_EQ(bar->Slots()[0]->barTexture->fillAmount(), 1.0f);
}

// A missing slot template is logged and leaves the bar empty.
TEST_F(AboveHeadBarsTest, TheReloadBarWithoutItsSlotTemplateStaysEmpty) {
    auto* ammo = w().CreateGameObject("Ammo")->AddComponent<AmmoController>();
    ammo->Setup(2, 1.0f, 0.0f, 1.0f, nullptr, false);
    auto* bar = w().CreateGameObject("Bar")->AddComponent<ReloadBarUI>();
    bar->ammoSlotUI = "UI/NoSuchSlot";
    bar->Bind(ammo);
    ammo->Spend(0.5f);
    EXPECT_TRUE(bar->Slots().empty());
    const auto errors = tw.Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[ReloadBarUI]"), std::string::npos) << errors[0];
}

TEST_F(AboveHeadBarsTest, TheBackgroundFollowsAFallingBarAtItsSpeed) {
    auto* bar = w().CreateGameObject("Hp")->AddComponent<AboveHeadProgressBarUI>();
    bar->SetValues(4, 4);
    tw.Step(1);
    bar->SetValues(1, 4);
    EXPECT_FLOAT_EQ(bar->ForegroundFill(), 0.25f);
    tw.Step(30);
    const float dt = Engine::Time::deltaTime();
    EXPECT_NEAR(bar->BackgroundFill(), 1.0f - 0.5f * 30 * dt, 1e-4f);
    tw.Step(static_cast<int>(2.0f / dt));
    EXPECT_FLOAT_EQ(bar->BackgroundFill(), 0.25f);
    // A heal: the background climbs after the foreground at the same speed and stays there.
    bar->SetValues(3, 4);
    EXPECT_FLOAT_EQ(bar->ForegroundFill(), 0.75f);
    tw.Step(30);
    EXPECT_NEAR(bar->BackgroundFill(), 0.25f + 0.5f * 30 * dt, 1e-4f);
    tw.Step(static_cast<int>(2.0f / dt));
    EXPECT_FLOAT_EQ(bar->BackgroundFill(), 0.75f);
    tw.Step(5);
    EXPECT_FLOAT_EQ(bar->BackgroundFill(), 0.75f);
    // Values past the maximum or below zero fill to the ends.
    bar->SetValues(9, 4);
    EXPECT_FLOAT_EQ(bar->ForegroundFill(), 1.0f);
    tw.Step(static_cast<int>(1.0f / dt));
    EXPECT_FLOAT_EQ(bar->BackgroundFill(), 1.0f);
    bar->SetValues(-2, 4);
    EXPECT_FLOAT_EQ(bar->ForegroundFill(), 0.0f);
    tw.Step(static_cast<int>(3.0f / dt));
    EXPECT_FLOAT_EQ(bar->BackgroundFill(), 0.0f);
    bar->SetValues(1, 4);
    tw.Step(1);
    EXPECT_FLOAT_EQ(bar->ForegroundFill(), 0.25f);
    // A maximum of 0 keeps what is shown.
    bar->SetValues(3, 0);
    tw.Step(1);
    EXPECT_FLOAT_EQ(bar->ForegroundFill(), 0.25f);

    auto* killShot = w().CreateGameObject("KillShot")->AddComponent<AboveHeadProgressBarKillShotUI>();
    killShot->SetCaretVisible(true);
    killShot->SetProgress(0.7f);
    killShot->SetCaretVisible(true);  // showing again puts the caret at the start
    EXPECT_FLOAT_EQ(killShot->CaretFraction(), 0.0f);
    killShot->Hide();
    EXPECT_FALSE(killShot->IsShown());
}

// The bar's sprites show its fills: a maximum of 0 leaves them alone, a full bar snaps its
// background at once, and the colour goes to the foreground.
TEST_F(AboveHeadBarsTest, TheBarsSpritesShowItsFills) {
    auto* bar = w().CreateGameObject("Bar")->AddComponent<AboveHeadProgressBarUI>();
    auto* fg = w().CreateGameObject("Fg", bar->transform())->AddComponent<Gui::Sprite>();
    auto* bg = w().CreateGameObject("Bg", bar->transform())->AddComponent<Gui::Sprite>();
    bar->foregroundBar = fg;
    bar->backgroundBar = bg;
    fg->SetFillAmount(0.6f);
    bar->SetValues(1, 0);
    tw.Step(1);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0.6f);

    bar->SetValues(1, 4);
    tw.Step(1);
    const float dt = Engine::Time::deltaTime();
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0.25f);
    EXPECT_NEAR(bg->fillAmount(), 1.0f - 0.5f * dt, 1e-5f);
    tw.Step(10);
    EXPECT_NEAR(bg->fillAmount(), 1.0f - 0.5f * 11 * dt, 1e-4f);
    bar->SetValues(4, 4);
    tw.Step(1);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bg->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bar->BackgroundFill(), 1.0f);
    // An inactive bar is not drawn and not updated.
    bar->SetVisible(false);
    bar->SetValues(2, 4);
    tw.Step(1);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 1.0f);

    bar->SetColor({0, 1, 0, 0.5f});
    EXPECT_EQ(fg->color(), Gui::Color(0, 1, 0, 0.5f));
    EXPECT_EQ(bg->color(), Gui::Color::White());
}

// The caret stands on the line between its ends by the fraction held to [0, 1]; showing it puts it
// at the start.
TEST_F(AboveHeadBarsTest, TheKillShotCaretRunsBetweenItsEnds) {
    auto* bar = w().CreateGameObject("KillShot")->AddComponent<AboveHeadProgressBarKillShotUI>();
    auto* caret = w().CreateGameObject("Caret", bar->transform())->transform();
    bar->carret = caret;
    bar->startPos = w().CreateGameObject("Start", bar->transform())->transform();
    bar->endPos = w().CreateGameObject("End", bar->transform())->transform();
    bar->startPos->SetPosition({-40, 10, 0});
    bar->endPos->SetPosition({60, 30, 0});

    caret->gameObject()->SetActive(false);
    bar->SetCaretVisible(true);
    EXPECT_TRUE(caret->gameObject()->activeSelf());
    EXPECT_EQ(caret->position(), glm::vec3(-40, 10, 0));
    const struct {
        float fraction;
        glm::vec3 at;
    } cases[] = {{0.25f, {-15, 15, 0}}, {1.7f, {60, 30, 0}}, {-0.5f, {-40, 10, 0}}, {1.0f, {60, 30, 0}}};
    for (const auto& c : cases) {
        bar->SetProgress(c.fraction);
        const glm::vec3 p = caret->position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4f) << c.fraction;
        EXPECT_NEAR(p.y, c.at.y, 1e-4f) << c.fraction;
    }
    bar->SetCaretVisible(false);
    EXPECT_FALSE(caret->gameObject()->activeSelf());
    EXPECT_EQ(caret->position(), glm::vec3(60, 30, 0)) << "hiding leaves the caret where it was";

    // Without its ends the caret keeps only its fraction.
    bar->startPos = nullptr;
    bar->SetCaretVisible(true);
    bar->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(bar->CaretFraction(), 0.5f);
    EXPECT_EQ(caret->position(), glm::vec3(60, 30, 0));
}

// A container read from its template finds its named bars by id, the later of two with one id,
// and hides them; the bars' sprites and the caret's ends load from the template.
TEST_F(AboveHeadBarsTest, AContainerFromItsTemplateFindsItsNamedBarsById) {
    const auto tree = Engine::Json::parse(R"({
      "name": "Container",
      "components": [{"type": "AboveHeadUIContainer", "progressBars": ["First", "Second", "Other"],
                      "combatKillShotBar": "KillShot"}],
      "children": [
        {"name": "First", "components": [{"type": "AboveHeadProgressBarUI", "barID": "Charge"}]},
        {"name": "Second",
         "components": [{"type": "AboveHeadProgressBarUI", "barID": "Charge", "foregroundBar": "Second/Fg",
                         "backgroundBar": "Second/Bg"}],
         "children": [{"name": "Fg", "components": [{"type": "UISprite"}]},
                      {"name": "Bg", "components": [{"type": "UISprite"}]}]},
        {"name": "Other", "components": [{"type": "AboveHeadProgressBarUI", "barID": "Shield"}]},
        {"name": "KillShot", "active": false,
         "components": [{"type": "AboveHeadProgressBarKillShotUI", "carret": "KillShot/Caret",
                         "startPos": "KillShot/Start", "endPos": "KillShot/End"}],
         "children": [{"name": "Caret"}, {"name": "Start"}, {"name": "End"}]}
      ]})");
    Engine::GameObject* go = w().resources().Instantiate(tree, nullptr, "Container");
    ASSERT_NE(go, nullptr);
    auto* c = go->GetComponent<AboveHeadUIContainer>();
    ASSERT_NE(c, nullptr);
    auto bar = [&](const char* name) {
        return go->transform()->Find(name)->gameObject()->GetComponent<AboveHeadProgressBarUI>();
    };
    EXPECT_EQ(c->GetProgressBar("Charge"), bar("Second"));
    EXPECT_EQ(c->GetProgressBar("Shield"), bar("Other"));
    EXPECT_EQ(c->GetProgressBar("Missing"), nullptr);
    for (const char* name : {"First", "Second", "Other"}) EXPECT_FALSE(bar(name)->IsVisible()) << name;
    EXPECT_TRUE(bar("Second")->foregroundBar && bar("Second")->backgroundBar);
    auto* killShot = c->combatKillShotBar.Get();
    ASSERT_NE(killShot, nullptr);
    EXPECT_TRUE(killShot->carret && killShot->startPos && killShot->endPos);
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty()) << tw.Lines(Engine::LogType::Error).front();
}

// The gems counter follows its state only on a change; shown again, it redraws its count.
TEST_F(AboveHeadBarsTest, TheGemsCounterShownAgainRedrawsItsCount) {
    auto* c = w().CreateGameObject("Container")->AddComponent<AboveHeadUIContainer>();
    Engine::GameObject* counter = w().CreateGameObject("GemsCounter", c->transform());
    auto* gems = counter->AddComponent<CountingGemCounter>();
    c->gemsCounter = counter;
    c->gemCounter = gems;
    bool state = false;
    c->gemsCounterState = [&state] { return state; };
    const struct {
        bool state;
        bool active;
        int refreshes;
    } steps[] = {{true, true, 1}, {true, true, 1}, {false, false, 1}, {true, true, 2}};
    for (const auto& step : steps) {
        state = step.state;
        c->UpdateGemsCounterVisibility();
        EXPECT_EQ(counter->activeSelf(), step.active) << step.state;
        EXPECT_EQ(gems->refreshes, step.refreshes) << step.state;
    }
}

}  // namespace
