/*
 * Drives the ability button, the one-ability interface, the pickup and gadget receivers and the
 * gadget's charge counter inside a test world that moves on when stepped. The shared fixture
 * points the static hooks of these classes at lambdas that read its own fields, so a test changes
 * the state of the game by writing a field such as banned, inside or dead. Make builds a player's
 * controller, with the receiver picked by the pickups field or left to the controller. Tests then
 * raise events, add charge or click, step the world where time matters, and compare the sounds,
 * haptics, notices and widgets that result.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abilities/AbilitiesInfoStorage.h"
#include "abilities/BRInGameAbilitiesReceiving.h"
#include "abilities/GadgetBRInGameAbilitiesReceiving.h"
#include "abilities/GadgetChargesCountUI.h"
#include "abilities/InGameActivateAbilityButton.h"
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "matchbase/IDamageDealer.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Quillory::Abilities;
using Quillory::AbilitySystem::ChargeReason;
using Quillory::AbilitySystem::OneAbillityBRInGameAbiltiesReceiving;
using Quillory::AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI;
using Quillory::Match::GameMode;

namespace {

// A minimal combat owner. Tests vary only its team, which decides whether a pickup made by it
// counts for the local player.
class Dealer : public CombatConstructionSystem::IDamageDealer {
  public:
    int32_t team = 1;
    std::string idDealer() const override { return "p"; }
    int32_t CurrentTeam() const override { return team; }
    bool IsMine() const override { return true; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
};

// Common ground for the tests with a controller. The hooks capture this object and read its fields
// at the time of the call, so a field written in the middle of a test takes effect at once.
class InterfaceFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& r = BaseInGameAbiltiesReceiving::S();
        // Gives out the address of the fixture's own event, so that raising matchStarted in a test
        // reaches whoever subscribed through this hook.
        r.matchStartedEvent = [this] { return &matchStarted; };
        r.abilityValue = [this](const std::string& a, const std::string& v) {
            // A value nobody set reads as 0, and find keeps the lookup from adding an entry, so
            // tests list just the values they need.
            auto it = values.find({a, v});
            return it == values.end() ? 0 : it->second;
        };
        // The local team is 1, the same as the default in Dealer, so a dealer is a mate until a
        // test gives it another team.
        r.localPlayerTeam = [](int32_t& team) {
            team = 1;
            return true;
        };
        r.buttonKeys = [this](std::vector<std::string>& keys) {
            keys = buttons;
            return hasInterface;
        };
        InGameActivateAbilityButton::S().haptic = [this](int32_t s) { haptics.push_back(s); };
        InGameActivateAbilityButton::S().matchReady = [] { return true; };
        InGameActivateAbilityButton::S().showNotification = [this](const std::string& t, float) {
            notices.push_back(t);
        };
        BaseInGameAbilitiesUI::S().playUnreadySound = [this] { ++unready; };
        BaseInGameAbilitiesUI::S().localPlayerCombatBanned = [this] { return banned; };
        // No battles fought marks a newcomer. The tip test depends on it, since a player with 5
        // battles gets no tip.
        OneAbillityBRInGameAbilitiesUI::S().battlesCount = [] { return 0; };
        OneAbillityBRInGameAbilitiesUI::S().localPlayerInsideZone = [this] { return inside; };
    }
    // The local player's controller with ids 1..n named A1..An.
    PlayerAbilitiesController* Make(GameMode mode, std::vector<int32_t> ids, Dealer* who = nullptr) {
        auto* c = tw.world().CreateGameObject("Player")->AddComponent<PlayerAbilitiesController>();
        c->owner = who ? who : &owner;
        // The links are filled before Init is given the ids, so that Init can already call them.
        c->links.currentMode = [mode] { return mode; };
        c->links.abilityName = [](int32_t id) { return "A" + std::to_string(id); };
        c->links.ownerIsLocalPlayer = [] { return true; };
        c->links.ownerDead = [this] { return dead; };
        // Null leaves the choice of receiver to the controller, which in BattleRoyale ends up with
        // the charging one that OneAbilityUITest looks for.
        c->links.addModeReceiver = [this](PlayerAbilitiesController& ctrl) -> BaseInGameAbiltiesReceiving* {
            if (pickups == 1) return ctrl.gameObject()->AddComponent<BRInGameAbilitiesReceiving>();
            if (pickups == 2) return ctrl.gameObject()->AddComponent<GadgetBRInGameAbilitiesReceiving>();
            return nullptr;
        };
        // Builds a bare object with an ability on it in place of a loaded one. The ability is
        // temporary, so once activated it ends by itself as the world steps, which the in-use part
        // of the charging test waits for.
        c->links.instantiate = [this](const std::string& path, Engine::Transform* parent) {
            auto* root = tw.world().CreateGameObject(path, parent);
            auto* a = root->AddComponent<PlayerAbility>();
            a->isAbilityTemporary = true;
            a->abilityDuration = {-1, 2};
            return root;
        };
        c->Init(ids);
        return c;
    }

    // Before the world: the receivers leave it as the world ends.
    Engine::Event<> matchStarted;
    Testing::TestWorld tw;
    Dealer owner;
    // Keyed by ability name, then value name, as in {"A1", "Price"}.
    std::map<std::pair<std::string, std::string>, int32_t> values;
    std::vector<std::string> buttons;
    bool hasInterface = true;
    // Selects the receiver in addModeReceiver: 1 for plain pickups, 2 for the gadget. Set it
    // before Make, because the receiver already exists when Make returns.
    int pickups = 0;
    bool dead = false, banned = false, inside = true;
    std::vector<int32_t> haptics;
    std::vector<std::string> notices;
    int unready = 0;
};

// --- the activate button -------------------------------------------------------------------------

class ActivateButtonTest : public InterfaceFixture {
  protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        button = tw.world().CreateGameObject("Button")->AddComponent<InGameActivateAbilityButton>();
        button->SetAbilityId("Ult");
        // The storage is filled and initialized before it is published as the world's instance,
        // where the button looks up the text that a long hold shows.
        auto storage = std::make_shared<AbilitiesInfoStorage>();
        storage->abilities.push_back({"Ult", "", "Blasts everyone", "", ""});
        storage->Initialize();
        tw.world().Statics<AbilitiesInfoStorage>().instance = storage;
        // Both events write to the same list, so a test can check their order as well as their
        // number.
        button->Activated.Add([this](const std::string& id) { events.push_back("activated:" + id); }).Detach();
        button->ClickedWhileNotReady.Add([this] { events.push_back("not-ready"); }).Detach();
    }
    InGameActivateAbilityButton* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(ActivateButtonTest, AClickAlwaysAsksAndAnUnreadyOneSaysSoFirst) {
    // The button does not block an unready click: it reports it and then asks for activation all
    // the same, leaving the refusal to the listener. One unready and one ready click therefore
    // make three entries.
    button->OnClick();
    button->SetReady(true);
    button->OnClick();
    EXPECT_EQ(events, (std::vector<std::string>{"not-ready", "activated:Ult", "activated:Ult"}));
}

TEST_F(ActivateButtonTest, PressesOfAReadyButtonGiveAMediumThenAHeavyImpact) {
    button->OnPress(true);
    button->OnPress(false);
    EXPECT_TRUE(haptics.empty()) << "not ready: none";
    button->SetReady(true);
    button->OnPress(true);
    button->OnPress(false);
    // Four presses and releases were made, but only the ready pair counts: medium when the finger
    // goes down, heavy when it lifts.
    EXPECT_EQ(haptics, (std::vector<int32_t>{InGameActivateAbilityButton::kMediumImpact,
                                             InGameActivateAbilityButton::kHeavyImpact}));
}

TEST_F(ActivateButtonTest, AHoldOfASecondDescribesTheAbilityOnce) {
    button->OnPress(true);
    tw.Step(40);
    button->OnPress(false);
    // These steps would let a timer that was still running finish, so the silence shows that a
    // release cancels the hold and does not just pause it.
    tw.Step(60);
    EXPECT_TRUE(notices.empty()) << "released early";
    button->OnPress(true);
    tw.Step(120);
    EXPECT_EQ(notices, std::vector<std::string>{"Blasts everyone"});
    button->OnPress(false);

    // Disabled during a hold: the next press starts nothing until a release.
    button->OnPress(true);
    button->SetEnabled(false);
    button->SetEnabled(true);
    button->OnPress(true);
    tw.Step(120);
    EXPECT_EQ(notices.size(), 1u);
    // This release lifts the block, so the hold that follows counts again and brings the second
    // notice.
    button->OnPress(false);
    button->OnPress(true);
    tw.Step(120);
    EXPECT_EQ(notices.size(), 2u);

    // An ability without a description shows nothing.
    button->OnPress(false);
    // The storage knows only "Ult", so the hold runs its full time, the lookup logs its message
    // and the number of notices stays at 2.
    button->SetAbilityId("Unknown");
    button->OnPress(true);
    tw.Step(120);
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_TRUE(tw.HasLineContaining("No such ability"));
}

// --- the one-ability interface -------------------------------------------------------------------

class OneAbilityUITest : public InterfaceFixture {
  protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        // Prices decide which ability gets the single button. A2 and A3 tie on purpose, to fix
        // which of two equals wins. The tests reach a full bar at a charge of 100, which matches
        // the Damage set for A3.
        values[{"A1", "Price"}] = 10;
        values[{"A2", "Price"}] = 30;
        values[{"A3", "Price"}] = 30;
        values[{"A3", "Damage"}] = 100;
        auto* root = tw.world().CreateGameObject("UI");
        ui = root->AddComponent<OneAbillityBRInGameAbilitiesUI>();
        auto* buttonGo = tw.world().CreateGameObject("Button", root->transform());
        activate = buttonGo->AddComponent<InGameActivateAbilityButton>();
        fill = tw.world().CreateGameObject("Fill", root->transform())->AddComponent<Gui::Sprite>();
        pulse = tw.world().CreateGameObject("Pulse", root->transform())->AddComponent<TestTween>();
        tip = tw.world().CreateGameObject("Tip", root->transform());
        // Starts hidden, so an active tip later can only have been shown by the interface.
        tip->SetActive(false);
        BaseInGameAbilitiesUI::AbilityButtonUI b;
        b.abilityActivateButton = activate;
        b.progressTextures = {Engine::Ref<Gui::Sprite>(fill)};
        b.customActionTweeners = {Engine::Ref<Tweening::UITweener>(pulse)};
        ui->skillButtons.push_back(b);
        ui->tipUseAbility = tip;
        // Lets the interface run a frame before any controller exists. The controller is made
        // next, the match start is raised once its receiver is there, and the spawn event then
        // hands the controller to the interface.
        tw.Step();
        ctrl = Make(GameMode::BattleRoyale, {1, 2, 3});
        matchStarted.Raise();
        BaseInGameAbilitiesUI::S().AnyPlayerSpawned.Raise(ctrl, true);
        // Null if the controller chose another kind of receiver, which the first test asserts
        // against before using it.
        charge = dynamic_cast<OneAbillityBRInGameAbiltiesReceiving*>(ctrl->Receiver());
        values[{"A3", "RSpeed"}] = 0;
    }
    // Counts its samples: a reset to the start samples once.
    struct TestTween : public Tweening::UITweener {
        int samples = 0;
        void OnUpdate(float, bool) override { ++samples; }
    };
    void AddCharge(int32_t points, ChargeReason why) { charge->AddCharge(points, why); }

    OneAbillityBRInGameAbilitiesUI* ui = nullptr;
    InGameActivateAbilityButton* activate = nullptr;
    Gui::Sprite* fill = nullptr;
    TestTween* pulse = nullptr;
    Engine::GameObject* tip = nullptr;
    PlayerAbilitiesController* ctrl = nullptr;
    OneAbillityBRInGameAbiltiesReceiving* charge = nullptr;
};

TEST_F(OneAbilityUITest, TheButtonShowsTheDearestAbilityAndCyclesChargingReadyInUse) {
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(ui->FirstAbilityButton()->ID, "A3") << "prices 10, 30, 30: the last of the dearest";
    EXPECT_EQ(activate->AbilityId(), "A3");
    EXPECT_EQ(ui->ButtonsById().size(), 1u);
    EXPECT_FALSE(activate->IsReady());

    // Both reasons fill the bar alike: 40 of 100 shows 0.4, and 30 more shows 0.7.
    AddCharge(40, ChargeReason::Damage);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    AddCharge(30, ChargeReason::Passive);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.7f);
    EXPECT_TRUE(haptics.empty());

    // A click before the charge is full is refused with the unready sound.
    activate->OnClick();
    EXPECT_EQ(unready, 1);
    EXPECT_FALSE(ctrl->IsAbilityActive("A3"));

    // The sum is now 40 + 30 + 30 = 100, so reaching the cap exactly is enough to be ready.
    AddCharge(30, ChargeReason::Damage);
    EXPECT_TRUE(activate->IsReady());
    EXPECT_TRUE(ui->IsReadyShown());
    EXPECT_EQ(haptics, std::vector<int32_t>{InGameActivateAbilityButton::kHeavyImpact});
    AddCharge(5, ChargeReason::Passive);
    EXPECT_EQ(haptics.size(), 1u) << "one impact per time it becomes ready";

    // Activation spends the whole charge, so the button is unready again as soon as the ability
    // runs.
    activate->OnClick();
    EXPECT_TRUE(ctrl->IsAbilityActive("A3"));
    EXPECT_TRUE(ui->FirstAbilityButton()->inUse);
    EXPECT_TRUE(ui->IsAbilityInUse());
    EXPECT_FALSE(activate->IsReady());
    EXPECT_EQ(charge->Charge(), 0);
    activate->OnClick();
    EXPECT_EQ(unready, 2) << "refused while it runs";

    // The step limit keeps the test from hanging if the ability never ends. Its end must also
    // clear inUse on the button.
    tw.StepUntil([&] { return !ctrl->IsAbilityActive("A3"); }, 200);
    EXPECT_FALSE(ui->FirstAbilityButton()->inUse);
    AddCharge(100, ChargeReason::Damage);
    EXPECT_EQ(haptics.size(), 2u) << "ready again: a second impact";

    // Under a combat ban a full charge is refused.
    charge->SpendCharge(0);
    banned = true;
    activate->OnClick();
    // Three refusals so far: too little charge, an ability still running, and the ban.
    EXPECT_EQ(unready, 3);
}

TEST_F(OneAbilityUITest, OnlyAHitPulsesTheButtonAndAZeroCapShowsFull) {
    // Switched off first, so that a pulse shows both in the sample count and in the tween being
    // enabled again.
    pulse->SetEnabled(false);
    const int before = pulse->samples;
    AddCharge(10, ChargeReason::Passive);
    EXPECT_EQ(pulse->samples, before) << "a passive rise does not pulse";
    EXPECT_FALSE(pulse->enabled());
    AddCharge(10, ChargeReason::Damage);
    EXPECT_GT(pulse->samples, before);
    EXPECT_TRUE(pulse->enabled()) << "a hit plays the pulse";
    // Called directly with a charge and a cap that AddCharge would not produce here. A cap of 0
    // must show a full bar without dividing by it, and -5 of 10 must stop at 0 and not go to -0.5.
    ui->OnChargeChanged(5, 0, ChargeReason::Passive);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    ui->OnChargeChanged(-5, 10, ChargeReason::Passive);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
}

TEST_F(OneAbilityUITest, TheTipShowsWhenReadyAimingAtAPlayerInsideTheZone) {
    auto& s = OneAbillityBRInGameAbilitiesUI::S();
    // The conditions are met one at a time: first a target without charge, then a full charge
    // outside the zone, then the player back inside.
    s.AnyLocalTargetChanged.Raise(true);
    EXPECT_FALSE(tip->activeSelf()) << "not ready yet";
    inside = false;
    AddCharge(100, ChargeReason::Damage);
    EXPECT_FALSE(tip->activeSelf()) << "outside the zone";
    inside = true;
    // No event tells of the return to the zone, so the tip depends on a check repeated over time,
    // and these steps leave room for it to run.
    tw.Step(70);
    EXPECT_TRUE(tip->activeSelf()) << "the zone check finds the player back inside";
    s.AnyLocalTargetChanged.Raise(false);
    // After 30 steps the tip must still be there, and after 70 in all it must be gone, which
    // brackets the delay.
    tw.Step(30);
    EXPECT_TRUE(tip->activeSelf());
    tw.Step(40);
    EXPECT_FALSE(tip->activeSelf()) << "hidden a second after the target went";
}

TEST(OneAbilityUITipTest, VeteransAndTheFirstStepsTutorialNeverGetTheTip) {
    // Each pair breaks one condition alone: 5 battles outside the tutorial, then a newcomer inside
    // it.
    for (auto [battles, firstSteps] : std::vector<std::pair<int32_t, bool>>{{5, false}, {0, true}}) {
        Testing::TestWorld tw;
        auto& s = OneAbillityBRInGameAbilitiesUI::S();
        // The values are copied under new names because before C++20 a lambda cannot capture a
        // structured binding directly.
        s.battlesCount = [b = battles] { return b; };
        s.isFirstStepsTutorial = [f = firstSteps] { return f; };
        auto* ui = tw.world().CreateGameObject("UI")->AddComponent<OneAbillityBRInGameAbilitiesUI>();
        auto* tip = tw.world().CreateGameObject("Tip");
        tip->SetActive(false);
        ui->tipUseAbility = tip;
        // The target and the ready state are both supplied, so neither of them is what keeps the
        // tip hidden.
        s.AnyLocalTargetChanged.Raise(true);
        ui->SetReady(true);
        EXPECT_FALSE(tip->activeSelf()) << battles;
    }
}

// --- the pickup receivers ------------------------------------------------------------------------

TEST_F(InterfaceFixture, APickedAbilityIsUsableOnceAndLostAtDeath) {
    pickups = 1;
    buttons = {"A1", "A2", "A3"};
    auto* c = Make(GameMode::TeamDeathmatch, {1, 2, 3});
    auto* r = dynamic_cast<BRInGameAbilitiesReceiving*>(c->Receiver());
    ASSERT_NE(r, nullptr);
    std::vector<std::pair<std::string, bool>> availability;
    int changes = 0;
    r->AbilityAvailabilityChanged.Add([&](const std::string& n, bool on) { availability.emplace_back(n, on); }).Detach();
    r->AbilitiesChanged.Add([&] { ++changes; }).Detach();
    Dealer mate, enemy;
    enemy.team = 2;
    auto& picked = BaseInGameAbiltiesReceiving::S().AnyAbilityPicked;
    // Pickups and HasAbilityId count from 0 in the list given to Make, whose ids start at 1. So 1
    // means the second entry, id 2, named "A2".
    picked.Raise(1, &enemy);
    EXPECT_FALSE(c->HasAbilityId(1)) << "an enemy's pickup counts for nothing";
    picked.Raise(1, &mate);
    // Picking up what is already held changes nothing: availability and changes below still show
    // one entry each.
    picked.Raise(1, &mate);
    EXPECT_TRUE(c->HasAbilityId(1));
    EXPECT_TRUE(c->HasAbility("A2"));
    EXPECT_TRUE(c->CanActivateAbility("A2", 1));
    EXPECT_EQ(availability, (std::vector<std::pair<std::string, bool>>{{"A2", true}}));
    EXPECT_EQ(changes, 1);

    ASSERT_TRUE(c->ActivateAbility("A2"));
    EXPECT_FALSE(c->HasAbility("A2")) << "used once";
    EXPECT_FALSE(c->CanActivateAbility("A3", 2));
    // Ends the running ability, so it cannot influence the pickup and death that follow.
    c->DeactivateAll();

    picked.Raise(2, &mate);
    // Death takes the unused pickup away and must announce it, so the last availability entry is
    // A3 turning false.
    c->NotifyOwnerKilled("killer");
    EXPECT_FALSE(c->HasAbilityId(2));
    EXPECT_EQ(availability.back(), (std::pair<std::string, bool>{"A3", false}));

    // Without the battle-royale interface no name is held.
    hasInterface = false;
    picked.Raise(2, &mate);
    // A lookup by name depends on the button keys, which the hook now denies, while a lookup by
    // index does not. The same pickup is therefore held by index only.
    EXPECT_FALSE(c->HasAbility("A3"));
    EXPECT_TRUE(c->HasAbilityId(2));
}

TEST_F(InterfaceFixture, TheGadgetKeepsTwoChargesAndOutlivesDeath) {
    pickups = 2;
    buttons = {"A1", "A2", "A3"};
    auto* c = Make(GameMode::TeamDeathmatch, {1, 2, 3});
    auto* g = dynamic_cast<GadgetBRInGameAbilitiesReceiving*>(c->Receiver());
    ASSERT_NE(g, nullptr);
    std::vector<std::pair<std::string, bool>> availability;
    g->AbilityAvailabilityChanged.Add([&](const std::string& n, bool on) { availability.emplace_back(n, on); }).Detach();
    auto& picked = BaseInGameAbiltiesReceiving::S().AnyAbilityPicked;
    Dealer mate;

    // The gadget sits at index 0 and is held from the start with two charges, without any pickup.
    // Two is also the cap, so the pickup below adds nothing.
    EXPECT_TRUE(c->HasAbilityId(0));
    picked.Raise(0, &mate);
    EXPECT_EQ(g->Charges(), 2);
    EXPECT_TRUE(availability.empty()) << "a pickup at two charges raises nothing";

    // Each activation costs one charge, going from 2 to 1 to 0. DeactivateAll comes between them
    // so that the first use is over before the second is asked for.
    ASSERT_TRUE(c->ActivateAbility("A1"));
    c->DeactivateAll();
    EXPECT_EQ(g->Charges(), 1);
    // The two questions differ at one charge: the gadget can still be used, but it counts as held
    // only when full, so there is room for another pickup.
    EXPECT_TRUE(c->CanActivateAbility("A1", 0));
    EXPECT_FALSE(c->HasAbilityId(0)) << "held only at two charges";
    ASSERT_TRUE(c->ActivateAbility("A1"));
    c->DeactivateAll();
    EXPECT_EQ(g->Charges(), 0);
    EXPECT_FALSE(c->CanActivateAbility("A1", 0));
    // A pickup gives back one charge, not both, and that is enough to make the empty gadget
    // usable.
    picked.Raise(0, &mate);
    EXPECT_EQ(g->Charges(), 1);
    EXPECT_TRUE(c->CanActivateAbility("A1", 0));

    // An ordinary pickup beside the gadget is lost at death, while the gadget keeps its one
    // charge, which the counter shows below.
    picked.Raise(1, &mate);
    c->NotifyOwnerKilled("");
    EXPECT_FALSE(c->HasAbilityId(1));
    EXPECT_TRUE(c->CanActivateAbility("A1", 0)) << "the gadget stays";

    // The counter shows the charges in its first bound frame and hides under other receivers.
    GadgetChargesCountUI::S().readyLocalController = [c] { return c; };
    auto* counter = tw.world().CreateGameObject("Counter")->AddComponent<GadgetChargesCountUI>();
    auto* label = tw.world().CreateGameObject("Label")->AddComponent<Gui::Label>();
    counter->gadgetChargeCountLabel = label;
    tw.Step();
    EXPECT_EQ(label->text(), "1");
    pickups = 1;
    auto* other = Make(GameMode::GemsGrab, {1});
    // Replaced before the second counter is created, so that one binds to the controller with the
    // plain pickup receiver. Having no gadget charges to show, it switches off its own object.
    GadgetChargesCountUI::S().readyLocalController = [other] { return other; };
    auto* hidden = tw.world().CreateGameObject("Counter2")->AddComponent<GadgetChargesCountUI>();
    tw.Step();
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

}  // namespace
