/*
 * Exercises the registry through which players, mobs, props, targets and damage dealers are found.
 * The fakes carry an id, some events and little else; a test registers them by reference and
 * compares the addresses that come back. Lookups go by id, collider, node, spawn point or zone,
 * and the registry also passes on the shots of registered dealers and the kills of registered
 * aimables through its own events. The fixture gives each test a new world and registry, while the
 * lifetime test destroys a registry to see that its static instance and subscriptions go with it.
 */
#include <gtest/gtest.h>

#include "combat/CombatLinks.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/ITargetEventSources.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using CombatConstructionSystem::CombatLinks;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

namespace {

// Offers the kill event beside the damageable interface, so the registry can relay a kill once
// this is registered as an aimable. A null transform will do, because node lookups here use the
// collider's transform.
struct FakeDamageable : IDamageable, IKilledDamagableSource {
    explicit FakeDamageable(std::string i) : id(std::move(i)) {}
    std::string id;
    Engine::Event<IDamageable*> killed;
    Engine::Transform* mainTransform() const override { return nullptr; }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return id; }
    Engine::Event<IDamageable*>& OnKilledDamagable() override { return killed; }
};

// The player id and the damageable's id are the same string. Damageable() hands out a member, so
// that pointer is good only as long as the fake lives.
struct FakePlayer : IRegisteredPlayer {
    explicit FakePlayer(std::string i) : d(i) {}
    FakeDamageable d;
    std::string PlayerId() const override { return d.id; }
    IDamageable* Damageable() override { return &d; }
};

struct FakeMob : IRegisteredMob {
    explicit FakeMob(std::string i) : d(std::move(i)) {}
    FakeDamageable d;
    IDamageable* Damageable() override { return &d; }
};

// The tests compare only its address, so the answers can stay empty.
struct FakeTarget : ITargetable {
    IDamageable* Damageable() const override { return nullptr; }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return {}; }
};

// Tests raise shot and preShot by hand in place of firing.
struct FakeDealer : IDamageDealer, IShootAtTargetSource {
    explicit FakeDealer(std::string i) : id(std::move(i)) {}
    std::string id;
    ShotEvent shot, preShot;
    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return 0; }
    bool IsMine() const override { return true; }
    IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
    ShotEvent& OnShootAtTarget() override { return shot; }
    ShotEvent& OnPreShootAtTarget() override { return preShot; }
};

class InGameTargetsTest : public ::testing::Test {
protected:
    // Each call makes a new object, so two calls give two distinct keys. The world owns the
    // collider.
    Engine::Collider& NewCollider() {
        return *tw.world().CreateGameObject("c")->AddComponent<Engine::BoxCollider>();
    }
    Testing::TestWorld tw;
    // Declared after tw because its initialiser needs the world.
    InGameTargets& reg = *tw.world().CreateGameObject("Targets")->AddComponent<InGameTargets>();
};

TEST_F(InGameTargetsTest, AliveListIsNotRefilledAndUnregisterClearsEverywhere) {
    FakePlayer a("a"), b("b");
    reg.RegisterPlayer(a);
    reg.RegisterPlayer(b);
    // Takes a out of the alive list only; the full list and the id lookup keep it.
    reg.RemoveFromAlivePlayers(a);
    EXPECT_EQ(reg.AlivePlayers(), (std::vector<IRegisteredPlayer*>{&b}));
    EXPECT_EQ(reg.PlayersList().size(), 2u);
    EXPECT_EQ(reg.GetPlayerById("a"), &a);
    // Unregistering clears b from the alive list too, and a is not put back there.
    reg.UnregisterPlayer(b);
    EXPECT_EQ(reg.GetPlayerById("b"), nullptr);
    EXPECT_TRUE(reg.AlivePlayers().empty());
}

TEST_F(InGameTargetsTest, LookupsOfEmptyOrAbsentKeysAnswerNone) {
    FakeDamageable d("d1");
    Engine::Collider& c = NewCollider();
    // One registration serves three lookups: by id, by collider and by the collider's transform.
    reg.RegisterDamageable(c, d);
    EXPECT_EQ(reg.GetDamageableById("d1"), &d);
    EXPECT_EQ(reg.GetDamageableByCollider(&c), &d);
    EXPECT_EQ(reg.GetDamageableByNode(c.transform()), &d);
    EXPECT_EQ(CombatLinks::FindDamageable("d1"), &d);  // combat reaches the registry
    EXPECT_EQ(reg.GetDamageableById(""), nullptr);
    EXPECT_EQ(reg.GetDamageableByCollider(nullptr), nullptr);
    EXPECT_EQ(reg.GetDamageableByNode(nullptr), nullptr);
    EXPECT_EQ(reg.GetDealerById(""), nullptr);
    EXPECT_EQ(reg.GetBotById("x"), nullptr);
    reg.UnregisterDamageable(NewCollider());  // not registered: nothing
    // The collider alone is enough to remove the id and node entries as well.
    reg.UnregisterDamageable(c);
    EXPECT_EQ(reg.GetDamageableById("d1"), nullptr);
    EXPECT_EQ(reg.GetDamageableByNode(c.transform()), nullptr);
}

TEST_F(InGameTargetsTest, EmptiedSpawnPointEntryStaysAndZoneListsAreCopies) {
    FakeMob m1("m1"), m2("m2");
    InGameTargets::SpawnPoint spawn = tw.world().CreateGameObject("spawn");
    reg.RegisterMob(m1, spawn, 4);
    reg.UnregisterMob(m1, spawn, 4);
    EXPECT_EQ(reg.GetMobBySpawnPoint(spawn), nullptr);
    // The emptied spawn point keeps its key with no mob behind it, and the next mob registered
    // there takes the entry over.
    EXPECT_EQ(reg.MobsBySpawnPoint().count(spawn), 1u);
    reg.RegisterMob(m2, spawn, 4);
    EXPECT_EQ(reg.GetMobBySpawnPoint(spawn), &m2);

    auto none = reg.GetMobsByZoneConnection(9);
    EXPECT_TRUE(none.empty());
    // Adding to the returned list must not put a mob into zone 9.
    none.push_back(&m1);
    EXPECT_TRUE(reg.GetMobsByZoneConnection(9).empty());
    // m1 left zone 4 when it was unregistered, so only its successor remains.
    EXPECT_EQ(reg.GetMobsByZoneConnection(4), (std::vector<IRegisteredMob*>{&m2}));
}

TEST_F(InGameTargetsTest, EnumerationYieldsPlayersThenMobsThenProps) {
    FakePlayer p1("p1"), p2("p2");
    FakeMob m("m");
    FakeDamageable prop("prop");
    // p2 goes in before p1, so the expected registration order differs from the order of the ids.
    reg.RegisterPlayer(p2);
    reg.RegisterPlayer(p1);
    // A mob without a spawn point still has to appear in the enumeration.
    reg.RegisterMob(m, nullptr, 0);
    reg.RegisterProp(NewCollider(), prop);
    struct Case {
        bool p, m, pr;
        std::vector<IDamageable*> want;
    };
    const std::vector<Case> cases = {
        {true, true, true, {&p2.d, &p1.d, &m.d, &prop}},
        {true, false, true, {&p2.d, &p1.d, &prop}},
        {false, true, false, {&m.d}},
        {false, false, false, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(reg.EnumerateDamageables(c.p, c.m, c.pr), c.want);
}

TEST_F(InGameTargetsTest, TargetRecordsFollowTargetables) {
    FakeTarget a, b, stranger;
    reg.AddTargetable(a);
    reg.AddTargetable(b);
    // Removing a target that was never added changes nothing.
    reg.RemoveTargetable(stranger);
    reg.RemoveTargetable(a);
    ASSERT_EQ(reg.TargetRecords().size(), 1u);
    EXPECT_EQ(reg.TargetRecords()[0].target.Get(), &b);
    EXPECT_EQ(reg.DamageablesList(), (std::vector<ITargetable*>{&b}));
}

TEST_F(InGameTargetsTest, RelaysShotsOncePerDealerIdAndKillsOfAimables) {
    FakeDealer first("d"), second("d");
    FakePlayer p("p");
    int shots = 0, pre = 0, kills = 0;
    reg.ShootAtTarget.Add([&](IDamageDealer* d, ITargetable*) {
        EXPECT_EQ(d, &first);
        ++shots;
    }).Detach();
    reg.PreShootAtTarget.Add([&](IDamageDealer*, ITargetable*) { ++pre; }).Detach();
    reg.DamageableKilled.Add([&](IDamageable* d) {
        EXPECT_EQ(d, &p.d);
        ++kills;
    }).Detach();
    reg.RegisterDealer(first);
    reg.RegisterDealer(first);
    // The id is already held by first, so second is not taken on. For dealers the earliest
    // registration wins, whereas an aimable's id passes to the latest one.
    reg.RegisterDealer(second);
    EXPECT_EQ(reg.GetDealerById("d"), &first);
    first.shot.Raise(&first, nullptr);
    first.preShot.Raise(&first, nullptr);
    // This shot is not relayed, and first is hooked once despite registering twice, so shots ends
    // at 1.
    second.shot.Raise(&second, nullptr);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(pre, 1);

    reg.RegisterTargetable(p.d);
    EXPECT_EQ(reg.GetTargetableById("p"), &p.d);
    p.d.killed.Raise(&p.d);
    // The kill before this line is relayed and the one after it is not, which leaves kills at 1.
    reg.UnregisterTargetable(p.d);
    p.d.killed.Raise(&p.d);
    EXPECT_EQ(kills, 1);

    // Removal by id also unhooks first's events, so its next shot goes uncounted.
    reg.UnregisterDealer("d");
    first.shot.Raise(&first, nullptr);
    EXPECT_EQ(shots, 1);
}

// The state packets find their targets as targets: the same answer as a cast of the aimable.
TEST_F(InGameTargetsTest, AnAimableIsFoundAsATargetOnlyWhileRegisteredAndOnlyWhenItIsOne) {
    // Both a damageable and a target. The object named plain lacks the target side, so the lookup
    // answers null for it even while it is registered.
    struct TargetDamageable : FakeDamageable, ITargetable {
        using FakeDamageable::FakeDamageable;
        IDamageable* Damageable() const override { return const_cast<TargetDamageable*>(this); }
        void EnableTargetMark(bool) override {}
        glm::vec3 AimPoint() const override { return {}; }
    };
    TargetDamageable t("t"), again("t");
    FakeDamageable plain("plain");
    reg.RegisterTargetable(t);
    reg.RegisterTargetable(plain);
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::pair<std::string, ITargetable*>> found;
    };
    // The steps run in order and build on each other. Removal looks at the object and not just the
    // id: when t leaves after again has taken "t", the entry must stay with again.
    const Step steps[] = {
        {"registered", [] {}, {{"t", &t}, {"plain", nullptr}, {"", nullptr}, {"none", nullptr}}},
        {"another takes the id", [&] { reg.RegisterTargetable(again); }, {{"t", &again}}},
        {"the first leaves: the id stays with the other", [&] { reg.UnregisterTargetable(t); }, {{"t", &again}}},
        {"the other leaves", [&] { reg.UnregisterTargetable(again); }, {{"t", nullptr}}},
    };
    for (const Step& s : steps) {
        s.act();
        for (const auto& [id, target] : s.found) EXPECT_EQ(reg.GetTargetableAsTargetById(id), target) << s.what << ": " << id;
    }
}

TEST(InGameTargetsLifetime, DestroyedRegistryLeavesNoInstanceNoHookAndNoRelay) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("Targets");
    auto* reg = go->AddComponent<InGameTargets>();
    EXPECT_EQ(InGameTargets::Instance(), reg);
    FakeDealer d("d");
    reg->RegisterDealer(d);
    tw.world().Destroy(go);
    // Steps once so that the destruction has taken effect before the checks.
    tw.Step();
    EXPECT_EQ(InGameTargets::Instance(), nullptr);
    EXPECT_EQ(CombatLinks::FindDamageable("x"), nullptr);
    // The dealer outlives the registry here, so a handler left on its event would call into a
    // destroyed object at the next shot.
    EXPECT_FALSE(d.shot.HasHandlers());
}

}  // namespace
