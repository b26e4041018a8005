/*
 * Exercises the controller that keeps timed effect marks by damaged unit and by dealer, and the
 * components built on it. The fixture puts a victim and two dealers in a fresh world and logs the
 * controller's changed, added and removed events in the order they come. Time passes for the marks
 * when a test calls Expire, and the results are read back from the mark lists or the log. The
 * derived fixture hangs the mark executions under dealer a, initialises it, then feeds them a
 * damageable through a container. Within a test, marks and run counts carry over from step to
 * step, so the order of the steps matters.
 */
#include "MarksFixture.h"
#include "abilities/BuffsManager.h"
#include "abilities/DotsController.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/damage/CombatDamageableContainer.h"
#include "combat/marks/CombatAddMarkToDamagable.h"
#include "combat/marks/CombatCheckMarksByListEventsExcecution.h"
#include "combat/marks/CombatCheckMarksExcecution.h"
#include "combat/marks/CombatClearEffectsExecution.h"
#include "combat/marks/CombatCountMarksGetter.h"
#include "combat/marks/CombatEffectMarkHandler.h"
#include "combat/marks/CombatEffectMarksExcecutionController.h"
#include "combat/marks/CombatRemoveMarkExecution.h"
#include "core/singletons/CoroutineRunner.h"
#include "matchbase/PropEntity.h"
#include "support/StubPlayerEntity.h"
#include "support/TestWorld.h"

using namespace MarksTesting;

namespace {

class Counter : public CombatExecution {
public:
    int runs = 0;

protected:
    void OnExecute() override { ++runs; }
};

class MarksTest : public ::testing::Test {
protected:
    // The runner, the target registry and the controller are in place before the actors, which are
    // made with the registry. The three handlers write to one log, so a test can compare the order
    // of different events and not just their number.
    MarksTest() {
        tw.world().CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
        targets = tw.world().CreateGameObject("Targets")->AddComponent<Quillory::Match::InGameTargets>();
        marks = tw.world().CreateGameObject("Marks")->AddComponent<CombatEffectMarksController>();
        InstallMarks();
        victim = MakeActor(tw.world(), *targets, "victim");
        a = MakeActor(tw.world(), *targets, "a");
        b = MakeActor(tw.world(), *targets, "b");
        marks->S().MarksChanged.Add(
            [this](IDamageable*, IDamageDealer*, const std::string& n) { log.push_back("changed " + n); }).Detach();
        marks->S().MarkAdded.Add(
            [this](IDamageable*, IDamageDealer*, const std::string& n) { log.push_back("added " + n); }).Detach();
        marks->S().MarkRemoved.Add(
            [this](IDamageable*, IDamageDealer*, const std::string& n) { log.push_back("removed " + n); }).Detach();
    }
    // Takes the effect type and the sync flag from the installed list, so a test varies only the
    // name and the time. The name must be in that list, because info is used directly; the test of
    // an unknown name builds its EffectMark by hand.
    EffectMark Mark(const std::string& name, double time) {
        const MarkInfo* info = CombactEffectMarksListSO::Instance()->GetMark(name);
        return EffectMark(name, time, info->combatEffectType, info->synchViaServer);
    }
    // Gives the dealer's marks on the victim in list order as "name:seconds". The cast cuts the
    // fraction off, so 2.5 seconds left reads as 2. A dealer without a list and one with an empty
    // list both give an empty result.
    std::vector<std::string> Names(IDamageDealer* dealer) {
        std::vector<std::string> out;
        if (const auto* l = marks->MarksOf(victim, dealer)) {
            for (const auto& m : *l) out.push_back(m.markType + ":" + std::to_string(static_cast<int>(m.time)));
        }
        return out;
    }
    // The count covers the log of the whole test so far, so a later expectation includes the lines
    // of earlier steps.
    int Errors(const std::string& part) const {
        return tw.CountContaining(Engine::LogType::Error, part);
    }

    // Declared first, so the world exists before the constructor body fills it and is destroyed
    // after the other members. The pointers below refer to objects created in it.
    Testing::TestWorld tw;
    Quillory::Match::InGameTargets* targets = nullptr;
    CombatEffectMarksController* marks = nullptr;
    Actor* victim = nullptr;
    Actor* a = nullptr;
    Actor* b = nullptr;
    std::vector<std::string> log;
};

TEST_F(MarksTest, StackTypesCombinePerDealerWithSubstringMatch) {
    struct Step {
        Actor* dealer;
        std::string name;
        double time;
    };
    struct Case {
        std::string what;
        std::vector<Step> steps;
        std::vector<std::string> ofA, ofB;
    };
    // The expected lists also fix the order. In the last case "Shield" is found inside
    // "BigShield": [BigShield:9, Burn:1] loses its first entry and Shield:4 goes to the end, which
    // gives [Burn:1, Shield:4].
    const std::vector<Case> cases = {
        {"StackTime adds to the match", {{nullptr, "Stun", 2}, {nullptr, "Stun", 3}}, {"Stun:5"}, {}},
        {"another dealer keeps its own list",
         {{nullptr, "Stun", 2}, {nullptr, "Stun", 3}, {nullptr, "Stun", 4}},
         {"Stun:5"},
         {"Stun:4"}},
        {"StackMark appends", {{nullptr, "Burn", 2}, {nullptr, "Burn", 3}}, {"Burn:2", "Burn:3"}, {}},
        {"ReplaceMark replaces a longer name that contains it, at the end",
         {{nullptr, "BigShield", 9}, {nullptr, "Burn", 1}, {nullptr, "Shield", 4}},
         {"Burn:1", "Shield:4"},
         {}},
    };
    for (const Case& c : cases) {
        // Drops the marks of both dealers; otherwise the Stun left by one case would add its time
        // to the next case's.
        marks->ForgetTarget(victim);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // The dealer is picked by the text of the case: when it starts with "another", the
            // third step goes to b, and every other step goes to a. So a ends with 2 + 3 = 5
            // seconds of Stun and b with its own 4. Rewording that text changes the dealer.
            Actor* dealer = c.what.rfind("another", 0) == 0 && i == 2 ? b : a;
            marks->AddMarkLocal(victim, dealer, Mark(c.steps[i].name, c.steps[i].time));
        }
        EXPECT_EQ(Names(a), c.ofA) << c.what;
        EXPECT_EQ(Names(b), c.ofB) << c.what;
    }
    // StackMarkAndResetTime resets every mark of the exact name, then adds one.
    marks->ForgetTarget(victim);
    marks->AddMarkLocal(victim, a, Mark("Charge", 4));
    marks->AddMarkLocal(victim, a, Mark("Charge", 6));
    // Leaves 2.5 and 4.5 seconds, which Names shows as 2 and 4. The next add must therefore show a
    // real reset.
    marks->Expire(1.5);
    EXPECT_EQ(Names(a), (std::vector<std::string>{"Charge:2", "Charge:4"}));
    // The old marks go back to their own starting times, 4 and 6, not to the new mark's 5, and the
    // new one is appended after them.
    marks->AddMarkLocal(victim, a, Mark("Charge", 5));
    EXPECT_EQ(Names(a), (std::vector<std::string>{"Charge:4", "Charge:6", "Charge:5"}));
}

// Adding raises changed before added. A mark that runs out raises removed before changed, while an
// explicit removal raises changed before removed, so a listener can't rely on one order for both.
TEST_F(MarksTest, ExpiryAndRemovalRaiseTheirEventsInOppositeOrders) {
    marks->AddMarkLocal(victim, a, Mark("Burn", 1));
    marks->AddMarkLocal(victim, a, Mark("Lock", 0));   // untimed
    marks->AddMarkLocal(victim, b, Mark("Lock", -1));  // untimed
    EXPECT_EQ(log, (std::vector<std::string>{"changed Burn", "added Burn", "changed Lock", "added Lock", "changed Lock",
                                             "added Lock"}));
    log.clear();
    // Fifty seconds in half-second steps. Burn runs out early on and is reported once; the
    // remaining steps must log nothing for the two Lock marks.
    for (int i = 0; i < 100; ++i) marks->Expire(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"removed Burn", "changed Burn"}));
    EXPECT_EQ(marks->GetMarks(victim).size(), 2u) << "untimed marks never expire";
    log.clear();
    // The null dealer matches the Lock of a and the Lock of b, yet the two marks go with a single
    // pair of events.
    marks->RemoveMark(victim, nullptr, "Lock");  // every dealer's
    EXPECT_TRUE(marks->GetMarks(victim).empty());
    EXPECT_EQ(log, (std::vector<std::string>{"changed Lock", "removed Lock"}));
    log.clear();
    marks->RemoveMark(victim, nullptr, "Stun");  // nothing there: the events still come
    EXPECT_EQ(log, (std::vector<std::string>{"changed Stun", "removed Stun"}));
}

// Both Burn marks run out in one Expire call, and each removal adds a mark on a new unit while
// that call is still working through the marks. The controller has to cope with its collection
// growing under it.
TEST_F(MarksTest, HandlersMayAddMarksWhileExpiryRuns) {
    Actor* other = MakeActor(tw.world(), *targets, "other");
    marks->AddMarkLocal(victim, a, Mark("Burn", 1));
    marks->AddMarkLocal(other, a, Mark("Burn", 1));
    int added = 0;
    marks->S().MarkRemoved.Add([&](IDamageable*, IDamageDealer*, const std::string&) {
        // The counter gives each new actor its own name, fresh0 and fresh1, and doubles as the
        // number of removals heard.
        Actor* fresh = MakeActor(tw.world(), *targets, "fresh" + std::to_string(added++));
        marks->AddMarkLocal(fresh, b, Mark("Burn", 5));
    }).Detach();
    marks->Expire(2);
    EXPECT_EQ(added, 2);
    // The four entries are victim, other and the two fresh units, though only the fresh ones still
    // hold a mark: a unit whose marks have run out keeps an empty entry.
    EXPECT_EQ(marks->AllMarks().size(), 4u);
    EXPECT_TRUE(marks->GetMarks(victim).empty());
}

TEST_F(MarksTest, UnknownNamesAndUnregisteredEffectTypesAnswerFalse) {
    EXPECT_FALSE(marks->AddMark(victim, a, EffectMark("Nope", 3, CombatEffectType::Stun, false)));
    EXPECT_FALSE(marks->RemoveMark(victim, a, "Nope"));
    EXPECT_TRUE(marks->GetMarks(victim).empty());
    // One line comes from the add and one from the removal. The messages for received calls below
    // start with a small letter, so they are counted apart from these.
    EXPECT_EQ(Errors("Unknown effect mark Nope"), 2);
    EXPECT_FALSE(marks->IsEffectActive(victim, CombatEffectType::Stun));
    EXPECT_EQ(Errors("is not registered"), 1);
    EXPECT_FALSE(marks->IsEffectActive(nullptr, CombatEffectType::Stun));
    EXPECT_FALSE(marks->IsEffectActive(victim, CombatEffectType::None));
    // Received from the room plugin (actor 0) for a dealer or a name this client does not know.
    marks->OnSetMarkReceived("victim", "Stun", "ghost", 0, 3, 0);
    EXPECT_EQ(Errors("unknown dealer ghost"), 1);
    // The two receivers take their names in different orders: setting has the mark before the
    // dealer, removing has the dealer before the mark. Each call logs one line, hence two.
    marks->OnSetMarkReceived("victim", "Nope", "a", 0, 3, 0);
    marks->OnRemoveMarkReceived("victim", "a", "Nope", 0);
    EXPECT_EQ(Errors("unknown effect mark Nope"), 2);
    EXPECT_TRUE(marks->GetMarks(victim).empty());
}

TEST_F(MarksTest, EffectStatesFollowTheMarksThroughTheUnitQuery) {
    // A type has to be registered for the unit before it is queried; an unregistered one logs an
    // error and answers false. Registering alone doesn't make the effect active, as LockInput
    // shows below.
    marks->RegisterEffectType(victim, CombatEffectType::Stun);
    marks->RegisterEffectType(victim, CombatEffectType::LockInput);
    EXPECT_FALSE(victim->IsEffectTypeActive(CombatEffectType::Stun));
    marks->AddMark(victim, a, Mark("Stun", 1));
    EXPECT_TRUE(victim->IsEffectTypeActive(CombatEffectType::Stun));
    EXPECT_FALSE(victim->IsEffectTypeActive(CombatEffectType::LockInput));
    EXPECT_TRUE(victim->HasMarkType("Stun"));
    // Uses up exactly the one second the mark had. A mark is gone when its time reaches zero, not
    // only once it has passed it.
    marks->Expire(1);
    EXPECT_FALSE(victim->IsEffectTypeActive(CombatEffectType::Stun));
    EXPECT_FALSE(victim->HasMarkType("Stun"));
}

TEST_F(MarksTest, AKilledDamageableLosesItsMarksAndTakesNoMore) {
    marks->AddMarkLocal(victim, a, Mark("Burn", 5));
    marks->AddMarkLocal(victim, b, Mark("Lock", 0));
    // The event alone clears the marks of every dealer, the untimed Lock included.
    targets->RaiseDamageableKilled(victim);
    EXPECT_TRUE(marks->GetMarks(victim).empty());
    // Set by hand, so that the next add meets a unit that counts as killed and must be refused.
    victim->killed = true;
    marks->AddMarkLocal(victim, a, Mark("Burn", 5));
    EXPECT_TRUE(marks->GetMarks(victim).empty());
}

TEST_F(MarksTest, HandlerReactsToFirstUpdateAndLastAndServesItsParameters) {
    Engine::GameObject* root = tw.world().CreateGameObject("Reactions");
    // The reactions are wired while the root is inactive, so the mark name, the handler and its
    // three events are all in place by the time it is switched on.
    root->SetActive(false);
    auto* reactions = root->AddComponent<CombatEffectMarksExcecutionController>();
    auto* handler = tw.world().CreateGameObject("Handler", root->transform())->AddComponent<CombatEffectMarkHandler>();
    auto* first = tw.world().CreateGameObject("First", root->transform())->AddComponent<Counter>();
    auto* update = tw.world().CreateGameObject("Update", root->transform())->AddComponent<Counter>();
    auto* last = tw.world().CreateGameObject("Last", root->transform())->AddComponent<Counter>();
    handler->onFirstAddedEventExecution.Add(first);
    handler->onUpdateMarkEventExecution.Add(update);
    handler->onLastRemovedEventExecution.Add(last);
    reactions->effectMarkEvents.push_back({"Burn", handler});
    root->SetActive(true);
    float v = 0;
    // Before any mark the query answers false but still writes to its output: v goes from 0 to -1.
    EXPECT_FALSE(handler->GetCombatParameterValue("MarksCount", v));
    EXPECT_FLOAT_EQ(v, -1);
    marks->AddMarkLocal(victim, a, Mark("Burn", 4));
    marks->AddMarkLocal(victim, b, Mark("Burn", 2));
    marks->AddMarkLocal(victim, a, Mark("Stun", 2));  // another name: not this handler's
    // The first mark raises both the first-added and the update event, and the second, from
    // another dealer, only the update. That makes 1 and 2 runs; Stun adds nothing.
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(update->runs, 2);
    EXPECT_TRUE(handler->GetCombatParameterValue("MarksCount", v));
    EXPECT_FLOAT_EQ(v, 2);
    EXPECT_TRUE(handler->GetCombatParameterValue("MarkTime", v));
    // The time is that of a's mark, not of b's later and shorter one.
    EXPECT_FLOAT_EQ(v, 4);
    // Takes the marks of both dealers at once, and the last-removed event comes once, not once for
    // each mark.
    marks->RemoveMarkLocal(victim, nullptr, "Burn");
    EXPECT_EQ(last->runs, 1);
    EXPECT_EQ(handler->LastDamageable(), victim);

    handler->reactForOnlyMarkOwner = true;
    marks->AddMarkLocal(victim, a, Mark("Burn", 4));  // a is not the local player
    EXPECT_EQ(first->runs, 1);
    EXPECT_TRUE(handler->GetCombatParameterValue("MarksCount", v));
    EXPECT_FLOAT_EQ(v, 1) << "the marks are still recorded";
    a->local = true;
    marks->AddMarkLocal(victim, a, Mark("Burn", 4));
    // One Burn was already recorded, yet this add still counts as the first: a mark that the owner
    // filter kept quiet doesn't use up the first-added event.
    EXPECT_EQ(first->runs, 2);
}

// The mark executions on a unit "a" that this client controls.
class MarkExecutionsTest : public MarksTest {
protected:
    // Creates the component under a's transform and gives it its identifier. The tests create all
    // children before they call a->Initialize(), and give -1 to those that only supply a value.
    template <class T>
    T* Child(const std::string& name, int32_t id) {
        T* c = tw.world().CreateGameObject(name, a->transform())->AddComponent<T>();
        c->_identifierComponent = id;
        return c;
    }
};

// The check compares the number of marks with countReaction and raises success or failure. The
// list picks the event at position count - 1: one mark runs "one", two would run "two", and none
// runs notFoundEvent.
TEST_F(MarkExecutionsTest, ChecksCountOwnOrAllMarks) {
    auto* owner = Child<CombatDamageableContainer>("Owner", -1);
    auto* check = Child<CombatCheckMarksExcecution>("Check", 1);
    check->markType = "Burn";
    check->countReaction = 2;
    check->marksOwnerGetter = owner;
    auto* ok = Child<Counter>("Ok", 2);
    auto* ko = Child<Counter>("Ko", 3);
    check->successConditionEventExcecution.Add(ok);
    check->failConditionEventExcecution.Add(ko);
    auto* list = Child<CombatCheckMarksByListEventsExcecution>("List", 4);
    list->markType = "Burn";
    list->checkOnlyMyMarks = false;
    list->marksOwnerGetter = owner;
    auto* none = Child<Counter>("None", 5);
    auto* one = Child<Counter>("One", 6);
    auto* two = Child<Counter>("Two", 7);
    list->notFoundEvent.Add(none);
    list->eventsExecution.emplace_back("one");
    list->eventsExecution.emplace_back("two");
    list->eventsExecution[0].Add(one);
    list->eventsExecution[1].Add(two);
    a->Initialize();
    owner->Store(victim);

    list->Execute(nullptr, nullptr);
    EXPECT_EQ(none->runs, 1);
    marks->AddMarkLocal(victim, a, Mark("Burn", 5));
    check->Execute(nullptr, nullptr);
    EXPECT_EQ(ko->runs, 1) << "one own mark is below 2";
    list->Execute(nullptr, nullptr);
    EXPECT_EQ(one->runs, 1);
    marks->AddMarkLocal(victim, b, Mark("Burn", 5));
    check->Execute(nullptr, nullptr);
    EXPECT_EQ(ko->runs, 2) << "only this unit's marks count";
    // With both dealers counted, a's mark and b's make 2, which reaches countReaction.
    check->checkOnlyMyMarks = false;
    check->Execute(nullptr, nullptr);
    EXPECT_EQ(ok->runs, 1);
    marks->AddMarkLocal(victim, b, Mark("Burn", 5));
    list->Execute(nullptr, nullptr);
    EXPECT_EQ(one->runs + two->runs, 1) << "three marks, two events: nothing";
    owner->Store(nullptr);
    check->Execute(nullptr, nullptr);
    // One success and two failures from before; the run without a damageable adds to neither.
    EXPECT_EQ(ok->runs + ko->runs, 3) << "no damageable: neither event";
}

TEST_F(MarkExecutionsTest, CountGetterClampsOnlyAMarkedDamageable) {
    auto* target = Child<CombatDamageableContainer>("Target", -1);
    auto* count = Child<CombatCountMarksGetter>("Count", -1);
    count->markType = "Stun";
    count->_damageable = target;
    count->_clamper.useMinClamp = true;
    count->_clamper.minClampValue = 1;
    a->Initialize();
    target->Store(victim);
    // A damageable without any marks gives a plain 0, even though the minimum is set to 1.
    EXPECT_FLOAT_EQ(count->Get(), 0);
    marks->AddMarkLocal(victim, a, Mark("Burn", 5));
    // Now the victim has a mark, though not a Stun. The count of 0 goes through the clamper and
    // comes out as 1.
    EXPECT_FLOAT_EQ(count->Get(), 1);
    marks->AddMarkLocal(victim, a, Mark("Stun", 5));
    marks->AddMarkLocal(victim, b, Mark("Stun", 5));
    count->_clamper.useMinClamp = false;
    // One Stun from each dealer: the getter counts the marks of all dealers.
    EXPECT_FLOAT_EQ(count->Get(), 2);
}

TEST_F(MarkExecutionsTest, AddAndRemoveMarkExecutions) {
    auto* target = Child<CombatDamageableContainer>("Target", -1);
    auto* add = Child<CombatAddMarkToDamagable>("Add", 1);
    add->targetDamagable = target;
    add->markType = "Burn";
    add->activeTimeParameter.defaultValue = 3;
    auto* remove = Child<CombatRemoveMarkExecution>("Remove", 2);
    remove->targetDamagable = target;
    remove->markType = "Burn";
    a->Initialize();
    target->Store(victim);
    add->Execute(nullptr, nullptr);
    ASSERT_EQ(Names(a), (std::vector<std::string>{"Burn:3"}));
    marks->AddMarkLocal(victim, b, Mark("Burn", 5));
    remove->Execute(nullptr, nullptr);
    EXPECT_TRUE(Names(a).empty());
    EXPECT_EQ(Names(b).size(), 1u) << "only this unit's marks go";

    // A prop can be stored as a damageable too, but the add execution leaves it without marks.
    auto* prop = tw.world().CreateGameObject("Prop")->AddComponent<Quillory::Match::PropEntity>();
    target->Store(prop);
    add->Execute(nullptr, nullptr);
    EXPECT_TRUE(marks->GetMarks(prop).empty());

    target->Store(victim);
    add->markType = "Nope";
    add->Execute(nullptr, nullptr);  // the execution guard logs it
    EXPECT_GE(Errors("Unknown effect mark Nope"), 1);
    // The earlier Burn was removed and the unknown name added nothing, so a's list is empty here
    // and any mark found afterwards would come from this last run.
    a->mine = false;
    add->markType = "Burn";
    add->Execute(nullptr, nullptr);
    EXPECT_TRUE(Names(a).empty()) << "only the dealer's own client adds";
}

// A player entity for the clear execution.
class Player : public Actor, public Testing::StubPlayerEntity {
public:
    int32_t PlayerTeam() const override { return 0; }
    // The buffs below are stored under "pl", so the player's id must be set to the same text for
    // the clear to find them.
    std::string PlayerId() const override { return id; }
};

TEST_F(MarkExecutionsTest, ClearEffectsWipesDotsMarksAndBuffsOfAPlayer) {
    auto* player = tw.world().CreateGameObject("P")->AddComponent<Player>();
    player->id = "pl";
    auto* target = Child<CombatDamageableContainer>("Target", -1);
    auto* clear = Child<CombatClearEffectsExecution>("Clear", 1);
    clear->_damageableGetter = target;
    clear->needClearDots = clear->needClearMarks = clear->needClearBuffs = true;
    a->Initialize();
    auto dots = Quillory::Abilities::DotsController::Of(tw.world());
    dots.ApplyDot(player, {DotType::Burn, 5, 1, 0, 1, "BurnDot"}, a);
    auto buffs = Quillory::Abilities::BuffsManager::Of(tw.world());
    buffs.Add("pl", 1, 1.5f, true);
    buffs.Add("pl", 2, 2, false);
    marks->AddMarkLocal(player, a, Mark("Burn", 5));
    // The victim is an actor but no player entity. The execution logs that and goes no further,
    // and the second run on the real player still works.
    target->Store(victim);  // not a player entity
    clear->Execute(nullptr, nullptr);
    EXPECT_EQ(Errors("Player is null!"), 1);
    target->Store(player);
    clear->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(dots.Remaining(player, DotType::Burn), 0);
    EXPECT_TRUE(marks->GetMarks(player).empty());
    EXPECT_EQ(buffs.Count("pl"), 0u) << "the player is this client's: every buff goes";
}

}  // namespace
