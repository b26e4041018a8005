/*
 * Checks how a combat parameter arrives at its value: from its default, a calculation, another
 * component that holds parameters, and the effects registered on the unit. Holder owns the
 * parameter under test, with id gun, name Damage and default 10, and the expected numbers follow
 * from that 10. A test adds its components, initialises the unit, and then registers or executes
 * something and reads the value again. Failed lookups are checked by both the fallback value and
 * the logged error.
 */
#include "CombatFixture.h"
#include "combat/CombatConditionParameterExecution.h"
#include "combat/CombatFloatingParameterExecution.h"
#include "combat/CombatParameter.h"
#include "combat/CombatParameterCalculation.h"
#include "combat/CombatParameterEffect.h"
#include "combat/CombatParameterEffectExecution.h"
#include "combat/CombatParameterModifiers.h"
#include "combat/CombatParametersEffectsStorage.h"
#include "combat/CombatParametrCacherExecution.h"
#include "platform/engine/Resources.h"
#include "support/TempDir.h"

using namespace CombatTesting;

namespace {

// A component that owns one parameter.
class Holder : public CombatComponent {
public:
    CombatParameter damage{"Damage", 10};
    // The base binds first, then the parameter learns its owner. Until this has run, damage reads
    // as its default and logs an error.
    void Bind(CombatUnit* unit, CombatEntity* entity) override {
        CombatComponent::Bind(unit, entity);
        damage.Initialize(this);
    }
};

class CombatParameterTest : public CombatTest {
protected:
    // The unit is left uninitialised so that a test can add its own components before calling
    // Initialize.
    void SetUp() override {
        unit = Make("Unit")->AddComponent<CombatUnit>();
        holder = Add<Holder>("Holder", unit->gameObject(), "gun");
    }
    // Addressed to gun and Damage, so a registered entry acts on holder->damage. It starts at the
    // current time, and a duration of -1 means it does not expire.
    CombatParameterModifiers::Entry Entry(float value, float duration, const std::string& effect = "e") {
        auto e = std::make_shared<CombatParameterEffectEntry>();
        e->holderComponentId = "gun";
        e->holderParamName = "Damage";
        e->effectName = effect;
        e->value = value;
        e->duration = duration;
        e->startTime = Engine::Time::time();
        return e;
    }
    void UseCatalogue(const std::string& json) {
        dir.Write("CombatParametersEffectsStorage.json", json);
        tw.world().resources().SetDataRoot(dir.path());
    }
    CombatUnit* unit = nullptr;
    Holder* holder = nullptr;
    Testing::TempDir dir{"combat"};
};

TEST_F(CombatParameterTest, EffectsMultiplyTheValue) {
    EXPECT_EQ(holder->damage.Value(), 10.0f);  // not initialised: the default, with an error
    EXPECT_EQ(ErrorsContaining("Cant't use CombatParameter Damage while its not initialized"), 1);
    unit->Initialize();
    auto* m = unit->ParameterModifiers();
    m->Register(Entry(1.5f, -1));
    EXPECT_FLOAT_EQ(holder->damage.Value(), 15.0f);
    // Entries multiply one another: 10 x 1.5 = 15, then 15 x 0.5 = 7.5.
    m->Register(Entry(0.5f, -1, "other"));
    EXPECT_FLOAT_EQ(holder->damage.Value(), 7.5f);
}

TEST_F(CombatParameterTest, TimedEntriesExpireOnceAndPermanentOnesStay) {
    unit->Initialize();
    auto* m = unit->ParameterModifiers();
    std::vector<std::string> changed;
    // In place before the entries are registered, yet the list ends as a and b alone: the listener
    // hears of expiry, not of registration.
    m->AddChanged([&](const CombatParameterEffectEntry& e) { changed.push_back(e.effectName); });
    m->Register(Entry(2, 0.5f, "a"));
    m->Register(Entry(3, 0.5f, "b"));
    m->Register(Entry(5, -1, "forever"));
    // At sixty steps a second, 29 steps are about 0.483 s and 31 about 0.517 s, so the checks lie
    // on either side of the 0.5 s duration.
    tw.Step(29);
    EXPECT_EQ(m->Count(), 3u);
    tw.Step(2);
    EXPECT_EQ(changed, (std::vector<std::string>{"a", "b"}));  // both in the same pass
    tw.Step(120);
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_FLOAT_EQ(holder->damage.Value(), 50.0f);
}

// The operand is applied to the default of 10, so dividing by 4 expects 2.5. Dividing by zero logs
// an error and gives 0, which is still clamped: with a minimum of 1 the result is 1.
struct CalcCase {
    const char* name;
    CombatParameterCalculation::Operation op;
    float operand;
    bool clampMin;
    float min;
    float expected;
    int errors;
};

TEST_F(CombatParameterTest, CalculationOperatorsAndTheirZeroCases) {
    using Op = CombatParameterCalculation::Operation;
    const CalcCase cases[] = {
        {"multiply", Op::Multiplication, 3, false, 0, 30, 0},  {"add", Op::Addition, 3, false, 0, 13, 0},
        {"subtract", Op::Subtraction, 3, false, 0, 7, 0},      {"divide", Op::Division, 4, false, 0, 2.5f, 0},
        {"divide by zero", Op::Division, 0, false, 0, 0, 1},  {"divide by zero, clamped", Op::Division, 0, true, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors are counted per case, so those of the case before have to go.
        tw.ClearLogs();
        auto* calc = Add<CombatParameterCalculation>("Calc", unit->gameObject(), "calc");
        calc->operation = c.op;
        calc->operand.defaultValue = c.operand;
        calc->useClampMin = c.clampMin;
        calc->clampMinValue.defaultValue = c.min;
        holder->damage.calculation = calc;
        unit->Initialize();
        EXPECT_FLOAT_EQ(holder->damage.Value(), c.expected);
        EXPECT_EQ(ErrorsContaining("Division by Zero! Check operand value"), c.errors);
        // Removed before the next round adds another component under the id calc.
        tw.world().DestroyImmediate(calc->gameObject());
    }
}

TEST_F(CombatParameterTest, HolderReadsAndTheirFailures) {
    auto* cacher = Add<CombatParametrCacherExecution>("Cacher", unit->gameObject(), "cacher", 1);
    cacher->parameter.defaultValue = 4;
    unit->Initialize();
    cacher->Execute(nullptr, nullptr);
    holder->damage.holderComponent = cacher;
    holder->damage.holderParamName = "cachedparameter";  // the cacher ignores letter case
    EXPECT_EQ(holder->damage.Value(), 4.0f);
    // A failed read falls back to the default of 10, so the logged error is what tells it from a
    // parameter without a holder.
    holder->damage.holderParamName = "Other";
    EXPECT_EQ(holder->damage.Value(), 10.0f);
    EXPECT_EQ(ErrorsContaining("[CombatParametrCacherExecution Cacher] can't return parameter [Other]!"), 1);
    holder->damage.holderComponent = unit;
    EXPECT_EQ(holder->damage.Value(), 10.0f);
    EXPECT_EQ(ErrorsContaining("CombatUnit doesn't implements ICombatParametersHolder!"), 1);

    // With the direct link gone, takeFromHolder turns to the lookup by component id and parameter
    // name.
    holder->damage.holderComponent.Reset();
    holder->damage.takeFromHolder = true;
    holder->damage.componentSource = {"cacher", "CachedParameter"};
    EXPECT_EQ(holder->damage.Value(), 4.0f);
    holder->damage.componentSource = {"nobody", "x"};
    EXPECT_EQ(holder->damage.Value(), 10.0f);
    EXPECT_EQ(ErrorsContaining("Can't find CombatParameter holder component nobody"), 1);
}

TEST_F(CombatParameterTest, ThresholdsAreWalkedLastFirst) {
    auto* check = Add<CombatConditionParameterExecution>("Check", unit->gameObject(), "", 1);
    std::vector<std::string> trace;
    check->_parameterChecks.resize(3);
    const float thresholds[] = {1, 5, 10};
    for (int i = 0; i < 3; ++i) {
        // The reference stays valid because the vector was sized beforehand and does not grow in
        // the loop.
        auto& c = check->_parameterChecks[i];
        c.value = thresholds[i];
        auto* ok = Add<Probe>("ok" + std::to_string(int(thresholds[i])), unit->gameObject(), "", 10 + i);
        auto* fail = Add<Probe>("fail" + std::to_string(int(thresholds[i])), unit->gameObject(), "", 20 + i);
        ok->trace = fail->trace = &trace;
        c.OnSuccess.Add(ok);
        c.OnFail.Add(fail);
    }
    unit->Initialize();
    // 7 misses 10 and passes 5, and the walk ends at that success, so neither ok1 nor fail1 runs.
    // With 0.5 nothing passes and all three fail events run.
    check->_parameter.defaultValue = 7;
    check->Execute(nullptr, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"fail10", "ok5"}));
    trace.clear();
    check->_parameter.defaultValue = 0.5f;
    check->Execute(nullptr, nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"fail10", "fail5", "fail1"}));
}

TEST_F(CombatParameterTest, FloatingValueSwingsBetweenZeroAndOne) {
    auto* f = Add<CombatFloatingParameterExecution>("F", unit->gameObject(), "", 1);
    f->min = 0;
    f->max = 1;
    f->speed = 2;
    unit->Initialize();
    f->Execute(nullptr, nullptr);
    // At speed 2 and sixty steps a second, 30 steps cover 2 x 0.5 = 1, the whole range, and the
    // next 30 bring the value back.
    tw.Step(30);
    EXPECT_NEAR(f->Current(), 1.0f, 1e-4);
    tw.Step(30);
    EXPECT_NEAR(f->Current(), 0.0f, 1e-4);
    float v = -1;
    EXPECT_FALSE(f->GetCombatParameterValue("value", v));
    f->Stop();
    EXPECT_EQ(f->Current(), 0.0f);
}

TEST_F(CombatParameterTest, CatalogueEffectsRegisterPerRunAndResetRemovesThem) {
    // The second Rage is reported and the first one stays in force; with the destination other,
    // holder->damage would not change.
    UseCatalogue(R"({"effectsList":[
        {"effectName":"Rage","effectDestParam":{"holderComponentID":"gun","holderParamName":"Damage"}},
        {"effectName":"Rage","effectDestParam":{"holderComponentID":"other","holderParamName":"Damage"}}]})");
    auto* rage = Add<CombatParameterEffectExecution>("Rage", unit->gameObject(), "", 1);
    rage->effectName = "Rage";
    rage->modificator.defaultValue = 2;
    rage->activeTime = -1;
    auto* other = Add<CombatParameterEffectExecution>("Other", unit->gameObject(), "", 2);
    other->effectName = "Rage";
    other->modificator.defaultValue = 3;
    auto* missing = Add<CombatParameterEffectExecution>("Missing", unit->gameObject(), "", 3);
    missing->effectName = "Nope";
    unit->Initialize();
    for (int i = 0; i < 3; ++i) rage->Execute(nullptr, nullptr);
    other->activeTime = -1;
    other->Execute(nullptr, nullptr);
    missing->Execute(nullptr, nullptr);
    EXPECT_EQ(ErrorsContaining("CombatParametersEffectsStorage dublicated effect name Rage!"), 1);
    EXPECT_EQ(ErrorsContaining("Cant' find ParameterEffect Nope! Check CombatParametersEffectsStorage or effect name!"),
              1);
    // Three runs of rage add three entries, 2 x 2 x 2 = 8, and other adds a 3: 10 x 8 x 3 = 240.
    // The unknown effect adds nothing.
    EXPECT_FLOAT_EQ(holder->damage.Value(), 10 * 8 * 3);
    EXPECT_NE(rage->SourceId(), other->SourceId());
    // Stop takes out the three entries of rage, told apart by source id, which leaves 10 x 3 = 30.
    rage->Stop();
    EXPECT_FLOAT_EQ(holder->damage.Value(), 30.0f);  // the other execution's entry stays
    EXPECT_EQ(CombatParametersEffectsStorage::Instance()->Get("Nope"), nullptr);
}

TEST_F(CombatParameterTest, MissingCatalogueIsLoggedAndFindsNothing) {
    // Nothing was written to this directory, so there is no catalogue to load and Instance gives
    // null.
    tw.world().resources().SetDataRoot(dir.path());
    EXPECT_EQ(CombatParametersEffectsStorage::Instance(), nullptr);
    EXPECT_EQ(ErrorsContaining("Can't load CombatParametersEffectsStorage!"), 1);
}

}  // namespace
