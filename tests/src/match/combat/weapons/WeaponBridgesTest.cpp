/*
 * Runs the components that tie combat executions, conditions and getters to a player's ammunition,
 * weapon and targets, and compares their effects on a rig with two clients. The fixture joins both
 * clients, spawns their players, steps until both entities can be looked up on client 0, and then
 * makes that client's world current. Its helpers create components in the current world: a getter
 * with a fixed answer, an execution bound to a unit, and counters hooked to events. A test fills
 * in the fields, calls the component or steps the hub, and reads the ammunition count or the
 * counters. The bound unit and the player named by the getter are set separately, because several
 * checks depend on the two being different.
 */
#include <gtest/gtest.h>

#include "../../player/entity/PlayerRig.h"
#include "../../player/entity/PlayerServiceFakes.h"
#include "abilities/PlayerAbility.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatExecution.h"
#include "combat/CombatTransformPointGetter.h"
#include "matchbase/CombatBulletEvents.h"
#include "combat/abilities/CombatBulletHitMediatorAbilityComponent.h"
#include "combat/abilities/CombatOnShootMediatorAbilityComponent.h"
#include "combat/points/CombatWeaponMediatorTargetTransformPointGetter.h"
#include "combat/projectiles/CombatEntityPoolGetterForWeapon.h"
#include "core/pools/PoolManager.h"
#include "core/pools/CorePoolsModule.h"
#include "match/combat/weapons/CombatAmmoCountGetter.h"
#include "match/combat/weapons/CombatAmmoEmptyChecker.h"
#include "match/combat/weapons/CombatConditionAmmoPlayer.h"
#include "match/combat/weapons/CombatConditionUnitIsShooting.h"
#include "match/combat/weapons/CombatLastShootedDamagableTargetGetter.h"
#include "match/combat/weapons/CombatLastShootedTargetableGetter.h"
#include "match/combat/weapons/CombatLegacyWeaponMediator.h"
#include "match/combat/weapons/CombatPlayerSetFullAmmo.h"
#include "match/combat/weapons/CombatRecoverAmmoExecution.h"
#include "match/combat/weapons/CombatShootingHandlerExecution.h"
#include "match/combat/weapons/CombatUseAmmoExecution.h"
#include "match/combat/weapons/CombatWeapon.h"
#include "match/combat/weapons/CombatWeaponMediatorTargetGetter.h"
#include "match/player/control/LocalPlayerEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>

using namespace CombatConstructionSystem;
using Quillory::Match::AmmoController;
using Quillory::Match::PlayerBaseEntity;
using Testing::PlayerRig;

namespace {

// Answers with whatever pointer the test stored, so the choice of player is separate from the unit
// an execution is bound to. It does not own the pointer, and it answers null until one is set.
class FixedDamageable : public CombatDamageableGetter {
  public:
    IDamageable* value = nullptr;
    IDamageable* Get() override { return value; }
};

// Turns a raised event into a number: hooked to an event, it adds one each time it is executed, so
// a branch that was not taken stays at 0.
class Counter : public CombatExecution {
  public:
    int runs = 0;

  protected:
    void OnExecute() override { ++runs; }
};

// A number that a parameter reads by name.
class Holder : public Engine::Behaviour, public ICombatParametersHolder {
  public:
    float shooting = 0;
    // An unknown name returns false and still writes 0, so a value left in the caller's variable
    // does not survive a failed lookup.
    bool GetCombatParameterValue(const std::string& name, float& value) override {
        value = name == "Shooting" ? shooting : 0;
        return name == "Shooting";
    }
};

// Two clients, each with its local player (actor 1 on client 0, actor 2 on client 1); everything
// runs in client 0's world, where actor 2's entity is a remote copy.
class WeaponBridgesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to be set before the spawns below. The tests need client 0's own player to have an
        // ammunition controller, and SetUp stops if there is none.
        rig.localParts = true;
        ASSERT_TRUE(rig.Join(0, 1, "me"));
        ASSERT_TRUE(rig.Join(1, 2, "you"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(1, {0, 0, 6});
        // Gives client 1's spawn time to arrive at client 0, where the copy of actor 2 is looked
        // up just below.
        rig.hub.Step(4);
        // From here on World::Current() is client 0's world, which Make and the tests use to
        // create their objects.
        scope.emplace(rig.hub.World(0).world());
        me = &rig.Of(0, 1);
        you = &rig.Of(0, 2);
        // The ownership tests rest on this pair: me may change its ammunition from this client,
        // you may not.
        ASSERT_TRUE(me->IsMine());
        ASSERT_FALSE(you->IsMine());
        myAmmo = rig.ClientState(0).ammo;
        ASSERT_NE(myAmmo, nullptr);
        // No recharge while the tests step.
        myAmmo->Setup(3, 1, 1, 0, me, false);
    }
    // Ends the scope while rig still exists, and with it the world that the scope refers to.
    void TearDown() override { scope.reset(); }
    Engine::GameObject* Make(const std::string& name) {
        return Engine::World::Current().CreateGameObject(name);
    }
    // Makes a new getter on each call, so two executions in one test can name different players
    // without affecting each other.
    FixedDamageable* Getter(IDamageable* d) {
        auto* g = Make("Getter")->AddComponent<FixedDamageable>();
        g->value = d;
        return g;
    }
    // The unit passed here is the one whose ownership decides whether an execution acts. The
    // player it acts on usually comes from the getter field, which the caller sets afterwards.
    template <class T>
    T* Exec(CombatUnit* unit) {
        T* e = Make("Exec")->AddComponent<T>();
        e->Bind(unit, nullptr);
        return e;
    }
    // Must be called before the event can be raised, since the counter sees nothing that happened
    // earlier.
    Counter* Listen(CombatEventExecution& ev) {
        auto* c = Make("Listener")->AddComponent<Counter>();
        ev.Add(c);
        return c;
    }
    // Gives the remote copy ammunition as if it had local parts, to show that ownership alone refuses.
    AmmoController* GiveRemoteAmmo() {
        auto* ammo = you->gameObject()->AddComponent<AmmoController>();
        you->gameObject()->AddComponent<Quillory::Match::LocalPlayerEntity>();
        ammo->Setup(3, 1, 1, 0, you, false);
        // Leaves 1 of 3, a count that a spend, a refill or a fill would each change, so an
        // unchanged 1 rules out all three.
        ammo->Spend(2);
        return ammo;
    }
    // The count covers the whole log since the world began, so a later check compares with the
    // running total and not with 0.
    int Errors(const std::string& part) {
        return rig.hub.World(0).CountContaining(Engine::LogType::Error, part);
    }

    // Declared ahead of scope, so it is destroyed after it. The raw pointers below refer to
    // objects that live in the rig's worlds.
    PlayerRig rig{2};
    std::optional<Engine::World::Scope> scope;
    PlayerBaseEntity* me = nullptr;
    PlayerBaseEntity* you = nullptr;
    AmmoController* myAmmo = nullptr;
};

TEST_F(WeaponBridgesTest, SpendingTakesAParameterAnAmountOrOneShot) {
    struct Case {
        bool useParameter;
        float ammoCount, parameter, spent;
    } cases[] = {
        {false, 0, 0, 1},  // at most 0: one shot's cost
        {false, -2, 0, 1},
        {false, 0.5f, 0, 0.5f},
        {true, 0.5f, 2, 2},  // the parameter wins over the amount
    };
    for (const Case& c : cases) {
        // Each case subtracts from a full load of 3, so the spending of the case before must be
        // undone first.
        myAmmo->SetFull();
        auto* e = Exec<CombatUseAmmoExecution>(me);
        e->damageableGetter = Getter(me);
        e->useParameter = c.useParameter;
        e->ammoCount = c.ammoCount;
        // With no holder configured, the parameter yields this default. In the last case it is 2,
        // so 3 - 2 = 1 remains although ammoCount asks for 0.5.
        e->_ammoUseParameter.defaultValue = c.parameter;
        e->Execute(nullptr, nullptr);
        // An amount of 0.5 leaves 2.5, while 0 and -2 both fall back to the shot cost of 1 and
        // leave 2.
        EXPECT_FLOAT_EQ(myAmmo->CurrentAmmoCount(), 3 - c.spent) << c.useParameter << " " << c.ammoCount;
    }
}

TEST_F(WeaponBridgesTest, OnlyTheOwningClientSpendsRefillsOrFills) {
    AmmoController* remoteAmmo = GiveRemoteAmmo();
    // Unit and player both remote: nothing changes.
    auto* spend = Exec<CombatUseAmmoExecution>(you);
    spend->damageableGetter = Getter(you);
    auto* refill = Exec<CombatRecoverAmmoExecution>(you);
    refill->damageableGetter = Getter(you);
    auto* fill = Exec<CombatPlayerSetFullAmmo>(you);
    fill->playerDamagableGetter = Getter(you);
    // The casts give three different pointer types a common one, which the braced list needs. The
    // controller is not reset between runs, so each execution has to leave the 1 in place.
    for (CombatExecution* e : {static_cast<CombatExecution*>(spend), static_cast<CombatExecution*>(refill),
                               static_cast<CombatExecution*>(fill)}) {
        e->Execute(nullptr, nullptr);
        EXPECT_FLOAT_EQ(remoteAmmo->CurrentAmmoCount(), 1) << e->ClassName();
    }
    // A remote unit cannot spend the local player's ammunition either.
    spend->damageableGetter = Getter(me);
    // The target is now the local player, but the execution is still bound to the remote unit, so
    // the refusal must come from the unit and not from the player.
    spend->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(myAmmo->CurrentAmmoCount(), 3);

    // Mine: refill by "AmmoCount" up to the capacity; filling falls back to the own unit's player.
    myAmmo->Spend(2.5f);
    auto* myRefill = Exec<CombatRecoverAmmoExecution>(me);
    myRefill->damageableGetter = Getter(me);
    // Spending 2.5 of 3 left 0.5. The refill's untouched default adds 1, which gives 1.5.
    myRefill->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(myAmmo->CurrentAmmoCount(), 1.5f);
    // 1.5 + 10 would be 11.5, so the result of 3 shows the cap at the capacity.
    myRefill->ammoCount.defaultValue = 10;
    myRefill->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(myAmmo->CurrentAmmoCount(), 3);
    myAmmo->Spend(3);
    auto* myFill = Exec<CombatPlayerSetFullAmmo>(me);
    // The getter names the remote player on purpose. The fill must reach myAmmo through the bound
    // unit and leave the remote controller at 1.
    myFill->playerDamagableGetter = Getter(you);
    myFill->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(myAmmo->CurrentAmmoCount(), 3);
    EXPECT_FLOAT_EQ(remoteAmmo->CurrentAmmoCount(), 1);
}

TEST_F(WeaponBridgesTest, AMissingGetterIsLoggedOnTheOwnerOnly) {
    auto* spend = Exec<CombatUseAmmoExecution>(me);
    auto* refill = Exec<CombatRecoverAmmoExecution>(me);
    // Neither execution has a getter. Each is bound to the owner's unit, so each logs one error
    // and leaves the ammunition alone.
    spend->Execute(nullptr, nullptr);
    refill->Execute(nullptr, nullptr);
    EXPECT_EQ(Errors("Missed damageableGetter reference!"), 2);
    // Same omission on a remote unit: the total stays at 2, so ownership is settled before the
    // getter is looked at.
    Exec<CombatUseAmmoExecution>(you)->Execute(nullptr, nullptr);
    EXPECT_EQ(Errors("Missed damageableGetter reference!"), 2);
    EXPECT_FLOAT_EQ(myAmmo->CurrentAmmoCount(), 3);
}

TEST_F(WeaponBridgesTest, EmptyCheckerAnswersByShotOrByAnyAmmunition) {
    struct Case {
        bool byShot;
        // One shot costs 1. A load of 0.3 therefore counts as ammunition when any amount will do,
        // but not when a whole shot is asked for.
        float loaded;
        bool has;
    } cases[] = {{false, 0.3f, true}, {true, 0.3f, false}, {false, 0, false}, {true, 1, true}};
    for (const Case& c : cases) {
        myAmmo->SetFull();
        // Spending the difference from a full 3 leaves exactly the wanted load, for example 3 -
        // 0.3 = 2.7 spent for 0.3.
        myAmmo->Spend(3 - c.loaded);
        auto* e = Exec<CombatAmmoEmptyChecker>(me);
        e->checkByHaveAmmoForShoot = c.byShot;
        e->playerDamagableGetter = Getter(me);
        // Both branches are counted, so a case fails if the wrong one runs, if both run or if
        // neither does.
        Counter* has = Listen(e->onDetectedHasAmmoExecution);
        Counter* empty = Listen(e->onDetectedEmptyAmmoExecution);
        e->Execute(nullptr, nullptr);
        EXPECT_EQ(has->runs, c.has ? 1 : 0) << c.byShot << " " << c.loaded;
        EXPECT_EQ(empty->runs, c.has ? 0 : 1) << c.byShot << " " << c.loaded;
    }
    // Another client's player: neither branch.
    GiveRemoteAmmo();
    // The checker is bound to the local unit and the remote player has 1 loaded, so a plain look
    // at the count would raise the "has ammo" branch. Silence shows that the ownership of the
    // player matters too.
    auto* e = Exec<CombatAmmoEmptyChecker>(me);
    e->playerDamagableGetter = Getter(you);
    Counter* has = Listen(e->onDetectedHasAmmoExecution);
    Counter* empty = Listen(e->onDetectedEmptyAmmoExecution);
    e->Execute(nullptr, nullptr);
    EXPECT_EQ(has->runs + empty->runs, 0);
}

TEST_F(WeaponBridgesTest, ThresholdsReadOnlyTheFirstEntry) {
    myAmmo->Spend(1);  // 2 loaded
    struct Case {
        std::vector<int32_t> values;
        // True asks for the exact count and false for at least the threshold. With 2 loaded, a
        // threshold of 1 fails the first and holds for the second.
        bool onlyEquals;
        bool holds;
    } cases[] = {
        {{3, 1}, false, false},  // 2 < 3 fails; the second entry would hold but is never read
        {{2}, true, true},
        {{1}, true, false},
        {{1}, false, true},
    };
    for (const Case& c : cases) {
        auto* e = Exec<CombatConditionAmmoPlayer>(me);
        e->playerDamagable = Getter(me);
        e->onlyEquals = c.onlyEquals;
        e->conditions.resize(c.values.size());
        std::vector<std::pair<Counter*, Counter*>> events;
        // Each threshold gets a pair of counters, one for holding and one for losing, so entries
        // after the first can be shown to raise neither.
        for (size_t i = 0; i < c.values.size(); ++i) {
            e->conditions[i].value = c.values[i];
            events.emplace_back(Listen(e->conditions[i].combatEventExecution),
                                Listen(e->conditions[i].loseConditionEventExecution));
        }
        e->Execute(nullptr, nullptr);
        // The first entry must raise exactly one of its two events. For {3, 1} that is the losing
        // one, even though 2 would satisfy the 1 behind it.
        EXPECT_EQ(events[0].first->runs, c.holds ? 1 : 0) << c.values[0];
        EXPECT_EQ(events[0].second->runs, c.holds ? 0 : 1) << c.values[0];
        for (size_t i = 1; i < events.size(); ++i)
            EXPECT_EQ(events[i].first->runs + events[i].second->runs, 0);
    }
    // A human without local parts: nothing; an empty list: nothing.
    auto* remote = Exec<CombatConditionAmmoPlayer>(me);
    remote->playerDamagable = Getter(you);
    remote->conditions.resize(1);
    // The losing event is the one to watch: a player treated as having 0 would raise it if the
    // threshold were above 0, whereas a skipped player raises nothing.
    Counter* lose = Listen(remote->conditions[0].loseConditionEventExecution);
    remote->Execute(nullptr, nullptr);
    EXPECT_EQ(lose->runs, 0);
    auto* none = Exec<CombatConditionAmmoPlayer>(me);
    none->playerDamagable = Getter(me);
    // With no entries there is no event to count. The call only has to return without reading a
    // first entry.
    none->Execute(nullptr, nullptr);
}

TEST_F(WeaponBridgesTest, ABotsCountComesFromTheBotsManager) {
    // The data passed along with the position marks this entity as a bot and carries the id "b1",
    // by which rig.Bot finds it below.
    rig.Spawn(0, {5, 0, 0}, {true, std::string("b1"), int32_t(2), std::string("b1")});
    rig.hub.Step(2);
    PlayerBaseEntity* bot = &rig.Bot(0, "b1");
    // Builds a fresh condition on each call, so the two runs share no counters. It answers true
    // when the bot's count reaches the threshold of 1.
    auto run = [&] {
        auto* e = Exec<CombatConditionAmmoPlayer>(me);
        e->playerDamagable = Getter(bot);
        e->conditions.resize(1);
        e->conditions[0].value = 1;
        Counter* holds = Listen(e->conditions[0].combatEventExecution);
        e->Execute(nullptr, nullptr);
        return holds->runs == 1;
    };
    EXPECT_FALSE(run()) << "no bot controller registered: 0";
    auto* botAmmo = bot->gameObject()->AddComponent<AmmoController>();
    botAmmo->Setup(2, 1, 1, 0, bot, false);
    botAmmo->SetFull();
    // The condition finds a bot's controller by id through this replaceable function. Once it
    // answers for "b1", the count is 2 and the threshold of 1 holds.
    CombatConditionAmmoPlayer::BotAmmo() = [&](const std::string& id) {
        return id == "b1" ? botAmmo : nullptr;
    };
    EXPECT_TRUE(run());
}

TEST_F(WeaponBridgesTest, CountGetterReadsTheGetterThenTheOwnUnit) {
    myAmmo->Spend(0.5f);
    auto* g = Make("Count")->AddComponent<CombatAmmoCountGetter>();
    // No getter is set yet, so the bound unit is the source: 3 - 0.5 = 2.5.
    g->Bind(me, nullptr);
    EXPECT_FLOAT_EQ(g->Get(), 2.5f) << "own unit";
    // A getter that is set takes precedence. The result is 0 and not the bound unit's 2.5, so
    // there is no fallback when its player has no ammunition parts.
    g->_damageableGetter = Getter(you);
    EXPECT_FLOAT_EQ(g->Get(), 0) << "a player without local parts";
    g->_damageableGetter = Getter(me);
    // Swaps the roles: the unit is now remote and the getter names the local player, so the 2.5
    // below can only come from the getter.
    g->Bind(you, nullptr);
    float v = -1;
    EXPECT_TRUE(g->GetCombatParameterValue("Value", v));
    EXPECT_FLOAT_EQ(v, 2.5f);
    // A name other than "Value" is refused, and the 2.5 already in v is overwritten with 0.
    EXPECT_FALSE(g->GetCombatParameterValue("Other", v));
    EXPECT_FLOAT_EQ(v, 0);
    // Emptying the reference brings the bound unit back into play, and that is now the remote
    // player without local parts.
    g->_damageableGetter = Engine::Ref<CombatDamageableGetter>();
    EXPECT_FLOAT_EQ(g->Get(), 0) << "neither a player getter nor a player unit";
}

TEST_F(WeaponBridgesTest, ShootingWatcherRaisesOnChangesOrEveryFrame) {
    auto* holder = Make("Holder")->AddComponent<Holder>();
    // The same sequence of values runs in both modes: three frames at 1, then two at 0.5. Raising
    // on changes gives one event of each kind, raising every frame gives three and two.
    for (bool everyFrame : {false, true}) {
        holder->shooting = 0;
        auto* w = Exec<CombatShootingHandlerExecution>(me);
        w->callEveryFrame = everyFrame;
        // Makes the watcher ask the holder for "Shooting" instead of using a fixed default, so the
        // test can change the value between steps.
        w->shootingParameter.takeFromHolder = true;
        w->shootingParameter.holderComponent = holder;
        w->shootingParameter.holderParamName = "Shooting";
        Counter* on = Listen(w->onChangedToShooting);
        Counter* off = Listen(w->onChangedToStop);
        // Setting up the component is not enough: until Execute is called, stepped frames raise
        // neither event.
        rig.hub.Step(2);
        EXPECT_EQ(on->runs + off->runs, 0) << "not executed yet";
        w->Execute(nullptr, nullptr);
        // Changed before the next step, so the first frame watched already reads 1 and no stop
        // event comes ahead of the shooting one.
        holder->shooting = 1;
        rig.hub.Step(3);
        holder->shooting = 0.5f;  // only exactly 1 counts as shooting
        rig.hub.Step(2);
        if (everyFrame) {
            EXPECT_EQ(on->runs, 3);
            EXPECT_EQ(off->runs, 2);
        } else {
            EXPECT_EQ(on->runs, 1);
            EXPECT_EQ(off->runs, 1);
            // The reset forgets the last state: shooting again raises once more.
            holder->shooting = 1;
            // The move from 0.5 back to 1 raises the second shooting event. Stop and Execute then
            // clear the remembered state, so the next frame raises a third although the value
            // never left 1.
            rig.hub.Step(1);
            w->Stop();
            w->Execute(nullptr, nullptr);
            rig.hub.Step(1);
            EXPECT_EQ(on->runs, 3);
        }
        // Both rounds share one holder, so this watcher is stopped before the next round changes
        // the value again.
        w->Stop();
        rig.hub.Step(1);
    }
    auto* cond = Make("IsShooting")->AddComponent<CombatConditionUnitIsShooting>();
    // Nothing is bound here, and the plain answer is false. The modifier then inverts that answer,
    // which makes the same check true.
    EXPECT_FALSE(cond->Check());
    cond->notModificator = ConditionModificator::Not;
    EXPECT_TRUE(cond->Check());
}

// A weapon mediator in place of the player's weapon: its three events on the owner and on a
// remote replay, and the getters that read its target.
TEST_F(WeaponBridgesTest, MediatorRaisesItsEventsAndKeepsTheTarget) {
    Engine::GameObject* go = Make("Mediator");
    go->transform()->SetParent(me->transform(), false);
    Engine::GameObject* muzzle = Engine::World::Current().CreateGameObject("Muzzle", go->transform());
    muzzle->transform()->SetLocalPosition({0, 0.5f, 0.6f});
    auto* m = go->AddComponent<CombatLegacyWeaponMediator>();
    // One node serves as both shoot and aim point; this test looks at events and targets, not at
    // directions.
    m->shootPoint = muzzle->transform();
    m->aimPoint = muzzle->transform();
    m->Setup(
        me, [] { return 10.0f; }, [] { return 30.0f; }, [] { return 12.0f; });
    Counter* pre = Listen(m->preShootEventExecution);
    Counter* shoot = Listen(m->shootEventExecution);
    Counter* end = Listen(m->endShootEventExecution);
    int attacked = 0;
    // Attacked is a separate event from the combat executions and passes the target along, so it
    // gets its own count.
    m->Attacked.Add(Engine::EventKey::Of(pre), [&](Quillory::Match::ITargetable*) { ++attacked; }).Detach();

    m->PreShoot();
    EXPECT_EQ(pre->runs, 1);
    // One attack has three effects that are checked in turn: the shoot event runs, Attacked is
    // raised, and the target is kept for the getters.
    m->Attack(you, glm::vec3(50, 0, 0));
    EXPECT_EQ(shoot->runs, 1);
    EXPECT_EQ(attacked, 1);
    EXPECT_EQ(m->CurrentTarget(), you);
    auto* targetGetter = Make("TargetGetter")->AddComponent<CombatWeaponMediatorTargetGetter>();
    targetGetter->weaponMediator = m;
    EXPECT_EQ(targetGetter->Get(), you);
    auto* point = Make("Point")->AddComponent<CombatWeaponMediatorTargetTransformPointGetter>();
    point->weapon = m;
    // The point getter answers with the target's main transform, reached through the mediator's
    // current target and not through a stored position.
    EXPECT_EQ(point->PointNode(), you->mainTransform());
    // The replay of a remote attack raises "Shoot" too and keeps the target.
    m->PlayAttackEffect();
    EXPECT_EQ(shoot->runs, 2);
    EXPECT_EQ(m->CurrentTarget(), you);
    // Raises the end event but leaves the target in place, so code that reads the target after an
    // attack must not take it as proof that shooting goes on.
    m->Clear();
    EXPECT_EQ(end->runs, 1);
    EXPECT_EQ(m->CurrentTarget(), you) << "never cleared";
    // An attack without a damageable target does not reach the shot particle.
    m->Attack(nullptr);
    EXPECT_EQ(shoot->runs, 2);
    // The null attack raises no further shoot event, yet the target getter now answers null,
    // unlike after Clear.
    EXPECT_EQ(targetGetter->Get(), nullptr);
}

TEST_F(WeaponBridgesTest, CombatWeaponTurnsItsShootPointAndHasNoDamage) {
    Engine::GameObject* go = Make("CombatWeapon");
    Engine::GameObject* muzzle = Engine::World::Current().CreateGameObject("Muzzle", go->transform());
    auto* w = go->AddComponent<CombatWeapon>();
    w->shootPoint = muzzle->transform();
    w->Setup(me);
    EXPECT_EQ(w->Owner(), me);
    // Damage and id are both 0 even after Setup, so callers cannot use either value to tell these
    // weapons apart.
    EXPECT_FLOAT_EQ(w->Damage(), 0);
    EXPECT_EQ(w->WeaponId(), 0);
    std::vector<Quillory::Match::ITargetable*> seen;
    int preShots = 0;
    // The key identifies the subscription; RemoveAttacked is later called with the same key to end
    // it.
    w->AddAttacked(Engine::EventKey::Of(go), [&](Quillory::Match::ITargetable* t) { seen.push_back(t); });
    w->AddPreShot(Engine::EventKey::Of(go), [&] { ++preShots; });
    w->PreShoot();
    EXPECT_EQ(preShots, 1);
    // you stands at (0, 0, 6); the muzzle sits above the origin: it turns level toward +z.
    muzzle->transform()->SetPosition({0, 3, 0});
    // Starts the muzzle a quarter turn away from +z, so the forward vector of (0, 0, 1) below has
    // to come from the attack. The height difference of 3 must not tilt it, hence y stays 0.
    muzzle->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    w->Attack(you);
    const glm::vec3 f = muzzle->transform()->forward();
    EXPECT_NEAR(f.x, 0, 1e-4);
    EXPECT_NEAR(f.y, 0, 1e-4);
    EXPECT_NEAR(f.z, 1, 1e-4);
    w->PlayAttackEffect();
    // The attack passed its target and the replayed effect passed null, which makes two entries.
    // The assertion protects the indexing that follows.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], you);
    EXPECT_EQ(seen[1], nullptr);
    w->RemoveAttacked(Engine::EventKey::Of(go));
    w->Attack(you);
    EXPECT_EQ(seen.size(), 2u);
}

// The player actor's own shotgun reaches the ability bridges: its attacks through the weapon
// holder, its bullets through the world's bullet-hit event.
TEST_F(WeaponBridgesTest, APlayersShotReachesTheAbilityBridges) {
    auto* ability = Make("Ability")->AddComponent<Quillory::Abilities::PlayerAbility>();
    ability->owner = me;
    ability->ownerIsLocalPlayer = true;
    ability->startTime = -1;
    auto* onShoot = Make("OnShoot")->AddComponent<CombatOnShootMediatorAbilityComponent>();
    onShoot->BindAbility(ability, "Burst");
    auto* onHit = Make("OnHit")->AddComponent<CombatBulletHitMediatorAbilityComponent>();
    onHit->BindAbility(ability, "Burst");
    // The counters are attached before the bridges are activated, so even the first event would be
    // counted.
    Counter* shots = Listen(onShoot->Execute);
    Counter* hits = Listen(onHit->Execute);
    onShoot->Activate();
    onHit->Activate();
    auto* lastTarget = Make("Last")->AddComponent<CombatLastShootedTargetableGetter>();
    // Both getters read the last target from the same shoot bridge, one as a targetable and the
    // other as a damageable, so they have to change together.
    lastTarget->combatOnShootMediatorAbilityComponent = onShoot;
    auto* lastDamageable = Make("LastD")->AddComponent<CombatLastShootedDamagableTargetGetter>();
    lastDamageable->combatOnShootMediatorAbilityComponent = onShoot;

    ASSERT_NE(me->Weapon(), nullptr);
    EXPECT_EQ(me->HeldWeapon(), me->Weapon());
    me->Weapon()->Attack(you);
    EXPECT_EQ(shots->runs, 1);
    EXPECT_EQ(lastTarget->Get(), you);
    EXPECT_EQ(lastDamageable->Get(), you);
    // The attack itself is seen at once, but the pellets need time to cover the 6 units to the
    // other player.
    rig.hub.Step(30);
    // Several pellets of one shot may hit, so the check sets a lower bound and not an exact count.
    EXPECT_GE(hits->runs, 1) << "a shotgun pellet hit the other player";
    EXPECT_EQ(onHit->HitDamageable(), you);
    // The replayed effect has no target, and the bridge takes over that null. This differs from
    // the legacy mediator, which keeps its target through a replay.
    me->Weapon()->PlayAttackEffect();
    EXPECT_EQ(lastTarget->Get(), nullptr);
    EXPECT_EQ(lastDamageable->Get(), nullptr);
    // The entity is a shooter source for projectiles: its own team is the local team.
    EXPECT_TRUE(static_cast<const ICombatShooterSources*>(me)->IsLocalTeam());
    EXPECT_FALSE(static_cast<const ICombatShooterSources*>(you)->IsLocalTeam());
}

// A projectile taken from the bullet pool of the shooter's active ability goes back to that
// pool, not to the weapon's, when it deactivates.
TEST_F(WeaponBridgesTest, AnAbilityBulletGoesBackToTheAbilityPool) {
    Testing::TempDir dir{"quil-weapon-pools"};
    // The folders have to be created first, because an output stream does not create them. The
    // temporary stream closes at the end of the statement, so the file is complete before anything
    // loads it.
    auto write = [&](const std::string& file, const Engine::Json& j) {
        std::filesystem::create_directories((dir.path() / file).parent_path());
        std::ofstream(dir.path() / file) << j.dump();
    };
    // Builds one record per name, with a template path that matches the files written below:
    // "Shell" points to "Pools/Shell". An empty list still yields a "records" array.
    auto records = [](std::vector<std::string> names) {
        Engine::Json j = {{"records", Engine::Json::array()}};
        for (const auto& n : names)
            j["records"].push_back({{"recordName", n}, {"templatePath", "Pools/" + n}});
        return j;
    };
    for (const char* name : {"Shell", "Flare"}) {
        write(std::string("Pools/") + name + ".json",
              {{"name", name}, {"components", {{{"type", "CombatEntity"}}}}});
    }
    write("PoolBulletsRecords.json", records({"Shell", "Flare"}));
    // These three lists exist but are empty, so the bullet records are the only ones with content.
    for (const char* f : {"PoolMainRecords.json", "PoolUIRecords.json", "PoolExplosionsRecords.json"}) {
        write(f, records({}));
    }
    Engine::World& w = Engine::World::Current();
    // The data root and the component types must be in place before the pool object is
    // instantiated, since that step creates its component by type name.
    w.resources().SetDataRoot(dir.path());
    Core::CorePoolsModule::RegisterTypes(w.Registry());
    // The type may already be registered in this world, so it is added only if the lookup finds
    // nothing.
    if (!w.Registry().Find("CombatEntity")) w.Registry().Register<CombatEntity>("CombatEntity");
    Engine::GameObject* pools = w.resources().Instantiate(
        {{"name", "Pools"}, {"components", {{{"type", "PoolManager"}}}}}, nullptr, "test");
    ASSERT_NE(pools, nullptr);
    Core::PoolManager* m = pools->GetComponent<Core::PoolManager>();
    ASSERT_EQ(Core::PoolManager::Instance(), m);

    Core::PoolItemDealer abilityDealer;
    abilityDealer.poolRecordGroup = Core::PoolRecordGroup::Bullets;
    abilityDealer.recordName = "Flare";
    auto abilities = Testing::BindFake<Quillory::Match::IPlayerAbilities>(Engine::World::Current(),
                                                                          std::make_shared<Testing::ChosenAbilities>());
    // The fake holds a plain pointer to a local dealer, which has to stay alive for as long as the
    // pointer is set. While it is set, it takes precedence over the getter's own pool item.
    abilities->bulletDealer = &abilityDealer;

    auto* getter = Make("Getter")->AddComponent<CombatEntityPoolGetterForWeapon>();
    // The weapon's own pool, used when the abilities offer no dealer. Its record differs from the
    // ability's, so the name of an entity tells which pool it came from.
    getter->poolItem.poolRecordGroup = Core::PoolRecordGroup::Bullets;
    getter->poolItem.recordName = "Shell";
    getter->Bind(me, nullptr);

    CombatEntity* flare = getter->GetEntity();
    ASSERT_NE(flare, nullptr);
    EXPECT_EQ(flare->gameObject()->name(), "Flare");
    EXPECT_FALSE(m->IsFree("Flare", flare->gameObject()));
    abilities->bulletDealer = nullptr;  // the ability ends while its bullet flies
    CombatEntity* shell = getter->GetEntity();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->gameObject()->name(), "Shell");

    // Raising the handlers by hand stands for the deactivation of each projectile; the return to
    // the pool hangs on this event.
    flare->onDeactivatedHandlers.Raise(flare);
    shell->onDeactivatedHandlers.Raise(shell);
    // The ability's dealer was already cleared, so the way back must have been fixed when the
    // entity was taken and not looked up now.
    EXPECT_TRUE(m->IsFree("Flare", flare->gameObject()));
    EXPECT_TRUE(m->IsFree("Shell", shell->gameObject()));
    // Still one instance: the flare was not added to the weapon's pool by mistake.
    EXPECT_EQ(m->InstanceCount("Shell"), 1u);
}

}  // namespace
