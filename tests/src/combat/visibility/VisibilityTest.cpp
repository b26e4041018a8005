/*
 * Exercises the executions and conditions that show, hide or reveal objects and players. Small
 * doubles stand in for players, targets, flags and event listeners, and record what reaches them.
 * Most tests build a unit with its executions as children, initialize it, call Execute and Stop,
 * and compare object state or counters. Many checks concern Stop, since executions differ in the
 * state they go back to.
 */
#include "../visuals/TeamPlayer.h"
#include "combat/CombatBoolGetter.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntityInstanceGetter.h"
#include "combat/CombatLinks.h"
#include "combat/visibility/CombatConditionCheckVisibleEntity.h"
#include "combat/visibility/CombatConditionCheckVisibleObject.h"
#include "combat/visibility/CombatInGrassDeanonymizerExecution.h"
#include "combat/visibility/CombatRemoteSetVisibleExecution.h"
#include "combat/visibility/CombatSetEnabledComponentExecution.h"
#include "combat/visibility/CombatSetInvisibleLocalExecution.h"
#include "combat/visibility/CombatSetVisibleExecution.h"
#include "combat/visibility/CombatStartVisibleHandlerExecution.h"
#include "combat/visibility/CombatSwitchVisibleExecution.h"
#include "combat/visibility/CombatVisibleObjectHandlerExecution.h"
#include "combat/visibility/ICombatPlayerInvisibility.h"
#include "combat/visibility/PlayerObjectVisibility.h"

using namespace CombatTesting;

namespace {

// Records the arguments and hides nothing, so a test sees exactly which pair the execution chose.
class InvisiblePlayer : public TeamPlayer, public ICombatPlayerInvisibility {
public:
    std::vector<std::pair<bool, bool>> calls;  // invisible, full hide
    void SetInvisible(bool invisible, bool fullHide) override { calls.emplace_back(invisible, fullHide); }
};

// Yields whatever the test put in, which is null until it is set.
class Fixed : public CombatDamageableGetter {
public:
    IDamageable* target = nullptr;
    IDamageable* Get() override { return target; }
};

class Flag : public CombatBoolGetter {
public:
    bool value = false;
    bool Get() override { return value; }
};

// Serves as the listener on an event: the number of runs tells which of two events was raised, and
// how often.
class Counter : public CombatExecution {
public:
    int runs = 0;

protected:
    void OnExecute() override { ++runs; }
};

struct HandleLog {
    std::vector<std::string> calls;
};

// Puts the object's name into each entry, so that handles of several objects can share one log and
// their relative order stays visible. The name is copied at construction, which needs a non-null
// object.
class RecordingHandle : public ICombatVisualHandle {
public:
    RecordingHandle(HandleLog* log, Engine::GameObject* go) : log_(log), name_(go->name()) {}
    void Attach(CombatUnit* unit) override { log_->calls.push_back(name_ + " follows " + unit->gameObject()->name()); }
    void Detach(bool show) override { log_->calls.push_back(name_ + (show ? " shown" : " hidden")); }

private:
    HandleLog* log_;
    std::string name_;
};

class VisibilityTest : public CombatTest {
protected:
    // Has to be called before the executions under test run, since the hook is what supplies their
    // handles. The log belongs to the fixture and outlives each handle's use in the test body.
    void RecordHandles() {
        CombatLinks::Hooks().makeVisualHandle = [this](Engine::GameObject* go) {
            return std::make_unique<RecordingHandle>(&handles, go);
        };
    }
    HandleLog handles;
};

TEST_F(VisibilityTest, SetVisibleEventsFollowThePreviousStateOrTheValue) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    Engine::GameObject* shield = Make("Shield", unit->gameObject());
    shield->SetActive(false);
    Engine::GameObject* holder = Make("Set", unit->gameObject());
    // Kept inactive while the fields are filled in. Waking it further down records the shield's
    // state, which needs targetObject to be set by then.
    holder->SetActive(false);
    auto* set = holder->AddComponent<CombatSetVisibleExecution>();
    set->combatID = "set";
    set->targetObject = shield;
    set->value = true;
    set->checkByPrevValue = true;
    auto* shown = Add<Counter>("Shown", unit->gameObject());
    auto* gone = Add<Counter>("Gone", unit->gameObject());
    set->OnVisible.Add(shown);
    set->OnDisappear.Add(gone);
    holder->SetActive(true);  // records hidden
    unit->Initialize();

    // This run turns the shield on but raises OnDisappear, because checkByPrevValue picks the
    // event from the state before the change. The next run finds the shield visible and raises
    // OnVisible.
    set->Execute(nullptr, nullptr);
    EXPECT_EQ(gone->runs, 1);  // it was hidden before
    set->Execute(nullptr, nullptr);
    EXPECT_EQ(shown->runs, 1);
    EXPECT_TRUE(set->IsVisible());
    // Now the value picks the event: it is false, so OnDisappear runs although the shield was
    // visible before, and its count goes from 1 to 2.
    set->checkByPrevValue = false;
    set->value = false;
    set->Execute(nullptr, nullptr);
    EXPECT_EQ(gone->runs, 2);

    // Remote: drives the set-visible by id, resets to the state at binding.
    shield->SetActive(true);
    auto* remote = Add<CombatRemoteSetVisibleExecution>("Remote", unit->gameObject());
    remote->executionCombatId = "set";
    remote->value = false;
    auto* wrongKind = Add<CombatRemoteSetVisibleExecution>("Wrong", unit->gameObject());
    wrongKind->executionCombatId = "shown";
    // The id must be in place before Initialize, so that the lookup does find an execution under
    // it, just one of the wrong kind.
    shown->combatID = "shown";
    unit->Initialize();
    remote->Execute(nullptr, nullptr);
    EXPECT_FALSE(shield->activeSelf());
    remote->Stop();
    EXPECT_TRUE(shield->activeSelf());
    // Summing both counters catches a run of the counter itself as well as an event raised by the
    // set-visible execution.
    const int before = shown->runs + gone->runs;
    wrongKind->Execute(nullptr, nullptr);  // a counter under that id: nothing
    EXPECT_EQ(shown->runs + gone->runs, before);
    EXPECT_TRUE(shield->activeSelf());

    // The two resets go back to different moments: the remote one to the visible state at binding,
    // this one to the hidden state at wake.
    set->Stop();  // the state recorded at wake
    EXPECT_FALSE(shield->activeSelf());
}

// In the rows for me, the body fully hides when the target is in the local team, and the reset
// does so also when the caster is the local player. In the other rows both follow one rule: full
// hide applies to a client that is neither the caster nor a teammate.
TEST_F(VisibilityTest, InvisibilityFullHideTable) {
    struct Case {
        const char* name;
        bool forMe, ownLocal, targetLocal, targetInLocalTeam;
        // Expected results for the second argument of FullHide: body with false, reset with true.
        // The remaining arguments are the same in both calls.
        bool body, reset;
    } cases[] = {
        {"for me, on the local player", true, true, true, true, true, true},
        {"for me, a teammate's target", true, false, false, true, true, true},
        {"for me, an enemy target", true, false, false, false, false, false},
        {"for me, cast by me on an enemy", true, true, false, false, false, true},
        {"not for me, cast by the local player", false, true, true, true, false, false},
        {"not for me, an enemy client", false, false, false, false, true, true},
        {"not for me, a teammate's client", false, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CombatSetInvisibleLocalExecution::FullHide(c.forMe, false, c.ownLocal, c.targetLocal,
                                                             c.targetInLocalTeam),
                  c.body)
            << c.name;
        EXPECT_EQ(CombatSetInvisibleLocalExecution::FullHide(c.forMe, true, c.ownLocal, c.targetLocal,
                                                             c.targetInLocalTeam),
                  c.reset)
            << c.name;
    }
}

TEST_F(VisibilityTest, InvisibilityCastOnItselfOnTheCasterAndOnAnEnemyClient) {
    auto* caster = Make("Caster")->AddComponent<InvisiblePlayer>();
    caster->team = 1;
    auto* enemy = Make("Enemy")->AddComponent<InvisiblePlayer>();
    enemy->team = 2;
    // The getter returns the caster, so the target and the owner of the execution are the same
    // player.
    auto* self = Add<Fixed>("Self", caster->gameObject());
    self->target = caster;
    auto* exec = Add<CombatSetInvisibleLocalExecution>("Invisible", caster->gameObject());
    exec->damageaableGetter = self;
    exec->state = true;
    caster->Initialize();

    // The caster's client.
    caster->localPlayer = true;
    CombatLinks::Hooks().localPlayerEntity = [caster]() -> ICombatPlayerEntity* { return caster; };
    // Matches the table row cast by the local player: invisible without full hide. Stop sends
    // invisible as false, again without full hide.
    exec->Execute(nullptr, nullptr);
    exec->Stop();
    EXPECT_EQ(caster->calls, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));  // see-through

    // The enemy's client: the same template, the caster is remote there.
    caster->calls.clear();
    caster->localPlayer = false;
    CombatLinks::Hooks().localPlayerEntity = [enemy]() -> ICombatPlayerEntity* { return enemy; };
    // The teams differ (1 and 2) and the caster is not local, which is the enemy-client row, so
    // full hide is expected.
    exec->Execute(nullptr, nullptr);
    EXPECT_EQ(caster->calls, (std::vector<std::pair<bool, bool>>{{true, true}}));  // hidden completely

    // Without a getter there is no target, and the execution has to return quietly: the count
    // stays at the one call from before.
    exec->damageaableGetter = nullptr;
    exec->Execute(nullptr, nullptr);
    EXPECT_EQ(caster->calls.size(), 1u);
}

// The entity counts as seen when it is linked and active or when the getter returns true; with
// both absent it counts as hidden. The condition succeeds when that result equals Visible. For
// example, an inactive entity with a true getter is seen, so Visible = true succeeds.
TEST_F(VisibilityTest, VisibleEntityCondition) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* entity = Add<CombatEntity>("Orb", unit->gameObject(), "orb");
    auto* flag = Add<Flag>("Flag", unit->gameObject());
    auto* cond = Add<CombatConditionCheckVisibleEntity>("Cond", unit->gameObject());
    auto* ok = Add<Counter>("Ok", unit->gameObject());
    auto* fail = Add<Counter>("Fail", unit->gameObject());
    cond->OnSuccess.Add(ok);
    cond->OnFail.Add(fail);
    unit->Initialize();
    struct Case {
        const char* name;
        bool visible, withEntity, entityActive, withGetter, getterValue, success;
    } cases[] = {
        {"visible, both absent", true, false, false, false, false, false},
        {"hidden, both absent", false, false, false, false, false, true},
        {"visible, active entity", true, true, true, false, false, true},
        {"visible, inactive entity, true getter", true, true, false, true, true, true},
        {"hidden, inactive entity, false getter", false, true, false, true, false, true},
        {"hidden, active entity", false, true, true, false, false, false},
        {"hidden, true getter", false, false, false, true, true, false},
    };
    for (const auto& c : cases) {
        cond->Visible = c.visible;
        cond->entity = c.withEntity ? entity : nullptr;
        entity->gameObject()->SetActive(c.entityActive);
        cond->boolGetter = c.withGetter ? flag : nullptr;
        flag->value = c.getterValue;
        // The counters run on through the whole table, so each case compares the increase and not
        // the total.
        const int okBefore = ok->runs;
        cond->Execute(nullptr, nullptr);
        EXPECT_EQ(ok->runs - okBefore, c.success ? 1 : 0) << c.name;
    }
}

TEST_F(VisibilityTest, VisibilityFollowingHandlersAndTheirResets) {
    RecordHandles();
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    Engine::GameObject* aim = Make("Aim", unit->gameObject());
    Engine::GameObject* model = Make("Model", unit->gameObject());
    auto* visibility = model->AddComponent<PlayerObjectVisibility>();
    auto* handler = Add<CombatVisibleObjectHandlerExecution>("Handler", unit->gameObject());
    handler->obj = aim;
    handler->objectToTurnOn = visibility;
    handler->onActivateAfterExecute = true;
    handler->resetParentAfterExecute = true;
    handler->parent = unit->transform();
    // Asks the handler for its state. With the condition value at 1 it succeeds while the handler
    // is in effect and takes the losing branch after Stop.
    auto* check = Add<CombatConditionCheckVisibleObject>("Check", unit->gameObject());
    check->combatVisibleObjectHandlerExecution = handler;
    check->condition.value = 1;
    auto* yes = Add<Counter>("Yes", unit->gameObject());
    auto* no = Add<Counter>("No", unit->gameObject());
    check->condition.combatEventExecution.Add(yes);
    check->condition.loseConditionEventExecution.Add(no);
    auto* start = Add<CombatStartVisibleHandlerExecution>("Start", unit->gameObject());
    Engine::GameObject* glow = Make("Glow", unit->gameObject());
    start->obj = glow;
    start->showOnReset = true;
    unit->Initialize();

    // Executing takes both the aim and the model out of the unit's hierarchy; the model then
    // follows the unit through its handle and not through parenting.
    handler->Execute(nullptr, nullptr);
    EXPECT_TRUE(aim->activeSelf());
    EXPECT_EQ(aim->transform()->parent(), nullptr);
    EXPECT_EQ(model->transform()->parent(), nullptr);
    EXPECT_TRUE(visibility->IsFollowing());
    check->Execute(nullptr, nullptr);
    EXPECT_EQ(yes->runs, 1);
    // Stop undoes each part: the aim is switched off, both objects return under the configured
    // parent, and the model stops following.
    handler->Stop();
    EXPECT_FALSE(aim->activeSelf());
    EXPECT_EQ(aim->transform()->parent(), unit->transform());
    EXPECT_EQ(model->transform()->parent(), unit->transform());
    EXPECT_FALSE(visibility->IsFollowing());
    EXPECT_FALSE(model->activeSelf());  // showOnReset is off
    check->Execute(nullptr, nullptr);
    EXPECT_EQ(no->runs, 1);

    start->Execute(nullptr, nullptr);
    start->Execute(nullptr, nullptr);  // the previous handler is released, hidden
    // showOnReset applies to Stop, so this last handle is released shown, unlike the one that was
    // replaced.
    start->Stop();
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_FALSE(start->HasHandler());
    // The first two entries come from the handler's Execute and Stop. Of the four for Glow, the
    // second Execute accounts for the middle two, hidden before follows, which shows that the old
    // handle is released before the new one attaches.
    EXPECT_EQ(handles.calls, (std::vector<std::string>{"Model follows Unit", "Model hidden", "Glow follows Unit",
                                                       "Glow hidden", "Glow follows Unit", "Glow shown"}));
}

// Three small executions share one player. The switch inverts the object's current state at each
// run, so two runs bring Extra back to active.
TEST_F(VisibilityTest, SmallSwitchesAndTheGrassReveal) {
    auto* player = Make("Player")->AddComponent<TeamPlayer>();
    Engine::GameObject* extra = Make("Extra", player->gameObject());
    auto* flip = Add<CombatSwitchVisibleExecution>("Flip", player->gameObject());
    flip->targetObject = extra;
    auto* trail = Make("Trail", player->gameObject())->AddComponent<Counter>();
    auto* enable = Add<CombatSetEnabledComponentExecution>("Enable", player->gameObject());
    // The counter is used here as a plain component that can be enabled and disabled; its runs do
    // not matter.
    enable->target = trail;
    enable->enabledValue = false;
    auto* reveal = Add<CombatInGrassDeanonymizerExecution>("Reveal", player->gameObject());
    player->Initialize();

    flip->Execute(nullptr, nullptr);
    EXPECT_FALSE(extra->activeSelf());
    flip->Execute(nullptr, nullptr);
    EXPECT_TRUE(extra->activeSelf());
    enable->Execute(nullptr, nullptr);
    EXPECT_FALSE(trail->enabled());
    // Stop has to give the component back its earlier enabled state.
    enable->Stop();
    EXPECT_TRUE(trail->enabled());
    reveal->Execute(nullptr, nullptr);  // the own unit is a player
    EXPECT_EQ(player->reveals, 1);
    // A target that is no player must not make the execution fall back to its own unit; if it did,
    // the reveal count would reach 2.
    auto* crate = Make("Crate")->AddComponent<FakeTarget>();
    auto* getter = Add<Fixed>("Getter", player->gameObject());
    getter->target = crate;
    reveal->damageableGetter = getter;
    reveal->Execute(nullptr, nullptr);  // no player: nothing
    EXPECT_EQ(player->reveals, 1);
}

}  // namespace
