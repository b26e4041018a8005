/*
 * Builds a bar of ability buttons and a local player's controller in a test world, joins them
 * through replaced hooks, and checks what the buttons show and which activations succeed. A test
 * calls MakeUi before Bind, because Bind announces the player to the interface. After that,
 * pickups enter through the shared receiver event by button position and presses through
 * ActivateAbility by name. Results are read from the button textures, the controller and the
 * refusal counter. The hooks sit in objects reached through static S() calls and capture the
 * running fixture, so SetUp assigns them anew for each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "abilities/BRInGameAbilitiesReceiving.h"
#include "abilities/BattleRoyaleInGameAbilitiesUI.h"
#include "abilities/InGameActivateAbilityButton.h"
#include "abilities/PlayerAbilitiesController.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Quillory::Abilities;
using Quillory::Match::GameMode;

namespace {

// Minimal owner for the controller: it is on team 1, the same team the localPlayerTeam hook
// reports, and it counts as local. Its damageable and transform are null, so code reached from
// these tests must not dereference them.
class Dealer : public CombatConstructionSystem::IDamageDealer {
  public:
    std::string idDealer() const override { return "p"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return true; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
};

// The local player's controller with abilities A1..A3 (prices 30, 10, 20; A2 temporary for 4 s)
// behind the pickup receiver, bound to an interface of three buttons.
class BattleRoyaleAbilitiesUITest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& r = BaseInGameAbiltiesReceiving::S();
        // Looks the price up at each call, so a change to the prices map counts from the next
        // lookup. A2 with "Price" gives 10; an unknown ability or another value name gives 0.
        r.abilityValue = [this](const std::string& a, const std::string& v) {
            auto it = prices.find(a);
            return v == "Price" && it != prices.end() ? it->second : 0;
        };
        r.localPlayerTeam = [](int32_t& team) {
            team = 1;
            return true;
        };
        // Answers false until MakeUi has set ui, so an early question does not dereference null.
        r.buttonKeys = [this](std::vector<std::string>& keys) {
            if (!ui) return false;
            for (const auto& b : ui->skillButtons) keys.push_back(b.ID);
            return true;
        };
        // Counts refusals in place of playing the sound, so a test can tell exactly how many
        // presses were turned down.
        BaseInGameAbilitiesUI::S().playUnreadySound = [this] { ++refusals; };
        // Reads the flag at each call, so a test can start or end a ban halfway and then Refresh.
        BaseInGameAbilitiesUI::S().localPlayerCombatBanned = [this] { return banned; };
        InGameActivateAbilityButton::S().matchReady = [] { return true; };
    }

    void MakeUi(size_t buttons, bool flight = false) {
        auto* root = tw.world().CreateGameObject("AbilitiesUI");
        ui = root->AddComponent<BattleRoyaleInGameAbilitiesUI>();
        for (size_t i = 0; i < buttons; ++i) {
            auto* b = tw.world().CreateGameObject("Button" + std::to_string(i), root->transform());
            BaseInGameAbilitiesUI::AbilityButtonUI button;
            auto* bg = tw.world().CreateGameObject("Background", b->transform())->AddComponent<Gui::UITexture>();
            auto* icon = tw.world().CreateGameObject("Icon", b->transform())->AddComponent<Gui::UITexture>();
            // Icons lie 100 units apart on x, so the end point of a flight tells which button it
            // went to.
            icon->transform()->SetLocalPosition(glm::vec3(100.0f * float(i), 0, 0));
            auto* block = tw.world().CreateGameObject("Block", b->transform())->AddComponent<Gui::UITexture>();
            // The overlay starts hidden, so finding it active later proves that the interface
            // switched it on.
            block->gameObject()->SetActive(false);
            button.backGround = {Engine::Ref<Gui::UITexture>(bg)};
            button.skillTexture = {Engine::Ref<Gui::UITexture>(icon)};
            button.blockUi = block;
            button.abilityActivateButton = b->AddComponent<InGameActivateAbilityButton>();
            ui->skillButtons.push_back(button);
        }
        pickUp = tw.world().CreateGameObject("PickUp", root->transform())->AddComponent<Gui::UITexture>();
        pickUp->transform()->SetLocalPosition(glm::vec3(0, 300, 0));
        pickUp->gameObject()->SetActive(false);
        ui->abilityPickUp = pickUp;
        // The tween starts disabled so that nothing moves before ShowPickUp. Its 0.5 s are about
        // 30 steps at 60 steps a second.
        if (flight) {
            auto* tween = pickUp->gameObject()->AddComponent<Tweening::TweenPosition>();
            tween->duration = 0.5f;
            tween->SetEnabled(false);
            ui->pickUpAbilityTweener = tween;
        }
        tw.Step();
    }

    using ReceiverMaker = std::function<BaseInGameAbiltiesReceiving*(PlayerAbilitiesController&)>;
    void Bind(std::vector<int32_t> ids = {1, 2, 3}, ReceiverMaker receiver = nullptr) {
        auto* c = tw.world().CreateGameObject("Player")->AddComponent<PlayerAbilitiesController>();
        c->owner = &owner;
        // Team deathmatch makes every equipped ability; the receiver is the pickup one.
        c->links.currentMode = [] { return GameMode::TeamDeathmatch; };
        // The id becomes the name by a prefix: 1 gives A1, which is also the key into prices.
        c->links.abilityName = [](int32_t id) { return "A" + std::to_string(id); };
        c->links.ownerIsLocalPlayer = [] { return true; };
        // A null argument selects the pickup receiver. A test that passes its own maker has to add
        // the component to the controller's object in the same way and return it.
        c->links.addModeReceiver = receiver ? receiver : [](PlayerAbilitiesController& ctrl) -> BaseInGameAbiltiesReceiving* {
            return ctrl.gameObject()->AddComponent<BRInGameAbilitiesReceiving>();
        };
        c->links.instantiate = [this](const std::string& path, Engine::Transform* parent) {
            auto* go = tw.world().CreateGameObject(path, parent);
            auto* a = go->AddComponent<PlayerAbility>();
            a->isAbilityTemporary = true;
            // The duration is chosen by finding A2 in the path, so this works only while the path
            // contains the ability's name. The other abilities last 1 s.
            a->abilityDuration = {-1, path.find("A2") != std::string::npos ? 4.0f : 1.0f};
            return go;
        };
        c->Init(ids);
        ctrl = c;
        // Raised after Init, so the abilities already exist when the interface hears of the player
        // and sorts its buttons.
        BaseInGameAbilitiesUI::S().AnyPlayerSpawned.Raise(ctrl, true);
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (const auto& b : ui->skillButtons) ids.push_back(b.ID);
        return ids;
    }
    // Reads the button's first icon; 1 is the lit, usable state and 0 the unavailable one.
    float Saturation(size_t i) const { return ui->skillButtons[i].skillTexture[0]->MaterialFloat("_Saturation"); }
    bool Blocked(size_t i) const { return ui->skillButtons[i].blockUi->gameObject()->activeSelf(); }
    // Takes a position in the sorted bar, not an ability id: with the default prices 0 is A2, 1 is
    // A3 and 2 is A1.
    void Pick(int32_t position) { BaseInGameAbiltiesReceiving::S().AnyAbilityPicked.Raise(position, &owner); }

    // The world owns the objects behind ui, pickUp and ctrl, so those plain pointers are valid
    // only while it lives and are not deleted here.
    Testing::TestWorld tw;
    Dealer owner;
    std::map<std::string, int32_t> prices{{"A1", 30}, {"A2", 10}, {"A3", 20}};
    BattleRoyaleInGameAbilitiesUI* ui = nullptr;
    Gui::UITexture* pickUp = nullptr;
    PlayerAbilitiesController* ctrl = nullptr;
    bool banned = false;
    int refusals = 0;
};

TEST_F(BattleRoyaleAbilitiesUITest, ButtonsGoByPriceAndAPickupMakesItsPositionAvailable) {
    MakeUi(3);
    Bind();
    EXPECT_EQ(Order(), (std::vector<std::string>{"A2", "A3", "A1"})) << "prices 10, 20, 30";
    EXPECT_EQ(ui->skillButtons[0].cost, 10);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Saturation(i), 0.0f) << "nothing picked up: all unavailable";
    Pick(0);
    EXPECT_EQ(Saturation(0), 1.0f) << "the price-10 ability";
    EXPECT_EQ(Saturation(1), 0.0f);
    // The red channel alone tells the states apart, which holds as long as the two colours differ
    // in red.
    EXPECT_EQ(ui->skillButtons[0].backGround[0]->color().r, ui->avaliableAbilityColor.r);
    EXPECT_EQ(ui->skillButtons[1].backGround[0]->color().r, ui->disabledAbilityColor.r);
}

TEST_F(BattleRoyaleAbilitiesUITest, OneAbilityAtATimeAndAnUnheldOneIsRefusedWithTheSound) {
    MakeUi(3);
    Bind();
    ui->ActivateAbility("A3");
    EXPECT_EQ(refusals, 1) << "not picked up";
    // Both abilities are picked up first, so the later refusal of A3 cannot come from its not
    // being held.
    Pick(0);
    Pick(1);
    ui->ActivateAbility("A2");
    EXPECT_TRUE(ctrl->IsAbilityActive("A2"));
    EXPECT_TRUE(ui->skillButtons[0].inUse);
    EXPECT_EQ(ui->skillButtons[0].backGround[0]->color().r, ui->activeAbilityColor.r);
    ui->ActivateAbility("A3");
    EXPECT_EQ(refusals, 2) << "another is in use";
    EXPECT_FALSE(ctrl->IsAbilityActive("A3"));
    ui->ActivateAbility("Nope");
    EXPECT_EQ(refusals, 3) << "no button of that name";
}

// A receiver that holds every ability but lets one be used only once it is charged, as the
// battle-royale charge receiver does.
class ChargedOnly : public BaseInGameAbiltiesReceiving {
  public:
    bool charged = false;
    // Ignores the name and the number, so one flag opens or closes all abilities together.
    bool CanActivateAbility(const std::string&, int32_t) override { return charged; }
};

// The activation asks the receiver as the lit state does: an uncharged ability is refused with
// the sound although the receiver holds it.
TEST_F(BattleRoyaleAbilitiesUITest, AnAbilityTheReceiverHoldsButRefusesIsNotActivated) {
    MakeUi(3);
    ChargedOnly* receiver = nullptr;
    Bind({1, 2, 3}, [&](PlayerAbilitiesController& c) -> BaseInGameAbiltiesReceiving* {
        // Keeps the pointer while returning it, so the test can charge the receiver after binding.
        return receiver = c.gameObject()->AddComponent<ChargedOnly>();
    });
    // Stops the test here if the controller did not call the maker, since the pointer is
    // dereferenced below.
    ASSERT_NE(receiver, nullptr);
    ui->ActivateAbility("A2");
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(ctrl->IsAbilityActive("A2"));
    EXPECT_EQ(Saturation(0), 0.0f) << "shown unavailable";
    receiver->charged = true;
    // Setting the flag raises no event, so Refresh is needed to make the buttons ask the receiver
    // again.
    ui->Refresh();
    EXPECT_EQ(Saturation(0), 1.0f);
    ui->ActivateAbility("A2");
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(ctrl->IsAbilityActive("A2"));
}

// The button of a 4-second ability drains from full to empty in 4 s, then shows full again.
TEST_F(BattleRoyaleAbilitiesUITest, ATemporaryAbilityDrainsItsButtonOverItsDuration) {
    MakeUi(3);
    Bind();
    Pick(0);
    ui->ActivateAbility("A2");
    Gui::UITexture* bg = ui->skillButtons[0].backGround[0].Get();
    // Without a running drain the fill checks below would say nothing, so the test ends here if
    // there is none.
    ASSERT_TRUE(ui->IsDraining());
    tw.Step(120);  // 2 s
    // Half of the 4 s has passed, so the fill is 1 - 2 / 4 = 0.5. The tolerance of 0.02 is 0.08 s,
    // or almost five steps.
    EXPECT_NEAR(bg->fillAmount(), 0.5f, 0.02f);
    // 230 steps in all are about 3.83 s, which leaves a fill of about 0.04, just before the end.
    tw.Step(110);
    EXPECT_LT(bg->fillAmount(), 0.1f);
    // About 10 more steps should finish the drain; polling for up to 30 keeps the test from
    // depending on the exact frame.
    EXPECT_TRUE(tw.StepUntil([&] { return !ui->IsDraining(); }, 30));
    EXPECT_EQ(bg->fillAmount(), 1.0f);
    // Waited for separately, because the ability need not end on the same frame as the drain of
    // its button.
    EXPECT_TRUE(tw.StepUntil([&] { return !ctrl->IsAbilityActive("A2"); }, 60));
    EXPECT_FALSE(ui->skillButtons[0].inUse) << "the ability's end leaves the in-use state";
}

TEST_F(BattleRoyaleAbilitiesUITest, ACombatBanBlocksOnlyUnavailableButtonsUntilItEnds) {
    MakeUi(3);
    Bind();
    // Makes only the middle button available, so the ban meets both kinds of button at once.
    Pick(1);
    banned = true;
    ui->Refresh();
    EXPECT_TRUE(Blocked(0));
    EXPECT_FALSE(Blocked(1)) << "available: the overlay is left alone";
    EXPECT_TRUE(Blocked(2));
    // A3 is picked up and no other ability is running, so the ban is the only reason left to
    // refuse it.
    ui->ActivateAbility("A3");
    EXPECT_EQ(refusals, 1) << "nothing can be used under a ban";
    banned = false;
    ui->Refresh();
    EXPECT_FALSE(Blocked(0));
    EXPECT_FALSE(Blocked(2));
}

TEST_F(BattleRoyaleAbilitiesUITest, AbilitiesBeyondTheButtonsGetNoneAndAreLogged) {
    MakeUi(2);
    // The list is cut after sorting, so the dearest ability, A1 at 30, is the one left without a
    // button.
    Bind();
    EXPECT_EQ(Order(), (std::vector<std::string>{"A2", "A3"}));
    EXPECT_TRUE(tw.HasLineContaining("3 abilities for 2 buttons"));
}

TEST_F(BattleRoyaleAbilitiesUITest, APickupFliesTheButtonsIconFromItsStartToTheButton) {
    MakeUi(3, true);
    auto* flight = ui->pickUpAbilityTweener.Get();
    Bind();
    ui->ShowPickUp(2);
    EXPECT_TRUE(pickUp->gameObject()->activeSelf());
    // Two null textures would compare equal, so a texture must be present before the next line can
    // prove anything.
    ASSERT_TRUE(pickUp->mainTexture());
    EXPECT_EQ(pickUp->mainTexture(), ui->skillButtons[2].skillTexture[0]->mainTexture());
    EXPECT_EQ(flight->from, glm::vec3(0, 300, 0));
    // Icon 2 was placed at 100 * 2 = 200, and its parents were not moved, so its local and world
    // positions agree.
    EXPECT_EQ(flight->to, glm::vec3(200, 0, 0));
    // 10 steps are about 0.17 s of the 0.5 s flight; the 30 after them bring it to about 0.67 s,
    // past its end.
    tw.Step(10);
    EXPECT_TRUE(pickUp->gameObject()->activeSelf()) << "in flight";
    tw.Step(30);
    EXPECT_FALSE(pickUp->gameObject()->activeSelf()) << "landed: the flight's end hides it without a landing tween";
    ui->ShowPickUp(7);  // no such button: nothing
    EXPECT_FALSE(pickUp->gameObject()->activeSelf());
}

}  // namespace
