/*
 * Checks how combat entities are found, activated, cached, replaced and released. Getters supply
 * an entity or a target, executions act on what the getters supply, and a unit initialises the
 * blocks beneath it. Most tests wire up the links first, then call Initialize on the unit, and
 * then run an execution directly or step the world. Entities outside the unit's hierarchy are
 * joined to it with Bind, which the pool and destruction tests use.
 */
#include "CombatFixture.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntitiesGetter.h"
#include "combat/CombatEntityActivationExecution.h"
#include "combat/CombatEntityCacheContainer.h"
#include "combat/CombatEntityCacherExecution.h"
#include "combat/CombatEntityInstanceGetter.h"
#include "combat/CombatEntityListCacheContainer.h"
#include "combat/CombatEntityPoolGetter.h"
#include "combat/CombatLinks.h"
#include "combat/CombatReplaceEntityGetterExecution.h"

using namespace CombatTesting;

namespace {

// Lets a test change the target between two activations; a null target stands for nobody to stick
// to.
class FixedDamageable : public CombatDamageableGetter {
public:
    IDamageable* target = nullptr;
    IDamageable* Get() override { return target; }
};

// Builds a unit with one entity, a getter that returns it and an execution that activates it, plus
// a target at x = 10. The unit is not initialised here, so a test can still add blocks.
class CombatEntityTest : public CombatTest {
protected:
    void SetUp() override {
        unit = Make("Unit")->AddComponent<CombatUnit>();
        entity = Add<CombatEntity>("Bolt", unit->gameObject(), "bolt");
        getter = Add<CombatEntityInstanceGetter>("Getter", unit->gameObject(), "getter");
        getter->entity = entity;
        activate = Add<CombatEntityActivationExecution>("Activate", unit->gameObject(), "", 1);
        // Reset comes before the getter is linked, so that the link set here is the one the tests
        // run with.
        activate->Reset();
        activate->entityGetter = getter;
        target = Make("Target")->AddComponent<FakeTarget>();
        target->transform()->SetPosition({10, 0, 0});
    }
    CombatUnit* unit = nullptr;
    CombatEntity* entity = nullptr;
    CombatEntityInstanceGetter* getter = nullptr;
    CombatEntityActivationExecution* activate = nullptr;
    FakeTarget* target = nullptr;
};

TEST_F(CombatEntityTest, StandingOnTargetFollowsItAndDeactivatesOnDeath) {
    auto* targets = Add<FixedDamageable>("Targets", unit->gameObject());
    activate->targetDamageableGetter = targets;
    activate->standOnTarget = true;
    unit->Initialize();

    // Without a target the activation still goes ahead: the entity becomes active, just not
    // attached, and an error is logged.
    activate->Execute(nullptr, nullptr);  // no target
    EXPECT_TRUE(entity->IsActivated());
    EXPECT_FALSE(entity->StandOnTarget());
    EXPECT_EQ(ErrorsContaining("CombatEntity can't stick to empty target!"), 1);

    targets->target = target;
    // With the offset left out, the entity's position has to equal the target's exactly.
    entity->includeOffset = false;
    activate->Execute(nullptr, nullptr);
    target->transform()->SetPosition({3, 0, 4});
    // The target moved after the activation, so the entity reaches the new place through the step
    // and not through Execute.
    tw.Step(1);
    EXPECT_EQ(entity->transform()->position(), glm::vec3(3, 0, 4));  // exactly on the target
    target->killed = true;
    tw.Step(1);
    EXPECT_FALSE(entity->IsActivated());
    EXPECT_FALSE(entity->gameObject()->activeSelf());

    // With this flag the target's death only ends the following. It is set before the next
    // activation, and the target is alive again by then.
    activate->detachIfKilled = true;
    target->killed = false;
    activate->Execute(nullptr, nullptr);
    target->killed = true;
    tw.Step(2);
    EXPECT_TRUE(entity->IsActivated());  // kept where it is
}

TEST_F(CombatEntityTest, ReceivedActivationFindsItsTargetOrKeepsTheSentPosition) {
    unit->Initialize();
    // Stands in for the search by id: "target" is found, while any other id gives null.
    CombatLinks::Hooks().findDamageable = [this](const std::string& id) -> IDamageable* {
        return id == "target" ? target : nullptr;
    };
    const glm::quat rot(1, 0, 0, 0);
    // The target is found, so the sent position (1, 2, 3) is not used. The entity stands at the
    // target's (10, 0, 0) plus the sent offset (0, 0, 1), which gives (10, 0, 1).
    activate->ExecuteDirect({glm::vec3(1, 2, 3), rot, glm::vec3(0, 0, 1), std::string("target"), int32_t(8)});
    EXPECT_EQ(entity->transform()->position(), glm::vec3(10, 0, 1));
    EXPECT_EQ(entity->Target(), static_cast<IDamageable*>(target));
    EXPECT_EQ(entity->EntityId(), 8);
    // Nobody has this id, so the sent position is the fallback, and the target of the previous
    // activation is cleared.
    activate->ExecuteDirect({glm::vec3(1, 2, 3), rot, glm::vec3(0, 0, 1), std::string("ghost"), int32_t(9)});
    EXPECT_EQ(entity->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(entity->Target(), nullptr);
    EXPECT_EQ(entity->EntityId(), 9);
    // The short form has no offset and no target id, so the entity id is now the third value and
    // not the fifth.
    activate->ExecuteDirect({glm::vec3(4, 0, 0), rot, int32_t(10)});
    EXPECT_EQ(entity->EntityId(), 10);
    EXPECT_EQ(activate->LastActivatedEntity(), entity);
}

TEST_F(CombatEntityTest, ListCacheHandsOutEntriesInOrder) {
    auto* second = Add<CombatEntity>("Second", unit->gameObject());
    auto* list = Add<CombatEntityListCacheContainer>("List", unit->gameObject());
    // Each read takes its entry out of the list, so two entries give two entities and then null.
    list->removeElementAfterGet = true;
    auto* cacher = Add<CombatEntityCacherExecution>("Cacher", unit->gameObject(), "", 2);
    cacher->_listCacheContainer = list;
    unit->Initialize();
    for (auto* e : {entity, second}) {
        e->Activate(nullptr, false, nullptr, nullptr, false);
        cacher->_entity = e;
        cacher->Execute(nullptr, nullptr);
    }
    float count = 0;
    // The count is read before the entities, because reading them empties the list.
    EXPECT_TRUE(list->GetCombatParameterValue("Count", count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list->GetEntity(), entity);
    EXPECT_EQ(list->GetEntity(), second);
    EXPECT_EQ(list->GetEntity(), nullptr);
}

TEST_F(CombatEntityTest, IterationGetterCyclesAndReplacementsRegisterOnce) {
    std::vector<CombatEntity*> entities;
    auto* many = Add<CombatEntitiesGetter>("Many", unit->gameObject(), "many");
    many->typeAction = TypeActionCombatEntittiesGetter::Iteration;
    for (int i = 0; i < 3; ++i) {
        auto* e = Add<CombatEntity>("E" + std::to_string(i), unit->gameObject());
        auto* g = Add<CombatEntityInstanceGetter>("G" + std::to_string(i), unit->gameObject());
        g->entity = e;
        // The order of this list is the order in which the iteration hands out entities.
        many->getters.emplace_back(g);
        entities.push_back(e);
    }
    auto* replace = Add<CombatReplaceEntityGetterExecution>("Replace", unit->gameObject(), "", 2);
    // The getter to be replaced is named by its component id, here the one SetUp gave it.
    replace->sourceGetterComponentID = "getter";
    replace->entityGetterReplacement = many;
    unit->Initialize();
    std::vector<CombatEntity*> got;
    // Four reads over three getters show the wrap: after the third entity comes the first again.
    for (int i = 0; i < 4; ++i) got.push_back(many->Entity());
    EXPECT_EQ(got, (std::vector<CombatEntity*>{entities[0], entities[1], entities[2], entities[0]}));

    // The second run finds the replacement already in place and logs an error without adding
    // another.
    replace->Execute(nullptr, nullptr);
    replace->Execute(nullptr, nullptr);
    EXPECT_EQ(ErrorsContaining("Try register again, but already registred!"), 1);
    // The last of the four reads gave entity 0, so entity 1 is next; putting the replacement in
    // place did not use up a turn.
    EXPECT_EQ(getter->Entity(), entities[1]);  // the replacement stands in for the getter
    // One Stop is enough to undo it, although Execute was called twice.
    replace->Stop();
    EXPECT_EQ(getter->Entity(), entity);
}

// Content that lists the replaced getter inside its own replacement gets the getter's entity and
// an error, not an endless loop.
TEST_F(CombatEntityTest, AReplacementThatListsTheReplacedGetterEndsAtItsOwnEntity) {
    auto* many = Add<CombatEntitiesGetter>("Many", unit->gameObject(), "many");
    many->typeAction = TypeActionCombatEntittiesGetter::Iteration;
    // This closes the circle: the getter is answered by its replacement, which asks the getter
    // again.
    many->getters.emplace_back(getter);
    auto* replace = Add<CombatReplaceEntityGetterExecution>("Replace", unit->gameObject(), "", 2);
    replace->sourceGetterComponentID = "getter";
    replace->entityGetterReplacement = many;
    unit->Initialize();
    replace->Execute(nullptr, nullptr);
    EXPECT_EQ(getter->Entity(), entity);
    EXPECT_EQ(ErrorsContaining("leads back to it"), 1);
    EXPECT_EQ(getter->Entity(), entity);  // the guard is lifted after each answer
    EXPECT_EQ(ErrorsContaining("leads back to it"), 2);
}

TEST_F(CombatEntityTest, SelfExecutingChildRunsAtEachActivationOnlyWithAStoredList) {
    auto* stored = Add<CombatEntity>("Stored", unit->gameObject());
    auto* inStored = Add<Probe>("InStored", stored->gameObject(), "", 2);
    inStored->selfExecuteOnInit = true;
    // Has to follow the adding of the probe, as it stores the list of components found at this
    // point.
    stored->CacheComponentsOnSerialize();
    auto* inBolt = Add<Probe>("InBolt", entity->gameObject(), "", 3);
    inBolt->selfExecuteOnInit = true;
    unit->Initialize();
    // Initialising the unit runs both probes once, so the later counts start from 1.
    EXPECT_EQ(inStored->runs, 1);
    EXPECT_EQ(inBolt->runs, 1);
    for (int i = 0; i < 2; ++i) {
        stored->Activate(nullptr, false, nullptr, nullptr, false);
        entity->Activate(nullptr, false, nullptr, nullptr, false);
    }
    // One run at initialisation and one for each of two activations make 3 with the stored list.
    EXPECT_EQ(inStored->runs, 3);
    EXPECT_EQ(inBolt->runs, 2);  // only at the first activation, when the list is collected
}

// A pool hands one entity to several units in turn: each time its blocks work for the unit that took it.
TEST_F(CombatEntityTest, AnEntityAnotherUnitTakesWorksForThatUnit) {
    auto* pooled = Make("Pooled")->AddComponent<CombatEntity>();
    auto* inside = Add<Probe>("Inside", pooled->gameObject(), "", 2);
    inside->selfExecuteOnInit = true;
    auto* other = Make("Other")->AddComponent<CombatUnit>();
    unit->Initialize();
    other->Initialize();
    int runs = 0;
    // The takers are chosen to include a change, a repeat and a return: unit binds, other binds,
    // other repeats, unit binds again. That makes three fresh bindings in four rounds.
    for (CombatUnit* taker : {unit, other, other, unit}) {
        // Bind has to come before Activate, so that the blocks inside already know the new unit
        // when they run.
        pooled->Bind(taker, pooled);
        pooled->Activate(nullptr, false, nullptr, nullptr, false);
        EXPECT_EQ(inside->GetCombatUnit(), taker);
        EXPECT_EQ(inside->GetCombatEntity(), pooled);
        // The lookup by id has to find the block after each change of owner, not just after the
        // first.
        EXPECT_EQ(pooled->GetExecution(2), inside);
        pooled->Deactivate();
        runs = inside->runs;
    }
    EXPECT_EQ(runs, 3);  // bound afresh for each new taker, not again for the same one
}

TEST_F(CombatEntityTest, MissingLinksAreLogged) {
    auto* pool = Add<CombatEntityPoolGetter>("Pool", unit->gameObject());
    // Takes away the link that SetUp made, to see how an activation without one behaves.
    activate->entityGetter.Reset();
    unit->Initialize();
    // A getter without its pool logs the error and returns null, so its caller has to expect null.
    EXPECT_EQ(pool->GetEntity(), nullptr);
    EXPECT_EQ(ErrorsContaining("Link not setted for poolItem"), 1);
    // The received activation stops at the missing link with one error.
    activate->ExecuteDirect({glm::vec3(0), glm::quat(1, 0, 0, 0), int32_t(1)});
    EXPECT_EQ(ErrorsContaining("Link not setted for entityGetter"), 1);
}

TEST_F(CombatEntityTest, DestroyingTheUnitDeactivatesItsActiveEntities) {
    // This entity is not a child of the unit, so destroying the unit's object does not remove it.
    // Its deactivation has to come through the unit's destroyed event.
    auto* loose = Make("Loose")->AddComponent<CombatEntity>();
    loose->Bind(unit, nullptr);
    loose->Activate(nullptr, false, nullptr, nullptr, false);
    loose->Activate(nullptr, false, nullptr, nullptr, false);  // listens once
    // Two activations leave one listener; a second one would mean that the entity is told twice.
    EXPECT_EQ(unit->OnUnitDestroyed.Count(), 1u);
    tw.world().DestroyImmediate(unit->gameObject());
    EXPECT_FALSE(loose->IsActivated());
}

// A pooled entity lives outside the unit that took it and may be destroyed first: the unit's end
// then reads nothing of it.
TEST_F(CombatEntityTest, AnEntityDestroyedBeforeItsUnitIsNotReadAtTheUnitsEnd) {
    auto* pooled = Make("Pooled")->AddComponent<CombatEntity>();
    pooled->Bind(unit, pooled);
    pooled->Activate(nullptr, false, nullptr, nullptr, false);
    // The entity was active and so listened to the unit. Its own end comes first here, and the
    // unit's destroyed event must then not reach it.
    tw.world().DestroyImmediate(pooled->gameObject());
    tw.world().DestroyImmediate(unit->gameObject());
    // One more step lets the world run on after both are gone. No value is compared: the test
    // passes by getting here without touching the destroyed entity.
    tw.Step(1);
}

}  // namespace
