/*
 * Checks the shipped ability content against the code that consumes it, using the real assets, the
 * remote configuration and the item catalogue. The fixture starts each test with empty progress
 * slots, and the tests then follow names from the configuration table to catalogue items, to
 * templates, and to the components those templates build. One test covers the equipped set and the
 * sync commands its changes queue, another feeds a deliberately damaged template. Apart from that
 * one, the tests that instantiate content end by requiring an empty error log, so a template that
 * only half loads still fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "abilities/AbilitiesInfoStorage.h"
#include "abilities/AbilitiesManager.h"
#include "abilities/BuffAbilityComponent.h"
#include "abilities/BuffTargetOnHitAbilityComponent.h"
#include "abilities/ComboDamageAbillityComponent.h"
#include "abilities/DamageAroundAbilityDeactEffect.h"
#include "abilities/DoubleShotAbilityComponent.h"
#include "abilities/DoubleShotAbilityComponentOverrideBullets.h"
#include "abilities/FlameSwordsAbilityComponent.h"
#include "abilities/ReplaceBulletAbilityComponent.h"
#include "abilities/DamageZoneAbilityComponent.h"
#include "abilities/DamageZoneController.h"
#include "abilities/DamagingObjectNearPlayerAbilityComponent.h"
#include "abilities/DodgeDamageAbilityComponent.h"
#include "abilities/DotAbillityComponent.h"
#include "abilities/NearbyEnemyShootAbilityComponent.h"
#include "abilities/PlayerAbility.h"
#include "abilities/RotatorAbilityComponent.h"
#include "abilities/ShieldAbilityComponent.h"
#include "match/player/weapons/BaseWeapon.h"
#include "visuals/CanShowPlayerParticle.h"
#include "visuals/Rotator.h"
#include "platform/particles/ParticleSystem.h"
#include "bootstrap/Bootstrap.h"
#include "core/pools/PoolManager.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/singletons/Singleton.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "net/config/RemoteConfigs.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/config/AbilitiesBelongingToCatsConfig.h"
#include "progress/config/InGameAbilitiesConfig.h"
#include "progress/slots/AbilitiesSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"
#include "support/TestWorld.h"

using Quillory::AbilitiesManager;
using Quillory::ItemCatalog;
using Quillory::ItemType;

namespace {

// The source tree's own assets, found through a path set at build time, so a content change is
// tested without a copy.
const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";
// Each name here must have a row in the abilities table and a template under PlayerCharacters. A
// new cat has to be added by hand to be covered.
const std::vector<std::string> kCats = {"Archer", "Bomber", "Damager", "Sam", "Necro", "Rocat"};

// The shipped world with its configuration documents read and empty progress slots.
class AbilitiesContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The world gets its resources first, since the steps after it read shipped documents.
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        Quillory::MyPlayerInfo::SetPlayerId("p1");
        // Reports the progress as synchronised without any server, so slot changes are not held up
        // waiting for one.
        Quillory::ProgressSyncManager::GetHooks().isFullySynchronized = [] { return true; };
        Quillory::ProgressSyncManager::ServeSlotCommands();
        // Comes after the slot commands are served, and leaves every test with no equipped
        // abilities.
        Quillory::ProgressSlotRegistry::ClearAllSlots();
        Core::Singleton<Quillory::RemoteConfigs>::Init();
        // Points into the configuration object and is not owned here. It can be read only once
        // RemoteConfigs has been initialised on the line above.
        table = Quillory::RemoteConfigs::AbilitiesConfig<Quillory::AbilitiesBelongingToCatsConfig>();
        ASSERT_NE(table, nullptr);
    }
    // Looks the name up at run time, so the tests name abilities and do not depend on catalogue
    // numbers.
    static int32_t Ability(const std::string& name) { return ItemCatalog::Instance().GetId(ItemType::Ability, name); }
    static int32_t Cat(const std::string& name) { return ItemCatalog::Instance().GetId(ItemType::Cat, name); }
    Quillory::AbilitiesSlot& Slot() {
        // Dereferenced without a check, so the slot registry must already be set up when this is
        // called.
        return *Quillory::ProgressSlotRegistry::GetAs<Quillory::AbilitiesSlot>(Quillory::ProgressSlotId::EquippedAbilities);
    }
    std::vector<int32_t> Equipped(int32_t cat) {
        const auto set = Slot().GetAbilities(cat);
        // The order the slot gives is kept, and the comparisons below depend on it.
        return {set.begin(), set.end()};
    }
    // The command ids queued since the last call.
    std::vector<int32_t> Commands() {
        std::vector<int32_t> ids;
        const auto& pending = Quillory::ProgressSyncManager::Instance().PendingCommands();
        // Reading starts where the previous call stopped. This relies on the pending list only
        // growing: were it emptied in between, new commands would be skipped until it passed the
        // old length.
        for (size_t i = seen; i < pending.size(); ++i) ids.push_back((*pending[i].message)["id"].get<int32_t>());
        seen = pending.size();
        return ids;
    }

    Testing::TestWorld tw;
    const Quillory::AbilitiesBelongingToCatsConfig* table = nullptr;
    // The number of pending commands already handed out by Commands.
    size_t seen = 0;
};

TEST_F(AbilitiesContentTest, EveryCatHasThreeLevelsWithDistinctDefaultsAndEveryNameATemplate) {
    Engine::World::Scope s(tw.world());
    auto& res = tw.world().resources();
    const auto* info = Quillory::RemoteConfigs::AbilitiesInfo<Quillory::InGameAbilitiesConfig>();
    ASSERT_NE(info, nullptr);
    auto* storage = Quillory::Abilities::AbilitiesInfoStorage::Instance();
    ASSERT_NE(storage, nullptr);
    // The tutorial's ability is in no cat's row, so it is added by hand. It needs its own item and
    // template but takes its price from ConeShoot.
    std::vector<std::string> names = {"ConeShoot_tutor"};
    for (const auto& cat : kCats) {
        SCOPED_TRACE(cat);
        const auto* levels = table->Find(cat);
        ASSERT_NE(levels, nullptr);
        // One level for each equipped place, because the default set takes one ability from every
        // level.
        ASSERT_EQ(levels->size(), AbilitiesManager::kEquippedCount);
        std::set<std::string> defaults;
        for (const auto& [level, list] : *levels) {
            ASSERT_FALSE(list.empty());
            // The first ability of a level's list is its default, so an empty list would leave
            // that place without one.
            defaults.insert(list.front());
            for (const auto& n : list) names.push_back(n);
        }
        // A set drops duplicates, so a smaller size means that two levels share a default.
        EXPECT_EQ(defaults.size(), AbilitiesManager::kEquippedCount);
        // The main ability, the last level's, is the dearest: the button shows it, and it charges.
        const std::string main = levels->rbegin()->second.front();
        // The main ability is compared with itself as well, hence less-or-equal.
        for (const auto& [level, list] : *levels) EXPECT_LE(info->Price(list.front()), info->Price(main));
        EXPECT_GT(info->Damage(main), 0);
        EXPECT_FALSE(storage->GetAbilityInfo(main)->description.empty());

        auto tpl = res.LoadTemplate("PlayerCharacters/" + cat);
        ASSERT_TRUE(tpl);
        Engine::GameObject* view = res.Instantiate(*tpl);
        ASSERT_NE(view, nullptr);
        auto* character = view->GetComponent<Quillory::Match::PlayerCharacterView>();
        ASSERT_NE(character, nullptr);
        EXPECT_NE(character->weapon, nullptr);
    }
    // Goes through every ability of every level and not just the defaults, since any of them can
    // be equipped. A name listed twice is simply built twice.
    for (const auto& n : names) {
        SCOPED_TRACE(n);
        EXPECT_GT(Ability(n), 0) << "an ability item";
        auto tpl = res.LoadTemplate("Abilities/" + n);
        ASSERT_TRUE(tpl);
        Engine::GameObject* go = res.Instantiate(*tpl);
        ASSERT_NE(go, nullptr);
        auto* a = go->GetComponent<Quillory::Abilities::PlayerAbility>();
        ASSERT_NE(a, nullptr);
        // Init ties the component to its ability name and comes before the duration is read.
        a->Init(n);
        EXPECT_GT(info->Price(n == "ConeShoot_tutor" ? "ConeShoot" : n), 0);
        // Only a temporary ability has to state how long it lasts. For the others a duration of
        // zero is accepted.
        if (a->isAbilityTemporary) {
            EXPECT_GT(a->Duration(), 0);
        }
    }
    // The message part is evaluated only on failure, so taking the front of the list is never done
    // on an empty one.
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty()) << tw.Lines(Engine::LogType::Error).front();
}

TEST_F(AbilitiesContentTest, EquippedAbilitiesAreKeptOrRepairedToTheDefaults) {
    Engine::World::Scope s(tw.world());
    const int32_t archer = Cat("Archer");
    const int32_t e1 = Ability("EmptyAbilities1"), e2 = Ability("EmptyAbilities2"), cone = Ability("ConeShoot");
    // One default from each of the three levels, in level order, with the main ability last.
    const std::vector<int32_t> defaults = {e1, e2, cone};
    EXPECT_EQ(AbilitiesManager::DefaultAbilityIds(archer), defaults);
    struct Case {
        const char* what;
        std::vector<int32_t> held;
        std::vector<int32_t> after;
    };
    // A held set is kept when it has exactly three abilities and all come from the cat's table.
    // Otherwise the whole set goes back to the defaults: e1 with cone does not just gain e2, it
    // ends in default order.
    const std::vector<Case> cases = {
        {"none: the defaults", {}, defaults},
        {"three of the table's, in any order: kept", {cone, e1, e2}, {cone, e1, e2}},
        {"two valid: repaired", {e1, cone}, defaults},
        {"one foreign: repaired", {e1, e2, Ability("AirStrike")}, defaults},
        {"four: repaired", {e1, e2, cone, Ability("EmptyAbilities3")}, defaults},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The slot is filled directly, with no checking, which is how the invalid sets get in.
        Slot().Clear();
        for (int32_t id : c.held) Slot().Equip(archer, id);
        // Throws away the commands queued by the preparation, so that only those of the repair are
        // counted below.
        Commands();
        EXPECT_EQ(AbilitiesManager::GetEquippedAbilityList(archer), c.after);
        // The returned list alone is not enough. The slot itself must hold the repaired set, or
        // the next read would have to repair it again.
        EXPECT_EQ(Equipped(archer), c.after);
        const auto sent = Commands();
        // A valid set must be read without side effects, since each command would go to the
        // server.
        if (c.held == c.after) {
            EXPECT_TRUE(sent.empty());
        } else {
            EXPECT_FALSE(sent.empty());
            for (int32_t id : sent) EXPECT_TRUE(id == 6 || id == 7) << id;  // EquipAbility, UnequipAbilty
        }
    }

    // Replacing an ability the cat does not hold still equips the new one.
    Slot().Clear();
    // The new ability is the second argument and the one to give up is the third. Nothing is held
    // here, so there is nothing to take off and a single equip command is queued.
    EXPECT_TRUE(AbilitiesManager::ReplaceAbility(archer, cone, e1));
    EXPECT_EQ(Equipped(archer), std::vector<int32_t>{cone});
    EXPECT_EQ(Commands(), std::vector<int32_t>{6});
    EXPECT_TRUE(AbilitiesManager::ReplaceAbility(archer, e2, cone));
    EXPECT_EQ(Equipped(archer), std::vector<int32_t>{e2});
    // The old ability is taken off before the new one is put on, so the cat never holds one more
    // than before during the exchange.
    EXPECT_EQ(Commands(), (std::vector<int32_t>{7, 6}));
    EXPECT_FALSE(AbilitiesManager::EquipAbility(archer, e2)) << "no change, no command";
    EXPECT_TRUE(Commands().empty());
    // The main ability was exchanged away just above, so it is free to be equipped again.
    EXPECT_TRUE(AbilitiesManager::CanEquipAbility(archer, cone));

    // A cat the table lacks has no abilities (logged).
    EXPECT_TRUE(AbilitiesManager::DefaultAbilityIds(Cat("Zirir")).empty());
}

// The shipped abilities that drop zones, fly a drone and spin blades find what they name: the zone
// record's template, the drone's weapon, the blades' rotator and damage trigger.
TEST_F(AbilitiesContentTest, TheZoneTheDroneAndTheBladesFindTheirContent) {
    Engine::World::Scope s(tw.world());
    auto& res = tw.world().resources();
    // Builds an ability by name as the game content describes it and initialises it. A missing
    // template or a failed build gives null instead of a crash, and each caller checks for that.
    auto build = [&](const std::string& name) {
        auto tpl = res.LoadTemplate("Abilities/" + name);
        Engine::GameObject* go = tpl ? res.Instantiate(*tpl) : nullptr;
        auto* a = go ? go->GetComponent<Quillory::Abilities::PlayerAbility>() : nullptr;
        if (a) a->Init(name);
        return go;
    };
    Engine::GameObject* strike = build("AirStrike");
    ASSERT_NE(strike, nullptr);
    auto* zones = strike->GetComponentInChildren<Quillory::Abilities::DamageZoneAbilityComponent>(true);
    ASSERT_NE(zones, nullptr);
    auto zone = res.LoadTemplate("Effects/BurnZone");
    ASSERT_TRUE(zone);
    Engine::GameObject* z = res.Instantiate(*zone);
    // Null if either the build or the component lookup failed, so one assertion covers both.
    auto* controller = z ? z->GetComponent<Quillory::Abilities::DamageZoneController>() : nullptr;
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->dots.empty());
    // The zone's life must fit into the component's return delay. Raising the lifetime in the
    // template past that constant fails here.
    EXPECT_LE(controller->lifeTime, Quillory::Abilities::DamageZoneAbilityComponent::kReturnDelay);

    Engine::GameObject* spirit = build("AvengingSpirit");
    ASSERT_NE(spirit, nullptr);
    auto* drone = spirit->GetComponentInChildren<Quillory::Abilities::NearbyEnemyShootAbilityComponent>(true);
    ASSERT_NE(drone, nullptr);
    // Fatal, because the next line goes through the reference.
    ASSERT_NE(drone->weapon.Get(), nullptr);
    EXPECT_NE(drone->weapon->GetComponent<Quillory::Match::BaseWeapon>(), nullptr);
    EXPECT_GT(drone->ShotInterval, 0);
    // The range is kept as a square, to be compared with squared distances.
    EXPECT_GT(drone->RangeSqr, 0);
    EXPECT_FALSE(drone->dronObject->activeSelf()) << "hidden until the ability runs";

    Engine::GameObject* dance = build("KatanaDance");
    ASSERT_NE(dance, nullptr);
    auto* blades = dance->GetComponentInChildren<Quillory::Abilities::DamagingObjectNearPlayerAbilityComponent>(true);
    auto* spin = dance->GetComponentInChildren<Quillory::Abilities::RotatorAbilityComponent>(true);
    ASSERT_NE(blades, nullptr);
    ASSERT_NE(spin, nullptr);
    // Exactly one damage trigger, which the next line indexes.
    ASSERT_EQ(blades->damageDealers.size(), 1u);
    EXPECT_NE(blades->damageDealers[0].Get(), nullptr);
    auto* rotator = spin->rotator ? spin->rotator->GetComponent<Quillory::Rotator>() : nullptr;
    ASSERT_NE(rotator, nullptr);
    // No world step has run since the build, so the speed has to be in place as soon as Init
    // returns. Only the y axis is driven by it.
    EXPECT_FLOAT_EQ(rotator->eulersPerSecond.y, spin->Speed) << "the ability's speed reaches the rotator";

    // The shield, the haste, the poison and the dodge the characters' abilities carry.
    Engine::GameObject* swell = build("SelfExplode");
    auto* shield = swell ? swell->GetComponentInChildren<Quillory::Abilities::ShieldAbilityComponent>(true) : nullptr;
    ASSERT_NE(shield, nullptr);
    EXPECT_GT(shield->Strength, 0);
    // The haste belongs to KatanaDance and the poison to AirStrike, so the objects built above are
    // used again.
    auto* haste = dance->GetComponentInChildren<Quillory::Abilities::BuffAbilityComponent>(true);
    ASSERT_NE(haste, nullptr);
    ASSERT_EQ(haste->buffsType.size(), 1u);
    EXPECT_EQ(haste->buffsType[0].buffType, Quillory::Abilities::BuffType::WalkSpeed);
    auto* poison = strike->GetComponentInChildren<Quillory::Abilities::DotAbillityComponent>(true);
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->dots.size(), 1u);
    Engine::GameObject* cone = build("ConeShoot");
    auto* dodge = cone ? cone->GetComponentInChildren<Quillory::Abilities::DodgeDamageAbilityComponent>(true) : nullptr;
    ASSERT_NE(dodge, nullptr);
    EXPECT_GT(dodge->DodgeChance, 0);
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty()) << tw.Lines(Engine::LogType::Error).front();
}

// Every kind of ability component is carried by some character's main ability, the one a
// training match makes for the players and the bots; the components find what they name.
TEST_F(AbilitiesContentTest, TheMainAbilitiesCarryEveryComponentKindAndFindWhatTheyName) {
    Engine::World::Scope s(tw.world());
    auto& res = tw.world().resources();
    // Type names as the templates spell them, gathered over all main abilities.
    std::set<std::string> kinds;
    std::map<std::string, Engine::GameObject*> built;
    // A std::function and not a plain lambda, because the walk calls itself for each child. A node
    // without components or children is passed over, so bare grouping nodes are fine.
    std::function<void(const Engine::Json&)> collect = [&](const Engine::Json& node) {
        if (auto it = node.find("components"); it != node.end())
            for (const auto& c : *it) kinds.insert(c.value("type", std::string()));
        if (auto it = node.find("children"); it != node.end())
            for (const auto& k : *it) collect(k);
    };
    for (const auto& cat : kCats) {
        const std::string main = table->Find(cat)->rbegin()->second.front();
        auto tpl = res.LoadTemplate("Abilities/" + main);
        ASSERT_TRUE(tpl) << main;
        // Reads the template's own tree instead of the built object, so a type the engine failed
        // to create would still be counted. The typed lookups further down check the built side.
        collect(tpl->root);
        Engine::GameObject* go = res.Instantiate(*tpl);
        ASSERT_NE(go, nullptr) << main;
        go->GetComponent<Quillory::Abilities::PlayerAbility>()->Init(main);
        // Keyed by ability name. The lookups below use fixed names and dereference the result, so
        // each of those names must remain some cat's main ability.
        built[main] = go;
    }
    // Compared as text with the type fields in the templates, so the odd spellings,
    // DotAbillityComponent for one, must match them exactly. A new component kind is covered only
    // once it is listed here.
    for (const char* kind :
         {"RotatorAbilityComponent", "FlameSwordsAbilityComponent", "ChangeCharacterAvatarAbilityComponent",
          "IgnoreObstaclesOnTargetSearchAbilityComponent", "AmmoSlotsChangerAbilityComponent",
          "DamagingObjectNearPlayerAbilityComponent", "DoubleShotAbilityComponent",
          "DoubleShotAbilityComponentOverrideBullets", "ReplaceBulletAbilityComponent", "ShieldAbilityComponent",
          "DodgeDamageAbilityComponent", "BuffAbilityComponent", "BuffTargetOnHitAbilityComponent",
          "DotAbillityComponent", "ComboDamageAbillityComponent", "DamageAroundAbilityDeactEffect",
          "DamageZoneAbilityComponent", "NearbyEnemyShootAbilityComponent"})
        EXPECT_TRUE(kinds.count(kind)) << kind << " is carried by no main ability";

    using namespace Quillory::Abilities;
    // The bullets the shot components deal are records of the bullet pool.
    const auto bulletRecords = res.LoadTemplate("PoolBulletsRecords");
    ASSERT_TRUE(bulletRecords);
    // True only if a record has the dealer's name and that record's template can be loaded. A
    // record whose template is missing does not count, and a dealer with an empty name would match
    // a record without one.
    auto isRecord = [&](const Core::PoolItemDealer& d) {
        for (const auto& r : bulletRecords->root.at("records"))
            if (r.value("recordName", std::string()) == d.recordName && res.LoadTemplate(r.value("templatePath", std::string())))
                return true;
        return false;
    };
    auto* replace = built["LethargicBlast"]->GetComponentInChildren<ReplaceBulletAbilityComponent>(true);
    ASSERT_NE(replace, nullptr);
    ASSERT_NE(replace->GetBulletDealer(), nullptr);
    EXPECT_TRUE(isRecord(*replace->GetBulletDealer()));
    auto* twins = built["AvengingSpirit"]->GetComponentInChildren<DoubleShotAbilityComponentOverrideBullets>(true);
    ASSERT_NE(twins, nullptr);
    EXPECT_TRUE(isRecord(twins->leftBullet) && isRecord(twins->rightBullet));
    // Left and right bullets must be different records, so copying one name into both fields is
    // caught.
    EXPECT_NE(twins->leftBullet.recordName, twins->rightBullet.recordName);
    auto* twice = built["ConeShoot"]->GetComponentInChildren<DoubleShotAbilityComponent>(true);
    ASSERT_NE(twice, nullptr);
    EXPECT_GT(twice->offsetFromCenterShootPoint, 0);
    // No dealer is a valid answer here: the component then leaves the choice of bullet to the
    // weapon.
    EXPECT_EQ(twice->GetBulletDealer(), nullptr) << "the archer's own arrows";
    auto* slow = built["LethargicBlast"]->GetComponentInChildren<BuffTargetOnHitAbilityComponent>(true);
    ASSERT_NE(slow, nullptr);
    ASSERT_EQ(slow->buffsType.size(), 1u);
    EXPECT_EQ(slow->buffsType[0].buffType, BuffType::WalkSpeed);
    // The value is looked up by ability name. Below 1 it reduces the walking speed, so the same
    // buff type serves for haste and for slowing.
    EXPECT_LT(slow->buffsType[0].buffParameter.GetValue("LethargicBlast"), 1.0f) << "a slow";
    EXPECT_GT(slow->buffsType[0].buffTime, 0);
    auto* swords = built["KatanaDance"]->GetComponentInChildren<FlameSwordsAbilityComponent>(true);
    ASSERT_NE(swords, nullptr);
    ASSERT_NE(swords->swords.Get(), nullptr);
    EXPECT_FALSE(swords->swords->activeSelf()) << "hidden until the dance";
    auto* combo = built["KatanaDance"]->GetComponentInChildren<ComboDamageAbillityComponent>(true);
    ASSERT_NE(combo, nullptr);
    EXPECT_GT(combo->maxCommo, 0);
    // Strictly above 1, since a factor of 1 would make the combo upgrade have no effect.
    EXPECT_GT(combo->upgradeWeaponComboValue, 1.0f);
    auto* blast = built["SelfExplode"]->GetComponentInChildren<DamageAroundAbilityDeactEffect>(true);
    ASSERT_NE(blast, nullptr);
    EXPECT_GT(blast->Damage, 0);
    // The radius is stored squared, so 9 corresponds to a radius of 3.
    EXPECT_FLOAT_EQ(blast->RadiusSqr, 9.0f);
    // The blast has to be entered in the ability's list of deactivation effects. Being present
    // among the children is not enough for it to go off.
    EXPECT_EQ(built["SelfExplode"]->GetComponent<PlayerAbility>()->abilityDeactivationEffects.size(), 1u);
    // The shield's and the blast's particles each carry the handler that plays them only while
    // their owner may be seen.
    auto* shield = built["SelfExplode"]->GetComponentInChildren<ShieldAbilityComponent>(true);
    ASSERT_NE(shield, nullptr);
    // The handler is looked for on the particle's own object, not on a parent, and must refer to
    // that same particle system.
    for (Particles::ParticleSystem* p : {shield->shieldParticle.Get(), blast->particleDamageAround.Get()}) {
        ASSERT_NE(p, nullptr);
        auto* handler = p->gameObject()->GetComponent<Quillory::CharacterVisualManager::CanShowPlayerParticle>();
        ASSERT_NE(handler, nullptr) << p->gameObject()->name();
        EXPECT_EQ(handler->System(), p);
    }
    EXPECT_TRUE(tw.Lines(Engine::LogType::Error).empty()) << tw.Lines(Engine::LogType::Error).front();
}

// The new components as a damaged template would give them: fields missing take their defaults,
// a field of the wrong type is logged as a bad field and defaulted, and nothing breaks.
TEST_F(AbilitiesContentTest, ComponentsWithMissingOrBadFieldsAreDefaultedAndTheBadOnesLogged) {
    Engine::World::Scope s(tw.world());
    auto& res = tw.world().resources();
    // Child A names the components with no fields at all. Child B gives text where a number
    // belongs and a number where a list belongs, one wrong field for each of its two components.
    const auto tree = Engine::Json::parse(R"({"name": "Broken", "components": [{"type": "PlayerAbility"}],
      "children": [
        {"name": "A", "components": [{"type": "DoubleShotAbilityComponent"}, {"type": "ReplaceBulletAbilityComponent"},
                                     {"type": "DoubleShotAbilityComponentOverrideBullets"},
                                     {"type": "FlameSwordsAbilityComponent"}, {"type": "ComboDamageAbillityComponent"},
                                     {"type": "BuffTargetOnHitAbilityComponent"}, {"type": "DamageAroundAbilityDeactEffect"}]},
        {"name": "B", "components": [{"type": "ComboDamageAbillityComponent", "maxCommo": "three"},
                                     {"type": "BuffTargetOnHitAbilityComponent", "buffsType": 7}]}]})");
    // Built straight from the tree, so no broken template has to lie among the shipped assets.
    Engine::GameObject* go = res.Instantiate(tree, nullptr, "Abilities/Broken");
    ASSERT_NE(go, nullptr);
    auto* a = go->GetComponent<Quillory::Abilities::PlayerAbility>();
    ASSERT_NE(a, nullptr);
    a->Init("Broken");
    using namespace Quillory::Abilities;
    // The default offset when the field is missing. Templates that omit it depend on this value.
    EXPECT_FLOAT_EQ(go->GetComponentInChildren<DoubleShotAbilityComponent>(true)->offsetFromCenterShootPoint, 0.25f);
    EXPECT_EQ(go->GetComponentInChildren<ReplaceBulletAbilityComponent>(true)->GetBulletDealer(), nullptr)
        << "no bullet: the weapon's own";
    // The missing reference stays null, and the activation further down has to cope with that.
    EXPECT_EQ(go->GetComponentInChildren<FlameSwordsAbilityComponent>(true)->swords.Get(), nullptr);
    const auto* blast = go->GetComponentInChildren<DamageAroundAbilityDeactEffect>(true);
    // With no damage given the blast does none, so a damaged template cannot hurt anyone.
    EXPECT_FLOAT_EQ(blast->Damage, 0);
    // Switching the broken ability on and off changes nothing and breaks nothing.
    a->Activate();
    // Lets the components update while the ability is on, so null references are met during the
    // run and not only at the switch.
    tw.Step(2);
    a->Deactivate();
    const auto errors = tw.Lines(Engine::LogType::Error);
    // Two errors, one for maxCommo and one for buffsType. The missing fields of child A log
    // nothing, and neither do switching on, running and switching off.
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& line : errors) EXPECT_NE(line.find("bad field"), std::string::npos) << line;
}

}  // namespace
