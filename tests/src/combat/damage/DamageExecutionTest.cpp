/*
 * Checks how damage is dealt, refused, absorbed and counted, from the damage execution to the
 * entities that take it. Build wires a dealing unit to a victim: a container holds the target, the
 * damage execution reads it from there, and counters listen to its failure and success events. The
 * players record the damages, dealers and parameters they receive, and the tests read those
 * records. The container is filled after Initialize and before Execute. The reveal test runs on a
 * connected hub instead, to see the reveal go out as a remote call.
 */
#include "DamageFixture.h"
#include "combat/CombatDamageHandlerExecution.h"
#include "combat/CombatDamageableEntity.h"
#include "combat/CombatHandledDamageConvertExecution.h"
#include "combat/CombatParameterCalculation.h"
#include "combat/damage/CombatActivatedByDamageableContainer.h"
#include "combat/damage/CombatDamagableEntityExecution.h"
#include "combat/damage/CombatDamageExecution.h"
#include "combat/damage/CombatDamageableContainer.h"
#include "combat/damage/CombatSelfDamageableGetter.h"
#include "match/player/network/PlayerNetworkController.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

using namespace DamageTesting;

namespace {

// The execution knows the victim only through aim, so storing another target or null there changes
// what the next Execute does.
struct Attack {
    FakePlayer* attacker = nullptr;
    FakePlayer* victim = nullptr;
    CombatDamageableContainer* aim = nullptr;
    CombatDamageExecution* damage = nullptr;
    Counter* failed = nullptr;
    Counter* success = nullptr;
};

class DamageExecutionTest : public DamageTest {
protected:
    Attack Build(int32_t victimTeam = 2) {
        Attack a;
        a.attacker = Player("attacker", glm::vec3(0), 1);
        a.victim = Player("victim", glm::vec3(3, 0, 0), victimTeam);
        a.aim = Add<CombatDamageableContainer>("Aim", a.attacker->gameObject());
        a.damage = Add<CombatDamageExecution>("Damage", a.attacker->gameObject(), 1);
        a.damage->damageableGetter = a.aim;
        a.failed = Add<Counter>("Failed", a.attacker->gameObject(), 2);
        a.success = Add<Counter>("Success", a.attacker->gameObject(), 3);
        a.damage->OnFailedApplyDamageEventExecution.Add(a.failed);
        a.damage->OnSuccessApplyDamageEventExecution.Add(a.success);
        a.attacker->Initialize();
        a.aim->Store(a.victim);
        return a;
    }
};

TEST_F(DamageExecutionTest, RunsOnlyOnAClientThatControlsItsUnitOrThePassedTargetUnit) {
    struct Case {
        bool attackerMine;
        int targetUnit;  // 0 none, 1 a unit of this client, 2 a unit of another client
        size_t hits;
    };
    // One controlled unit is enough to open the gate. In the third row that is the passed unit,
    // yet the damage still goes to the victim held by aim: the passed unit decides whether the
    // execution runs, not whom it hits.
    for (const Case& c : std::vector<Case>{{true, 0, 1}, {false, 0, 0}, {false, 1, 1}, {false, 2, 0}}) {
        Attack a = Build();
        FakePlayer* other = Player("other" + std::to_string(c.targetUnit), glm::vec3(9), 3);
        other->mine = c.targetUnit == 1;
        // Set after Build, which works because control is looked at when Execute runs.
        a.attacker->mine = c.attackerMine;
        a.damage->Execute(nullptr, c.targetUnit ? other : nullptr);
        EXPECT_EQ(a.victim->damages.size(), c.hits) << c.attackerMine << " " << c.targetUnit;
        EXPECT_EQ(a.success->runs, static_cast<int>(c.hits));
    }
}

TEST_F(DamageExecutionTest, CriticalIsExactlyOneAndTheDealerIsTheUnitsOwner) {
    // The comparison is with exactly 1 and is no threshold: 0.99 and even 2 give a normal hit.
    for (auto [critical, expected] : std::vector<std::pair<float, bool>>{{1.0f, true}, {0.99f, false}, {2.0f, false}}) {
        Attack a = Build();
        a.attacker->critical = critical;
        a.damage->Execute(nullptr, nullptr);
        ASSERT_EQ(a.victim->params.size(), 1u);
        EXPECT_EQ(a.victim->params[0].isCritical, expected) << critical;
        EXPECT_FALSE(a.victim->params[0].ownerOnly);
        EXPECT_EQ(a.victim->params[0].dotType, DotType::None);
        EXPECT_EQ(a.victim->dealers[0], a.attacker);
        // Build sets no damage value, so 10 is what an execution with its defaults deals here.
        EXPECT_FLOAT_EQ(a.victim->damages[0], 10);
    }
}

TEST_F(DamageExecutionTest, SuccessFiresEvenWhenRefusedAndFailureOnlyWithoutTarget) {
    Attack a = Build(/*victimTeam*/ 1);  // a teammate refuses the damage
    a.damage->deanonEnemyOnDamage = true;
    // Success means that there was a target to apply damage to, not that the target took any: the
    // victim's list stays empty and success still runs once.
    a.damage->Execute(nullptr, nullptr);
    EXPECT_TRUE(a.victim->damages.empty());
    EXPECT_EQ(a.success->runs, 1);
    EXPECT_EQ(a.failed->runs, 0);
    EXPECT_EQ(a.attacker->reveals, 1);  // deanonMeOnDamage is on by default
    // Revealing the victim does not depend on the damage being accepted either.
    EXPECT_EQ(a.victim->reveals, 1);

    a.aim->Store(nullptr);
    a.damage->Execute(nullptr, nullptr);
    EXPECT_EQ(a.failed->runs, 1);
    EXPECT_EQ(a.success->runs, 1);
    // Still 1 from the first Execute: a run without a target reveals nobody.
    EXPECT_EQ(a.attacker->reveals, 1);
}

TEST_F(DamageExecutionTest, AUnitWithoutNetworkOwnerDealsEnvironmentalDamage) {
    FakePlayer* victim = Player("victim", glm::vec3(0), 2);
    // A bare CombatUnit has no network owner to name as the dealer. The execution still runs, even
    // with no target unit passed, and the victim receives a null dealer.
    auto* trap = Make("Trap")->AddComponent<CombatUnit>();
    auto* aim = Add<CombatDamageableContainer>("Aim", trap->gameObject());
    auto* damage = Add<CombatDamageExecution>("Damage", trap->gameObject(), 1);
    damage->damageableGetter = aim;
    trap->Initialize();
    aim->Store(victim);
    damage->Execute(nullptr, nullptr);
    ASSERT_EQ(victim->damages.size(), 1u);
    EXPECT_EQ(victim->dealers[0], nullptr);
}

// The player actor routes a reveal to its network controller, which sends call 1 with kind 5.
class NetPlayer : public FakePlayer {
public:
    // While this is null a reveal is only counted and nothing is sent.
    Quillory::Match::PlayerNetworkController* net = nullptr;
    void RevealFromGrass() override {
        ++reveals;
        if (net) net->SendRevealFromGrass();
    }
};

class CallRecorder : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    std::vector<std::pair<uint8_t, int32_t>> calls;
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override {
        // Keeps the call's code and its first argument; a call without arguments is recorded as
        // -1.
        calls.emplace_back(code, args.Count() ? args.Int32(0) : -1);
        return false;
    }
};

TEST(DamageReveal, DeanonymisingSendsSynchColourWithKindFive) {
    Testing::TestHub rig;
    auto& tw = rig.AddClient();
    ASSERT_TRUE(rig.ConnectAndJoin(0, "grass"));
    Engine::World::Scope scope(tw.world());
    // A plain TEST gets nothing from the damage fixture, so the target list, the view and the
    // component's identifier are set up by hand here.
    tw.world().CreateGameObject("Targets")->AddComponent<InGameTargets>();
    Engine::GameObject* go = tw.world().CreateGameObject("Attacker");
    auto* view = go->AddComponent<Realtime::RealtimeView>();
    view->SetViewID(11);
    auto* net = go->AddComponent<Quillory::Match::PlayerNetworkController>();
    net->view = view;
    // Sits on the same object as the view with id 11, so it hears the calls sent through that
    // view.
    auto* recorder = go->AddComponent<CallRecorder>();
    auto* attacker = go->AddComponent<NetPlayer>();
    attacker->net = net;
    auto* victim = tw.world().CreateGameObject("Victim")->AddComponent<FakePlayer>();
    victim->team = 2;
    auto* aim = tw.world().CreateGameObject("Aim", go->transform())->AddComponent<CombatDamageableContainer>();
    auto* damage = tw.world().CreateGameObject("Damage", go->transform())->AddComponent<CombatDamageExecution>();
    damage->_identifierComponent = 1;
    damage->damageableGetter = aim;
    attacker->Initialize();
    aim->Store(victim);
    damage->Execute(nullptr, nullptr);
    // The call is delivered while the hub steps. The sender is the only client in the room, so the
    // recorder sees the call come back to the client that sent it.
    rig.Step(2);
    // One call, because the dealing unit reveals itself by default and the victim has no network
    // controller to send through.
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].first, Quillory::Match::Code(Quillory::Match::RealtimeRpcCode::SynchColorRPC));
    EXPECT_EQ(recorder->calls[0].second, 5);
}

TEST_F(DamageExecutionTest, DamageableEntityFiresGetDamageOnEveryHitAndKilledOnceEvenForLateHits) {
    FakePlayer* owner = Player("owner", glm::vec3(0));
    auto* entity = Add<CombatDamageableEntity>("Shield", owner->gameObject());
    entity->maxHealth.defaultValue = 30;
    // Both counters write to this one list, so it shows the order between the two events and not
    // just how often each ran.
    std::vector<std::string> trace;
    auto* got = Add<Counter>("got", entity->gameObject(), 1);
    auto* killed = Add<Counter>("killed", entity->gameObject(), 2);
    got->trace = killed->trace = &trace;
    entity->OnGetDamage.Add(got);
    entity->OnKilledExecution.Add(killed);
    owner->Initialize();
    entity->Activate(nullptr, false, nullptr, nullptr, false);
    // Health goes from 30 to 20, 10 and 0. The third hit fires got before killed, and the fourth
    // finds the entity dead and fires neither.
    for (int i = 0; i < 4; ++i) entity->ApplyDamage(10, nullptr, nullptr);  // the fourth is ignored
    EXPECT_EQ(trace, (std::vector<std::string>{"got", "got", "got", "killed"}));
    EXPECT_FLOAT_EQ(entity->CurrentHealth(), 0);
    EXPECT_FALSE(entity->IsCanBeDamaged(owner));
    // A damage received from another client after the death lowers health but kills nothing again.
    entity->ApplyReceivedDamage(5);
    // Damage received from the network is not stopped the way the fourth hit was, so got runs a
    // fourth time, while killed stays at 1.
    EXPECT_EQ(got->runs, 4);
    EXPECT_EQ(killed->runs, 1);
}

TEST_F(DamageExecutionTest, DamageHandlersAbsorbWhatTheirEventLeaves) {
    struct Case {
        bool convert;
        float left;
    };
    // With no convert step the handler absorbs all 25 and leaves 0. With it, the handled part
    // becomes 25 x 0.4 = 10, so 15 gets through.
    for (const Case& c : std::vector<Case>{{false, 0}, {true, 15}}) {
        FakePlayer* p = Player("p" + std::to_string(c.convert), glm::vec3(0));
        auto* handler = Add<CombatDamageHandlerExecution>("Handler", p->gameObject(), 1);
        if (c.convert) {
            auto* calc = Add<CombatParameterCalculation>("Calc", p->gameObject());
            calc->operand.defaultValue = 0.4f;
            auto* convert = Add<CombatHandledDamageConvertExecution>("Convert", p->gameObject(), 2);
            // The convert step runs inside the handler's own event and needs this link back to the
            // handler to change the amount it has absorbed.
            convert->damageHandler = handler;
            convert->calculation = calc;
            handler->handleDamageExecution.Add(convert);
        }
        p->Initialize();
        EXPECT_FLOAT_EQ(p->ApplyDamageHandlers(25, nullptr), 25) << "not executed yet";
        handler->Execute(nullptr, nullptr);
        EXPECT_FLOAT_EQ(p->ApplyDamageHandlers(25, p), c.left);
        float handled = 0;
        // The absorbed amount can be read under this name: 25 in the first case and 10 in the
        // second.
        EXPECT_TRUE(handler->GetCombatParameterValue("HandledDamage", handled));
        EXPECT_FLOAT_EQ(handled, 25 - c.left);
        EXPECT_EQ(handler->HandledDamageDealer(), p);
    }
}

TEST_F(DamageExecutionTest, DamageablePartIdOwnerAndSingleDeath) {
    FakePlayer* owner = Player("owner", glm::vec3(0));
    FakePlayer* enemy = Player("enemy", glm::vec3(5), 2);
    auto* self = Add<CombatSelfDamageableGetter>("Self", owner->gameObject());
    auto* part = Add<CombatDamagableEntityExecution>("Part", owner->gameObject(), 7);
    part->maxHealth = 20;
    auto* died = Add<Counter>("died", owner->gameObject(), 8);
    part->OnKilledEntity.Add(died);
    owner->Initialize();
    EXPECT_EQ(part->DamagableId(), "");
    part->myOwner = self;
    // The id is made of the owner's id and the part's number 7. It is worked out on each call, so
    // an owner set after Initialize still counts.
    EXPECT_EQ(part->DamagableId(), "owner-d-7");
    part->Execute(nullptr, nullptr);
    // Fetches the list anew on each call, because Execute puts the part in and Stop takes it out
    // again.
    const auto listed = [&] {
        const auto list = targets->DamageablesList();
        return std::find(list.begin(), list.end(), part) != list.end();
    };
    EXPECT_TRUE(listed());
    EXPECT_FALSE(part->IsCanBeDamaged(owner));
    EXPECT_TRUE(part->IsCanBeDamaged(enemy));
    // Health goes from 20 to 5, -10 and -25. The second hit kills; the third still lowers health,
    // which is not held at 0, but does not fire the killed event again.
    for (int i = 0; i < 3; ++i) part->ApplyDamage(15, enemy, nullptr);
    EXPECT_EQ(died->runs, 1);
    EXPECT_FLOAT_EQ(part->currentHealth, -25);
    EXPECT_EQ(part->LastDealerId(), "enemy");
    part->Stop();
    EXPECT_FALSE(listed());
}

TEST_F(DamageExecutionTest, ActivatedByDamageableKeepsTheFirstEntityForADamageable) {
    FakePlayer* owner = Player("owner", glm::vec3(0));
    FakePlayer* victim = Player("victim", glm::vec3(1), 2);
    auto* current = Add<CombatDamageableContainer>("Current", owner->gameObject());
    auto* container = Add<CombatActivatedByDamageableContainer>("Container", owner->gameObject());
    // Entities are filed under the damageable this getter holds at that moment, so current has to
    // be filled before Add is called.
    container->_currentDamageableGetter = current;
    auto* first = Add<CombatEntity>("First", owner->gameObject());
    auto* second = Add<CombatEntity>("Second", owner->gameObject());
    owner->Initialize();
    current->Store(victim);
    EXPECT_TRUE(container->Add(first));
    // The victim already has an entry, so the second entity is refused and an error is logged; it
    // does not replace the first.
    EXPECT_FALSE(container->Add(second));
    EXPECT_EQ(container->GetEntity(), first);
    EXPECT_EQ(Errors("existing entry is kept"), 1);
    // Takes no argument: it drops the entry of the damageable that current holds, here the victim.
    container->Remove();
    EXPECT_EQ(container->GetEntity(), nullptr);
}

}  // namespace
