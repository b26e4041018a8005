/*
 * Checks the combat kit from its class declarations up to running constructions. The first two
 * tests compare classes scanned from the headers with the component registry: their names, the
 * type each entry creates and the fields it offers. The middle tests build small JSON trees and
 * read the members back, covering references, records, parameters, clamps and the logging of bad
 * values. The last two step whole constructions through time and follow health, particles and
 * activation. The fixture gives each test its own world, set up by the bootstrap before the body
 * runs, and the templates are instantiated through that world's resources.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ComponentScan.h"
#include "bootstrap/Bootstrap.h"
#include "combat/CombatActivationExecuton.h"
#include "combat/CombatAddAdditionalEventExecution.h"
#include "combat/CombatConditionParameterExecution.h"
#include "combat/CombatCounterExecution.h"
#include "combat/CombatDamageableEntity.h"
#include "combat/CombatLogExecution.h"
#include "combat/CombatParameterCalculation.h"
#include "combat/CombatParametrCacherExecution.h"
#include "combat/CombatUnit.h"
#include "combat/CombatUnitSynch.h"
#include "combat/damage/CombatDamagableEntityExecution.h"
#include "combat/damage/CombatDamageExecution.h"
#include "combat/damage/CombatEntityDamageableGetter.h"
#include "combat/particles/CombatParticlePlayExecution.h"
#include "match/combat/weapons/CombatConditionAmmoPlayer.h"
#include "match/combat/weapons/CombatWeapon.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeName.h"
#include "platform/particles/ParticleSystem.h"
#include "support/TestWorld.h"

using namespace CombatConstructionSystem;

namespace {

// Both the game assets and the test fixtures are found from this root, which the build passes in
// as a macro.
const std::filesystem::path kSource = std::filesystem::path(QUIL_SOURCE_DIR);

// The registry test uses this set twice: each name in it must still be found by the scan and must
// have no registry entry, and the names are then left out of the check that classes are
// registered.
const std::set<std::string>& kAbstractBases = ComponentScan::KitAbstractBases();

// Every class of the kit's headers with its declared bases and public members.
ComponentScan::Classes ScanKitHeaders() {
    // These folders set the reach of both scan tests. A base class declared outside them is absent
    // from the result, so its members are not checked.
    return ComponentScan::Scan({"src/combat", "src/match/combat", "src/abilities"});
}

// Takes a finished scan, so a caller that also needs the bases and members can use one scan for
// both.
std::set<std::string> ComponentClasses(const ComponentScan::Classes& classes) {
    return ComponentScan::ComponentClasses(classes);
}

// Gives the name of the object's actual class in the form the scan uses, so the two can be
// compared as strings.
std::string ShortTypeName(const Engine::Component& c) { return ComponentScan::ShortTypeName(c); }

// GoogleTest constructs a new fixture for each test, so objects and log lines from one test do not
// reach the next.
class CombatComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override { Bootstrap::SetUpWorld(tw.world(), kSource / "assets"); }
    // Returns null when there is no template. The existence check is an EXPECT because ASSERT
    // needs a void function, so callers must assert the pointer themselves. The position is set
    // after instantiation and so replaces whatever the template gave the root.
    Engine::GameObject* Load(const std::string& path, glm::vec3 at = glm::vec3(0)) {
        auto& res = tw.world().resources();
        EXPECT_TRUE(res.Exists(path)) << path;
        auto t = res.LoadTemplate(path);
        Engine::GameObject* go = t ? res.Instantiate(*t) : nullptr;
        if (go) go->transform()->SetPosition(at);
        return go;
    }
    // Uses the same Instantiate call as Load but takes the tree from text, which lets a test keep
    // the data beside the members it expects. The last argument is the label given to the
    // template.
    Engine::GameObject* BuildJson(const std::string& text) {
        return tw.world().resources().Instantiate(Engine::Json::parse(text), nullptr, "test");
    }
    // Returns a new list at each call, so a check made later in a test also sees errors logged
    // after an earlier one.
    std::vector<std::string> Errors() const { return tw.Lines(Engine::LogType::Error); }
    Testing::TestWorld tw;
};

TEST_F(CombatComponentsTest, EveryConcreteClassOfTheKitIsRegisteredUnderItsOwnName) {
    // Declared first so that it outlives what the body creates: c goes at the end of each loop
    // pass, the scope at the end of the test.
    Engine::World::Scope s(tw.world());
    const std::set<std::string> found = ComponentClasses(ScanKitHeaders());
    // The scan itself must see the kit (a broken pattern would pass every check below).
    ASSERT_GT(found.size(), 200u);
    // A name left in the set after its class was renamed or removed would exempt nothing real, so
    // the scan has to find each one. The second check holds the other side: a template cannot name
    // an abstract base.
    for (const auto& base : kAbstractBases) {
        EXPECT_TRUE(found.count(base)) << base << " is no longer a component of the kit";
        EXPECT_EQ(tw.world().Registry().Find(base), nullptr) << base << " is an abstract base";
    }
    int registered = 0;
    for (const auto& name : found) {
        // Two groups are exempt: the abstract bases, already checked above, and the classes listed
        // as used from code only. For the second group nothing is asserted about the registry.
        if (kAbstractBases.count(name) || ComponentScan::KitCodeOnly().count(name)) continue;
        const auto* entry = tw.world().Registry().Find(name);
        // Records the failure and moves on, so one run lists every unregistered class and the null
        // entry is not dereferenced below.
        if (!entry) {
            ADD_FAILURE() << name << " is not registered";
            continue;
        }
        // Finding the name is not enough, since an entry could be bound to the wrong type. If the
        // entry for CombatLogExecution created a CombatCounterExecution, the lookup would succeed
        // and the name comparison below would fail.
        auto c = entry->create();
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(ShortTypeName(*c), name) << "the name creates another class";
        ++registered;
    }
    // Guards against the loop passing because nearly everything was skipped. It sits a little
    // below the scan's floor of 200 to leave room for the exempt classes.
    EXPECT_GT(registered, 190);
}

// Public members that are run-time state or wiring, never template data.
bool IsRunTimeType(const std::string& type) {
    // rfind with position 0 can match only at the start of the string, so this is a prefix test. A
    // member of type Engine::Event<int> is exempt, while std::vector<Engine::Event<int>> is not.
    for (const char* prefix : {"Engine::Event<", "Links", "CombatComponentLinkColor"}) {
        if (type.rfind(prefix, 0) == 0) return true;
    }
    // The owner, as a pointer or as a handle.
    return type.find("IDamageDealer*") != std::string::npos || type.find("RefTo<CombatConstructionSystem::IDamageDealer>") != std::string::npos;
}
// Keys are the declaring class, a dot and the member. The test looks them up with the class in the
// chain that declares the member, so one PlayerAbility entry covers every class derived from it.
// An entry under a derived class's name would not match an inherited member.
const std::set<std::string> kRunTimeMembers = {"PlayerAbility.ownerIsLocalPlayer", "PlayerAbility.startTime",
                                               "PlayerAbility.active", "PlayerAbility.controller",
                                               "PlayerAbilitiesController.abilityRunning",
                                               "BuffAbilityComponent.BuffIds", "ComboDamageAbillityComponent.ComboBuffIds",
                                               "DodgeDamageAbilityComponent.DodgeChance", "ShieldAbilityComponent.Strength",
                                               "ShieldAbilityComponent.Current",
                                               "BuffTargetOnHitAbilityComponent.PreparedBuffs",
                                               "DamageAroundAbilityDeactEffect.Damage",
                                               "DamageAroundAbilityDeactEffect.RadiusSqr",
                                               "DamagingObjectNearPlayerAbilityComponent.Damage",
                                               "NearbyEnemyShootAbilityComponent.Damage",
                                               "NearbyEnemyShootAbilityComponent.ShotInterval",
                                               "NearbyEnemyShootAbilityComponent.RangeSqr",
                                               "NearbyEnemyShootAbilityComponent.TargetLayerMask",
                                               "RotatorAbilityComponent.Speed"};

// Walks each registered class together with its bases and expects a field of the same name for
// every public member that is not exempt. A new public member of a registered class therefore
// needs either a field or an entry in the exemptions above.
TEST_F(CombatComponentsTest, EveryPublicMemberOfARegisteredClassIsATemplateField) {
    Engine::World::Scope s(tw.world());
    const auto classes = ScanKitHeaders();
    int checked = 0;
    for (const auto& name : ComponentClasses(classes)) {
        const auto* entry = tw.world().Registry().Find(name);
        // Unregistered classes are left to the previous test. An abstract base is still covered
        // here, through the chains of the registered classes derived from it.
        if (!entry) continue;
        std::set<std::string> fields;
        for (const auto& f : entry->fields) fields.insert(f.first);
        // The class and its bases, members of a base included.
        std::vector<std::string> chain{name};
        // The chain grows while it is walked, so the loop uses an index and reads size() again on
        // each pass; push_back would invalidate iterators. Starting from a class X with base Y,
        // the first pass appends Y, the second appends the bases of Y, and it ends when no known
        // class is left.
        for (size_t i = 0; i < chain.size(); ++i) {
            auto it = classes.find(chain[i]);
            // Bases from outside the scanned folders, such as engine types, end their branch here.
            if (it == classes.end()) continue;
            for (const auto& b : it->second.bases) chain.push_back(b);
            for (const auto& [type, member] : it->second.publicMembers) {
                if (IsRunTimeType(type) || kRunTimeMembers.count(chain[i] + "." + member)) continue;
                EXPECT_TRUE(fields.count(member))
                    << name << " has no field for " << chain[i] << "::" << member;
                ++checked;
            }
        }
    }
    // Counts pairs of class and member, not distinct members: one declared in a base is counted
    // again for each registered class that inherits it.
    EXPECT_GT(checked, 400);
}

TEST_F(CombatComponentsTest, FieldsReachTheirMembersThroughTheTemplateReader) {
    Engine::World::Scope s(tw.world());
    // The root's blocks refer to blocks of child A, which comes later in the text, so the
    // references can be resolved only once the child has been built. In "A#first" the part before
    // the hash is the path and the part after it is the combat id.
    Engine::GameObject* root = BuildJson(R"({
      "name": "Root",
      "components": [
        { "type": "CombatConditionParameterExecution", "combatID": "check", "synchRule": 2, "executingDelay": 0.5,
          "_parameter": { "defaultValue": 3, "takeFromHolder": true,
                          "componentSource": { "holderComponentID": "holder", "holderParamName": "Damage" } },
          "_parameterChecks": [ { "value": 1, "OnSuccess": [ "A#first", "A#second" ] },
                                { "value": 2, "OnFail": [ "A#second" ] } ],
          "onExecuted": [ "A#first", null ] },
        { "type": "CombatAddAdditionalEventExecution",
          "targetComponents": [ { "targetComponentID": "x", "targetEventName": "Activated", "executions": [ "A#second" ] } ] }
      ],
      "children": [ { "name": "A", "components": [
        { "type": "CombatLogExecution", "combatID": "first" },
        { "type": "CombatLogExecution", "combatID": "second" } ] } ]
    })");
    ASSERT_NE(root, nullptr);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    auto* check = root->GetComponent<CombatConditionParameterExecution>();
    // Fetched by the base type, in template order: logs[0] is the block "first" and logs[1] is
    // "second". The reference checks below rest on that order.
    auto logs = root->transform()->Find("A")->gameObject()->GetComponents<CombatExecution>();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(check->combatID, "check");
    // Enum fields are written as numbers in a template; 2 is Synch.
    EXPECT_EQ(check->synchRule, CombatExcecutionNetworkRule::Synch);
    EXPECT_FLOAT_EQ(check->ExecutingDelay(), 0.5f);
    EXPECT_FLOAT_EQ(check->_parameter.defaultValue, 3);
    EXPECT_TRUE(check->_parameter.takeFromHolder);
    EXPECT_EQ(check->_parameter.componentSource.holderComponentID, "holder");
    EXPECT_EQ(check->_parameter.Name(), "Parameter");  // the name is the component's, not the template's
    ASSERT_EQ(check->_parameterChecks.size(), 2u);
    EXPECT_FLOAT_EQ(check->_parameterChecks[1].value, 2);
    // "#id" picks the block by combat id among several of one kind on one object.
    ASSERT_EQ(check->_parameterChecks[0].OnSuccess.executionsList.size(), 2u);
    EXPECT_EQ(check->_parameterChecks[0].OnSuccess.executionsList[0].Get(), logs[0]);
    EXPECT_EQ(check->_parameterChecks[0].OnSuccess.executionsList[1].Get(), logs[1]);
    // The second check gives only OnFail, so this also shows that each event of a record is filled
    // from its own key.
    EXPECT_EQ(check->_parameterChecks[1].OnFail.executionsList[0].Get(), logs[1]);
    // The template holds only a list of references for this event; its name comes from the code.
    EXPECT_EQ(check->_parameterChecks[0].OnSuccess.EventName(), "OnSuccess");
    ASSERT_EQ(check->onExecuted.executionsList.size(), 2u);  // an empty entry stays in the list
    EXPECT_EQ(check->onExecuted.executionsList[1].Get(), nullptr);
    // Here the references sit in a plain list inside a record, not in an event's list, and follow
    // the same "path#id" form.
    auto* add = root->GetComponent<CombatAddAdditionalEventExecution>();
    ASSERT_EQ(add->targetComponents.size(), 1u);
    EXPECT_EQ(add->targetComponents[0].targetEventName, "Activated");
    ASSERT_EQ(add->targetComponents[0].executions.size(), 1u);
    EXPECT_EQ(add->targetComponents[0].executions[0].Get(), logs[1]);
}

TEST_F(CombatComponentsTest, AReferenceTakesTheFirstComponentOfItsKindThatBearsItsId) {
    // A block of another kind bearing the same id comes first and is passed over; a path without an
    // id takes the first component of the kind, and a plain component reference passes the transform.
    Engine::World::Scope s(tw.world());
    // The order of A's three blocks is the point of the test. Moving the getter behind the log
    // blocks would leave nothing to pass over, and the checks would hold even for a reader that
    // ignored the kind.
    Engine::GameObject* root = BuildJson(R"({
      "name": "Root",
      "components": [
        { "type": "CombatConditionParameterExecution", "combatID": "check",
          "_parameter": { "defaultValue": 1, "holderComponent": "A" },
          "onExecuted": [ "A#same", "A", "A#other" ] }
      ],
      "children": [ { "name": "A", "components": [
        { "type": "CombatConstBoolGetter", "combatID": "same" },
        { "type": "CombatLogExecution", "combatID": "other" },
        { "type": "CombatLogExecution", "combatID": "same" } ] } ]
    })");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    Engine::GameObject* a = root->transform()->Find("A")->gameObject();
    const auto& comps = a->components();
    ASSERT_EQ(comps.size(), 4u);  // the transform, then the three blocks
    auto* check = root->GetComponent<CombatConditionParameterExecution>();
    const auto& list = check->onExecuted.executionsList;
    ASSERT_EQ(list.size(), 3u);
    // Traced by index: 0 is the transform, 1 the getter "same", 2 the log "other", 3 the log
    // "same". "A#same" rejects 1 by kind and 2 by id and takes 3; plain "A" takes 2, the first
    // execution; "A#other" also takes 2. The holder reference accepts any component but the
    // transform, so "A" gives it 1.
    EXPECT_EQ(list[0].Get(), comps[3].get());
    EXPECT_EQ(list[1].Get(), comps[2].get());
    EXPECT_EQ(list[2].Get(), comps[2].get());
    EXPECT_EQ(check->_parameter.holderComponent.Get(), comps[1].get());
}

TEST_F(CombatComponentsTest, NodesClampsAndConditionRecordsReachTheirMembers) {
    Engine::World::Scope s(tw.world());
    // "#log" has no path, so it means a block on the same object. That block is listed last, after
    // the one that refers to it, so the order of blocks within an object does not matter to a
    // reference.
    Engine::GameObject* root = BuildJson(R"({
      "name": "Root",
      "components": [
        { "type": "CombatWeapon", "shootPoint": "Muzzle", "aimPoint": "" },
        { "type": "CombatParametrCacherExecution", "_clamper": { "useMaxClamp": true, "maxClampValue": 4 } },
        { "type": "CombatConditionAmmoPlayer",
          "conditions": [ { "value": 2, "combatEventExecution": [ "#log" ] }, { "value": 0 } ] },
        { "type": "CombatParameterCalculation", "operation": 3, "useClampMax": true, "clampMaxValue": 7 },
        { "type": "CombatLogExecution", "combatID": "log" }
      ],
      "children": [ { "name": "Muzzle", "position": [0, 1, 2] } ]
    })");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    auto* weapon = root->GetComponent<CombatWeapon>();
    // The pointer is dereferenced on the next line, so a missing node has to stop the test here.
    ASSERT_NE(weapon->shootPoint, nullptr);
    EXPECT_EQ(weapon->shootPoint->localPosition(), glm::vec3(0, 1, 2));
    EXPECT_EQ(weapon->aimPoint, root->transform());
    auto* cacher = root->GetComponent<CombatParametrCacherExecution>();
    EXPECT_TRUE(cacher->_clamper.useMaxClamp);
    EXPECT_FALSE(cacher->_clamper.useMinClamp);
    // Only the upper limit is on, with the value 4, so 9 comes out as 4. The lower limit is
    // missing from the template and stays off.
    EXPECT_FLOAT_EQ(cacher->_clamper.Clamp(9), 4);
    auto* ammo = root->GetComponent<CombatConditionAmmoPlayer>();
    ASSERT_EQ(ammo->conditions.size(), 2u);
    EXPECT_EQ(ammo->conditions[0].value, 2);
    ASSERT_EQ(ammo->conditions[0].combatEventExecution.executionsList.size(), 1u);
    EXPECT_EQ(ammo->conditions[0].combatEventExecution.executionsList[0].Get(),
              root->GetComponent<CombatLogExecution>());
    // The template leaves this event out altogether, yet it still carries its name.
    EXPECT_EQ(ammo->conditions[0].loseConditionEventExecution.EventName(), "loseConditionEventExecution");
    auto* calc = root->GetComponent<CombatParameterCalculation>();
    EXPECT_EQ(calc->operation, CombatParameterCalculation::Operation::Subtraction);
    // A parameter may be given as a bare number, which becomes its default value; the earlier test
    // gives one as an object with several keys. The name on the next line again comes from the
    // code and differs from the field's key in its capital letter.
    EXPECT_FLOAT_EQ(calc->clampMaxValue.defaultValue, 7);
    EXPECT_EQ(calc->clampMaxValue.Name(), "ClampMaxValue");
}

// Bad template data is logged with the field and the template, and the rest of the object is built.
TEST_F(CombatComponentsTest, BadFieldValuesAreLoggedAndSkipped) {
    // Each case is the text of one component, spliced into a small object, with a fragment its
    // single error line must contain. Matching a fragment leaves the rest of the wording free.
    struct Case {
        const char* component;
        const char* expected;  // a part of the logged line
    };
    const Case cases[] = {
        {R"({ "type": "CombatLogExecution", "synchRule": 9 })", "bad field 'synchRule'"},
        {R"({ "type": "CombatDamageExecution", "tapticForce": 0 })", "bad field 'tapticForce'"},
        {R"({ "type": "CombatDamageExecution", "damage": "ten" })", "bad field 'damage'"},
        {R"({ "type": "CombatDamageExecution", "onExecute": "A" })", "bad field 'onExecute'"},
        {R"({ "type": "CombatDamageExecution", "damageableGetter": "Nowhere" })", "reference 'Nowhere'"},
        {R"({ "type": "CombatDamageExecution", "damageableGetter": "#nobody" })", "reference ''"},
        {R"({ "type": "CombatNoSuchExecution" })", "unknown component type 'CombatNoSuchExecution'"},
    };
    // Every case builds its own world instead of using the fixture's, because exactly one error is
    // expected and lines from earlier cases would add to the count.
    for (const auto& c : cases) {
        Testing::TestWorld w;
        Bootstrap::SetUpWorld(w.world(), kSource / "assets");
        Engine::World::Scope s(w.world());
        // The bad component comes first and a valid block follows it, so the reader has to go on
        // past the bad one without logging a second error.
        const std::string tree = std::string(R"({ "name": "Root", "components": [ )") + c.component +
                                 R"(, { "type": "CombatSelfDamageableGetter", "combatID": "self" } ] })";
        Engine::GameObject* root =
            w.world().resources().Instantiate(Engine::Json::parse(tree), nullptr, "test");
        ASSERT_NE(root, nullptr) << c.component;
        const auto errors = w.Lines(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << c.component;
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
        // This case also needs a warning, because the combat id that was not found is named there,
        // along with the object searched, and not in the expected error fragment.
        if (std::string(c.component).find("#nobody") != std::string::npos) {
            const auto warnings = w.Lines(Engine::LogType::Warning);
            EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                                "[Resources] no block with combat id 'nobody' on Root"),
                      warnings.end());
        }
        EXPECT_NE(root->GetComponents<Engine::Component>().size(), 0u);
    }
}

// The player entity is a combat unit too: its template takes the unit's fields.
TEST_F(CombatComponentsTest, ThePlayerEntityTakesTheCombatUnitsFields) {
    Engine::World::Scope s(tw.world());
    Engine::GameObject* root = BuildJson(R"({ "name": "Root", "components": [
        { "type": "CombatUnitSynch" },
        { "type": "PlayerBaseEntity", "combatID": "player", "synch": "" } ] })");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    // The object is looked up by the player's own type, and the combat id is then read through it,
    // which shows that its registry entry offers the unit's field as well.
    auto* entity = root->GetComponent<Quillory::Match::PlayerBaseEntity>();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->combatID, "player");
    EXPECT_EQ(entity->synch.Get(), root->GetComponent<CombatUnitSynch>());
}

// A construction read from a template file, exercising the entity and parameter path: a barrel that,
// when killed, plays its explosion, damages the crate beside it through a scaled parameter and leaves
// a scorch mark. Not game content, so it lives with the tests.
TEST_F(CombatComponentsTest, ExplosiveBarrelsConstructionRunsFromItsTemplate) {
    Engine::World::Scope s(tw.world());
    // The fixture lies outside the assets folder, so it is read as a plain file and handed to
    // BuildJson instead of being loaded by a resource path.
    std::ifstream file(kSource / "tests/fixtures/combat/ExplosiveBarrels.json");
    ASSERT_TRUE(file) << "fixture missing";
    std::stringstream text;
    text << file.rdbuf();
    Engine::GameObject* root = BuildJson(text.str());
    ASSERT_NE(root, nullptr);
    // A missing path or an unknown class name in the asset is logged as an error.
    ASSERT_TRUE(Errors().empty()) << Errors().front();

    auto* unit = root->GetComponent<CombatUnit>();
    ASSERT_NE(unit, nullptr);
    // Initialize comes before the lookups by id and the health checks, so the values read below
    // are those of a unit that has been set up.
    unit->Initialize();
    auto* barrel = unit->GetCombatComponent<CombatDamageableEntity>("barrel");
    auto* crate = unit->GetCombatComponent<CombatDamageableEntity>("crate");
    ASSERT_NE(barrel, nullptr);
    ASSERT_NE(crate, nullptr);
    // Asked of the barrel, not of the unit: a damageable entity can look up blocks by id itself.
    auto* counter = barrel->GetCombatComponent<CombatCounterExecution>("hitCount");
    ASSERT_NE(counter, nullptr);
    auto* explosion =
        root->transform()->Find("Barrel/Explosion")->gameObject()->GetComponent<Particles::ParticleSystem>();
    Engine::GameObject* scorch = root->transform()->Find("Scorch")->gameObject();
    EXPECT_TRUE(barrel->IsActivated());
    EXPECT_FLOAT_EQ(barrel->CurrentHealth(), 20);
    EXPECT_FLOAT_EQ(crate->CurrentHealth(), 40);

    // 8 of the barrel's 20 leaves it alive. The hit is counted, but nothing tied to its death may
    // run yet, so the explosion is still and the crate keeps its 40.
    barrel->ApplyDamage(8, nullptr, nullptr);
    tw.Step();
    EXPECT_EQ(counter->Counter(), 1);
    EXPECT_FALSE(explosion->isPlaying());
    EXPECT_FLOAT_EQ(crate->CurrentHealth(), 40);

    // Together with the first hit this makes 8 + 12 = 20, exactly the starting health, so reaching
    // zero already counts as killed. The crate then loses 5 x 3 = 15 and goes from 40 to 25.
    barrel->ApplyDamage(12, nullptr, nullptr);
    tw.Step();
    EXPECT_TRUE(barrel->IsKilled());
    EXPECT_EQ(counter->Counter(), 2);
    EXPECT_TRUE(explosion->isPlaying());
    EXPECT_FLOAT_EQ(crate->CurrentHealth(), 25);  // 5 scaled by the calculation's 3
    EXPECT_TRUE(scorch->activeSelf());
    const auto info = tw.Lines(Engine::LogType::Log);
    // The line is compared whole, with the prefix that the log block puts before its message.
    EXPECT_NE(std::find(info.begin(), info.end(), "CombatSystemComponentLog: crate hit by the blast"),
              info.end());

    // A killed barrel does not explode again.
    barrel->ApplyDamage(5, nullptr, nullptr);
    // A second blast would take another 15 and leave the crate at 10.
    EXPECT_FLOAT_EQ(crate->CurrentHealth(), 25);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A scene trap from the game's assets: a zone that burns every damageable within 3 m once a second,
// three times, glowing meanwhile; the shields it burns are destructible parts that register as targets.
TEST_F(CombatComponentsTest, DamageZoneBurnsTheShieldsInsideItOncePerSecond) {
    Engine::World::Scope s(tw.world());
    // The targets registry is created before the shields are loaded, so it already exists when
    // they register.
    tw.world().CreateGameObject("Targets")->AddComponent<Quillory::Match::InGameTargets>();
    // The zone stands at the origin. This shield is sqrt(8), about 2.83 m away, inside the 3 m
    // radius. The other has no coordinate above 3, yet is about 3.16 m away, so a square test in
    // place of a round one would burn it too.
    Engine::GameObject* inside = Load("Combat/DestructibleShield", glm::vec3(2, 0, 2));
    Engine::GameObject* outside = Load("Combat/DestructibleShield", glm::vec3(3, 0, 1));
    Engine::GameObject* zone = Load("Combat/DamageZone");
    ASSERT_TRUE(inside && outside && zone);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    // Both shields are initialised before the zone, because the zone burns as soon as it is
    // initialised and their health must be in place by then.
    inside->GetComponent<CombatUnit>()->Initialize();
    outside->GetComponent<CombatUnit>()->Initialize();
    auto* near = inside->GetComponentInChildren<CombatDamagableEntityExecution>();
    auto* far = outside->GetComponentInChildren<CombatDamagableEntityExecution>();
    ASSERT_TRUE(near && far);
    // Each burn takes 10, so the near shield goes 25, 15, 5, -5 over the three burns.
    EXPECT_FLOAT_EQ(near->currentHealth, 25);
    auto* glow = zone->transform()->Find("Glow")->gameObject()->GetComponent<Particles::ParticleSystem>();
    Engine::GameObject* debris = inside->transform()->Find("Debris")->gameObject();

    zone->GetComponent<CombatUnit>()->Initialize();  // the first burn comes at once
    EXPECT_FLOAT_EQ(near->currentHealth, 15);
    EXPECT_FLOAT_EQ(far->currentHealth, 25);  // sqrt(10) m away
    EXPECT_EQ(near->LastDealerId(), "");      // a trap deals environmental damage
    EXPECT_TRUE(glow->isPlaying());
    // The counts take a second as 60 steps. The extra step carries the check just past the second
    // burn, and the next 60 bring it just past the third.
    tw.Step(61);
    EXPECT_FLOAT_EQ(near->currentHealth, 5);
    // At 5 health the shield still stands, so its debris must stay hidden until the third burn
    // kills it.
    EXPECT_FALSE(debris->activeSelf());
    tw.Step(60);
    EXPECT_TRUE(near->IsKilled());
    EXPECT_TRUE(debris->activeSelf());
    EXPECT_FALSE(glow->isEmitting());  // the zone closed after its third burn
    // Two more seconds give a zone that was still open time to burn again, which would leave -15.
    // The value of -5 also shows that health is not held at zero when a hit exceeds what is left.
    tw.Step(120);
    EXPECT_FLOAT_EQ(near->currentHealth, -5);
    EXPECT_FLOAT_EQ(far->currentHealth, 25);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
