/*
 * Checks how executions can change, at run time, what another component's event runs. The fixture
 * has one probe whose OnExecuted list holds `listed`; adders and replacers name that event by
 * component id and event name, and their changes last until Stop. Every test completes its tree
 * before Initialize and only then executes anything.
 */
#include "CombatFixture.h"
#include "combat/CombatAddAdditionalEventExecution.h"
#include "combat/CombatEventsExecutionsManager.h"
#include "combat/CombatReplaceEventExecutionExecution.h"

using namespace CombatTesting;

namespace {

class CombatWiringTest : public CombatTest {
protected:
    void SetUp() override {
        unit = Make("Unit")->AddComponent<CombatUnit>();
        a = Add<Probe>("A", unit->gameObject(), "a", 1);
        listed = Add<Probe>("Listed", unit->gameObject(), "listed", 2);
        extra = Add<Probe>("Extra", unit->gameObject(), "extra", 3);
        a->onExecuted.Add(listed);
    }
    CombatUnit* unit = nullptr;
    Probe* a = nullptr;
    Probe* listed = nullptr;
    Probe* extra = nullptr;
};

TEST_F(CombatWiringTest, AddedExecutionsRunAfterTheListUntilTheAdderStops) {
    auto* adder = Add<CombatAddAdditionalEventExecution>("Adder", unit->gameObject(), "", 4);
    adder->targetComponents.push_back({"a", "OnExecuted", {Engine::Ref<CombatExecution>(extra)}});
    unit->Initialize();
    adder->Execute(nullptr, nullptr);
    // With `extra` kept once, two runs of `a` give it 2 runs; kept twice, it would have 4. One
    // Stop must then be enough to remove it.
    adder->Execute(nullptr, nullptr);  // added twice, kept once
    a->Execute(nullptr, nullptr);
    a->Execute(nullptr, nullptr);
    EXPECT_EQ(extra->runs, 2);
    adder->Stop();
    a->Execute(nullptr, nullptr);
    EXPECT_EQ(extra->runs, 2);
    // The listed execution ran in all three invocations, so neither adding nor removing touches
    // the list itself.
    EXPECT_EQ(listed->runs, 3);
}

TEST_F(CombatWiringTest, LaterReplacementWinsAndRemovalRestoresTheListed) {
    auto* r1 = Add<Probe>("R1", unit->gameObject(), "", 5);
    auto* r2 = Add<Probe>("R2", unit->gameObject(), "", 6);
    auto* first = Add<CombatReplaceEventExecutionExecution>("First", unit->gameObject(), "", 7);
    auto* second = Add<CombatReplaceEventExecutionExecution>("Second", unit->gameObject(), "", 8);
    // Both replacers aim at the same listed execution and differ only in what they run in its
    // place.
    for (auto [rep, by] : {std::pair{first, r1}, std::pair{second, r2}}) {
        rep->targetComponentID = "a";
        rep->targetEventName = "OnExecuted";
        rep->targetExecutionID = "listed";
        rep->replacementExecution = by;
    }
    unit->Initialize();
    first->Execute(nullptr, nullptr);
    second->Execute(nullptr, nullptr);
    a->Execute(nullptr, nullptr);
    EXPECT_EQ(r2->runs, 1);
    EXPECT_EQ(r1->runs + listed->runs, 0);
    second->Stop();
    a->Execute(nullptr, nullptr);
    // Stopping the second does not bring back the first, although the first was never stopped.
    EXPECT_EQ(listed->runs, 1);  // the listed one, not the earlier replacement
    EXPECT_EQ(r1->runs, 0);
}

TEST_F(CombatWiringTest, RemovingWhatWasNeverAddedChangesNothing) {
    unit->Initialize();
    auto* m = unit->EventsExecutions();
    // Removing something absent must neither log nor leave an empty entry behind, which is why
    // GetAdded is still expected to be null.
    m->RemoveExecution("a", "OnExecuted", extra);
    m->RemoveReplacement("a", "OnExecuted", "listed");
    EXPECT_EQ(m->GetAdded("a", "OnExecuted"), nullptr);
    EXPECT_TRUE(tw.logs().empty());
    // An execution both listed and added runs twice per invocation.
    m->AddExecution("a", "OnExecuted", listed);
    a->Execute(nullptr, nullptr);
    // One run comes from the component's own list and one from the added entry, as the two are not
    // merged.
    EXPECT_EQ(listed->runs, 2);
}

}  // namespace
