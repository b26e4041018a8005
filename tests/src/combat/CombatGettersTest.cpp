/*
 * Checks small combat components that answer one question each: a float, a bool, an entity, or
 * whether an entity is there. Stub getters give fixed answers, so a result can be traced to the
 * component under test. The tests link components through public fields, initialise the unit once
 * its parts are added where a unit needs it, and then read the answer or count which probe ran.
 */
#include "CombatFixture.h"
#include "combat/CombatBaseCondition.h"
#include "combat/CombatBoolCacheContainer.h"
#include "combat/CombatBoolCacherExecution.h"
#include "combat/CombatConditionCheckEntityNull.h"
#include "combat/CombatConstBoolGetter.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatRemoteBoolGetter.h"
#include "combat/CombatValueGetter.h"

using namespace CombatTesting;

namespace {

class FixedValue : public CombatValueGetter {
public:
    float Get() override { return 4.5f; }
};

// Gives null until a test assigns entity, so one getter serves both the empty and the filled case.
class FixedEntity : public CombatEntityGetter {
public:
    Engine::Ref<CombatEntity> entity;
    CombatEntity* GetEntity() override { return entity.Get(); }
};

class CombatGettersTest : public CombatTest {};

TEST_F(CombatGettersTest, ValueGetterAnswersOnlyTheExactNameValue) {
    auto* g = Add<FixedValue>("G", nullptr);
    // Starts at a value that neither outcome produces, so both writes show: 4.5 on a match, and 0
    // on a miss, which clears the output rather than leaving it alone.
    float v = -1;
    EXPECT_TRUE(g->GetCombatParameterValue("Value", v));
    EXPECT_EQ(v, 4.5f);
    EXPECT_FALSE(g->GetCombatParameterValue("value", v));
    EXPECT_EQ(v, 0.0f);
}

TEST_F(CombatGettersTest, RemoteBoolGetterLooksInEntityGetterOrUnit) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* entity = Add<CombatEntity>("E", unit->gameObject(), "e");
    auto* inEntity = Add<CombatConstBoolGetter>("InEntity", entity->gameObject(), "flag");
    inEntity->Value = true;
    auto* inUnit = Add<CombatConstBoolGetter>("InUnit", unit->gameObject(), "unitFlag");
    inUnit->Value = true;
    auto* getter = Add<FixedEntity>("Getter", unit->gameObject(), "getter");
    auto* remote = Add<CombatRemoteBoolGetter>("Remote", unit->gameObject(), "remote");
    unit->Initialize();
    entity->Activate(nullptr, false, nullptr, nullptr, false);

    remote->targetEntity = entity;
    remote->targetCombatId = "flag";
    EXPECT_TRUE(remote->Get());
    remote->targetCombatId = "missing";
    EXPECT_FALSE(remote->Get());

    remote->targetEntity.Reset();
    remote->entityGetter = getter;
    remote->targetCombatId = "flag";
    EXPECT_FALSE(remote->Get());  // the getter gives none
    getter->entity = entity;
    EXPECT_TRUE(remote->Get());

    // With neither an entity nor a getter set, the lookup goes to the unit. Turning the flag off
    // afterwards shows that the value is read live and not kept from the first call.
    remote->entityGetter.Reset();
    remote->targetCombatId = "unitFlag";
    EXPECT_TRUE(remote->Get());
    inUnit->Value = false;
    EXPECT_FALSE(remote->Get());
}

TEST_F(CombatGettersTest, BaseConditionIgnoresItsModifierAndCacherStores) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* truth = Add<CombatConstBoolGetter>("T", unit->gameObject());
    truth->Value = true;
    auto* condition = Add<CombatBaseCondition>("C", unit->gameObject());
    condition->boolGetter = truth;
    // The modifier is Not and the getter says true; a Check that applied the modifier would give
    // false.
    condition->notModificator = ConditionModificator::Not;
    EXPECT_TRUE(condition->Check());

    auto* cache = Add<CombatBoolCacheContainer>("Cache", unit->gameObject());
    auto* cacher = Add<CombatBoolCacherExecution>("Cacher", unit->gameObject(), "", 1);
    cacher->_boolGetter = truth;
    cacher->_cacheContainer = cache;
    unit->Initialize();
    EXPECT_FALSE(cache->Get());
    cacher->Execute(nullptr, nullptr);
    EXPECT_TRUE(cache->Get());
}

// One row of the truth table. An entity is found when the field or the getter gives one, and
// success means isNull differs from found: isNull true with the getter giving an entity ends in
// fail.
struct NullCase {
    bool isNull, entitySet, getterGives, success;
};

TEST_F(CombatGettersTest, EntityNullCheckFiresSuccessOrFail) {
    const NullCase cases[] = {
        {false, true, false, true}, {false, false, true, true},  {false, false, false, false},
        {true, false, false, true}, {true, true, false, false},  {true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isNull << c.entitySet << c.getterGives);
        // A fresh unit for each row starts the probes at zero runs, so exactly one of the two must
        // end at 1.
        auto* unit = Make("Unit")->AddComponent<CombatUnit>();
        auto* entity = Add<CombatEntity>("E", unit->gameObject());
        auto* getter = Add<FixedEntity>("G", unit->gameObject());
        auto* check = Add<CombatConditionCheckEntityNull>("Check", unit->gameObject(), "", 1);
        auto* ok = Add<Probe>("Ok", unit->gameObject(), "", 2);
        auto* fail = Add<Probe>("Fail", unit->gameObject(), "", 3);
        check->OnSuccess.Add(ok);
        check->OnFail.Add(fail);
        check->IsNull = c.isNull;
        if (c.entitySet) check->entity = entity;
        check->entityGetter = getter;
        if (c.getterGives) getter->entity = entity;
        unit->Initialize();
        check->Execute(nullptr, nullptr);
        EXPECT_EQ(ok->runs, c.success ? 1 : 0);
        EXPECT_EQ(fail->runs, c.success ? 0 : 1);
    }
}

}  // namespace
