/*
 * Runs two simulated clients through the life of a pickable item: a throw sent by the room's
 * plugin, a touch, the collection the plugin confirms, and the effect on the collector. Tests
 * speak for the plugin through PluginSends, which also steps the hub so that both clients have
 * handled the call before the assertions. Code that reads or changes one client's world runs
 * inside rig.On(i, ...), because the current world and the singletons belong to that client. The
 * handlers attached in SetUp record events per client, and the tests compare those records with
 * the managers' own tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../player/entity/PlayerRig.h"
#include "core/pools/PoolManager.h"
#include "core/pools/CorePoolsModule.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/room/ServerClock.h"
#include "abilities/BuffsManager.h"
#include "match/world/pickables/AbilityPickableItem.h"
#include "match/world/pickables/BuffBonus.h"
#include "match/world/pickables/HealBonus.h"
#include "match/world/pickables/MatchPickablesModule.h"
#include "match/world/pickables/PickableGenerator.h"
#include "match/world/pickables/PickableGeneratorsManager.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/audio/AudioSystem.h"
#include "match/movers/BaseObjectMover.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/realtime/HubRoom.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "ui/progressindication/ProgressIndication.h"

using namespace Quillory::Match;
using Realtime::RealtimeList;
using RealtimeCode = Quillory::Match::RealtimeRpcCode;
using Realtime::RealtimeTarget;

namespace {

// View ids join the same object across clients: SetUp gives both copies this id, and the plugin's
// calls name it as their destination.
constexpr int32_t kManagerView = 4;
constexpr int32_t kGeneratorsView = 3;
constexpr const char* kPools[] = {"Gem",           "GemTutor",    "DamagePack", "HealthPack", "HealthPackFromPlayer",
                                  "AbilityCommon", "AbilityRare", "AbilityLegendary"};

// Keeps each pushed value in order, so a test can tell an indicator that was not touched (empty
// list) from one that was set to 0.
struct Probe : Quillory::UI::ProgressIndication {
    std::vector<float> values;
    void SetProgress(float f) override { values.push_back(f); }
};

// Two clients on a hub with a scripted plugin, each with the shipped pickable pools, a pickable
// manager and a generators manager, and one player each.
class PickablesTest : public ::testing::Test {
protected:
    Testing::PlayerRig rig{2};
    // Non-owning pointers into the clients' worlds, pushed in client order, so the index is the
    // client number.
    std::vector<PickableManager*> managers;
    std::vector<PickableGeneratorsManager*> generators;
    // Here {2} makes two empty lists, because 2 cannot turn into an inner vector. The int vectors
    // below spell out {0, 0}, since {2} would give them a single element of value 2.
    std::vector<std::vector<std::pair<int32_t, std::string>>> picked{2};
    std::vector<int32_t> spawned{0, 0};
    std::vector<int32_t> anyPicked{0, 0};

    void SetUp() override {
        for (size_t i = 0; i < 2; ++i) {
            rig.On(i, [&] {
                auto& w = Engine::World::Current();
                auto& reg = w.Registry();
                Engine::RegisterPhysicsComponents(reg);
                Core::CorePoolsModule::RegisterTypes(reg);
                MatchPickablesModule::RegisterTypes(reg);
                w.CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
                auto* pools = w.CreateGameObject("Pools")->AddComponent<Core::PoolManager>();
                for (const char* name : kPools) {
                    Core::PoolManager::PoolElement e;
                    e.recordName = name;
                    e.countToPrepare = 2;
                    pools->poolItems.push_back(e);
                }
                auto* go = w.CreateGameObject("Pickables");
                // The object stays inactive until its view has an id and the manager its sounds,
                // so whatever runs on activation finds them set. The generators object below
                // follows the same order.
                go->SetActive(false);
                go->AddComponent<Realtime::RealtimeView>()->SetViewID(kManagerView);
                auto* m = go->AddComponent<PickableManager>();
                m->hpPackPickupSound = "event:/hp";
                m->crystalPickupSound = "event:/gem";
                go->SetActive(true);
                auto* gg = w.CreateGameObject("Generators");
                gg->SetActive(false);
                gg->AddComponent<Realtime::RealtimeView>()->SetViewID(kGeneratorsView);
                generators.push_back(gg->AddComponent<PickableGeneratorsManager>());
                gg->SetActive(true);
                managers.push_back(m);
                // The handler runs long after this loop has ended, so i is captured by value; a
                // reference would dangle.
                m->Picked.Add([this, i](PickableItem* item, PlayerBaseEntity* p) {
                    // Ids are copied instead of keeping the pointers: the manager has already
                    // dropped a collected item by the time a test looks at this list.
                    picked[i].emplace_back(item->Id(), p->PlayerId());
                }).Detach();
                m->PickableSpawned.Add([this, i](PickableItem*) { ++spawned[i]; }).Detach();
                PickableManager::S().AnyPicked.Add([this, i](PickableItem*, PlayerBaseEntity*) { ++anyPicked[i]; }).Detach();
            });
        }
        // Player ids run one ahead of client numbers: client 0 plays "p1" and client 1 plays "p2".
        // The collections below name their collector by these strings.
        ASSERT_TRUE(rig.Join(0, 1, "p1"));
        ASSERT_TRUE(rig.Join(1, 2, "p2"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(1, {5, 0, 0});
        rig.hub.Step(5);
    }
    Realtime::HubRoom& Room() { return *rig.hub.hub().FindRoom("duel"); }
    // Sends as the room, not as a player; the managers refuse throws and collections that a player
    // sends. The two steps deliver the call to both clients, so callers can assert straight
    // afterwards.
    void PluginSends(int32_t view, RealtimeCode code, RealtimeList args) {
        Room().SendCall(view, Code(code), std::move(args));
        rig.hub.Step(2);
    }
    int32_t Actor(size_t i) { return rig.hub.Client(i).LocalActor(); }
    // Client i's own copy of its own player. For client i's copy of client j's player use
    // rig.Of(i, Actor(j)).
    PlayerBaseEntity& Me(size_t i) { return rig.Of(i, Actor(i)); }
    // Searches the client's whole log. The fixture does not clear it, so a match may stem from any
    // earlier step of the same test.
    bool Logged(size_t i, const std::string& part) { return rig.hub.World(i).HasLineContaining(part); }
};

// Covers calls arriving in the wrong order. The collection of the unknown id 7 is parked in
// PendingCollects; the throw of 7 then finds it, raises both picked events at once and leaves
// nothing in the table, without PickableSpawned being raised.
TEST_F(PickablesTest, ACollectionBeforeItsThrowWaitsThenFiresWithoutTheSpawnedEvent) {
    PluginSends(kManagerView, RealtimeCode::CollectPickableRPC, {int32_t(7), std::string("p2")});
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(managers[i]->PendingCollects().size(), 1u);
        EXPECT_TRUE(picked[i].empty());
    }
    PluginSends(kManagerView, RealtimeCode::ThrowPickableRPC, {int32_t(7), int32_t(PickableType::Gem), glm::vec3(1, 0, 1)});
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(managers[i]->PendingCollects().empty());
        ASSERT_EQ(picked[i].size(), 1u) << i;
        EXPECT_EQ(picked[i][0], std::make_pair(int32_t(7), std::string("p2")));
        EXPECT_EQ(anyPicked[i], 1);
        EXPECT_EQ(spawned[i], 0);
        EXPECT_TRUE(managers[i]->Pickables().empty());  // forgotten
        EXPECT_FALSE(managers[i]->HasType(PickableType::Gem));  // and never left lying
    }
    // A later confirmation of the same id waits again; nothing is collected twice.
    PluginSends(kManagerView, RealtimeCode::CollectPickableRPC, {int32_t(7), std::string("p1")});
    EXPECT_EQ(picked[0].size(), 1u);
    EXPECT_EQ(managers[0]->PendingCollects().size(), 1u);
}

// The first throw of an id wins. The second throw of id 1 is logged and dropped, so the target
// stays (3, 0, 3) and does not become (2, 0, 2), and the spawn count stays 1.
TEST_F(PickablesTest, ThrowsSpawnOnceFromThePluginOnlyAndInTheShapeTheyCome) {
    // With four values the last vector is where the item lands; the three-value form carries a
    // single position.
    PluginSends(kManagerView, RealtimeCode::ThrowPickableRPC,
                {int32_t(1), int32_t(PickableType::HealthPack), glm::vec3(1, 0, 1), glm::vec3(3, 0, 3)});
    PluginSends(kManagerView, RealtimeCode::ThrowPickableRPC, {int32_t(1), int32_t(PickableType::HealthPack), glm::vec3(2, 0, 2)});
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(managers[i]->Pickables().size(), 1u);
        PickableItem* item = managers[i]->GetById(1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ThrowTarget(), glm::vec3(3, 0, 3));
        EXPECT_EQ(spawned[i], 1);
        EXPECT_TRUE(Logged(i, "Pickable with ID 1 already throwed!"));
        EXPECT_TRUE(managers[i]->HasType(PickableType::HealthPack));
        EXPECT_FALSE(managers[i]->HasType(PickableType::DamagePack));
    }
    // The wrong count of values, and a throw or collection sent by a player, change nothing.
    PluginSends(kManagerView, RealtimeCode::ThrowPickableRPC, {int32_t(2), int32_t(PickableType::Gem)});
    rig.On(1, [&] {
        // Client 1 sends through its own view to all, itself included. Id 1 does exist, so an
        // accepted collection would show in picked, and an accepted throw of id 3 would raise the
        // table to two items.
        auto* v = managers[1]->GetComponent<Realtime::RealtimeView>();
        v->SendCall(Code(RealtimeCode::ThrowPickableRPC), RealtimeTarget::All,
                    {int32_t(3), int32_t(PickableType::Gem), glm::vec3(0)});
        v->SendCall(Code(RealtimeCode::CollectPickableRPC), RealtimeTarget::All, {int32_t(1), std::string("p2")});
    });
    rig.hub.Step(2);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(Logged(i, "ThrowPickableRPC: wrong parameters"));
        EXPECT_EQ(managers[i]->Pickables().size(), 1u) << i;
        EXPECT_TRUE(picked[i].empty());
    }
    EXPECT_TRUE(Logged(0, "not from the room plugin"));
}

// The variant follows a running count of gems with three looks: ids 1 to 4 show 0, 1, 2 and 0
// again. None is collected in between, so the cycle does not depend on items being returned.
TEST_F(PickablesTest, GemsCycleTheirVariantsOverAllGemsOfTheMatch) {
    std::vector<int32_t> shown;
    for (int32_t id = 1; id <= 4; ++id) {
        PluginSends(kManagerView, RealtimeCode::ThrowPickableRPC, {id, int32_t(PickableType::Gem), glm::vec3(id, 0, 0)});
        shown.push_back(managers[0]->GetById(id)->ShownVariant());
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 0}));
}

TEST_F(PickablesTest, AHealthPackHealsTheLocalCollectorByItsShareOrItsValueAndSoundsAndShowsEverywhere) {
    // Starting from 10 health with a maximum of 100, a share of 0.3 adds 30 and gives 40. A share
    // of 0 falls back to the fixed value: 10 + 200 is cut to 100.
    struct Case {
        float proportion;
        float expected;
    };
    int32_t id = 0;
    for (const Case c : {Case{0.3f, 30.0f + 10.0f}, Case{0.0f, 100.0f}}) {
        // Besides naming the item, id counts the rounds, so the totals of pick-ups and sounds are
        // compared with it below.
        ++id;
        PluginSends(kManagerView, RealtimeCode::ThrowPickableRPC, {id, int32_t(PickableType::HealthPack), glm::vec3(0)});
        for (size_t i = 0; i < 2; ++i) {
            rig.On(i, [&] {
                auto* h = dynamic_cast<HealBonus*>(managers[i]->GetById(id));
                ASSERT_NE(h, nullptr);
                h->healProportion = c.proportion;
                // Larger than the maximum on purpose: if the first case used this value instead of
                // the share, health would end at 100 and not at 40.
                h->healValue = 200.0f;
            });
        }
        // Each round starts from 10 again; otherwise the second would begin at the 40 left by the
        // first.
        rig.On(0, [&] { Me(0).SetCurrentHealth(10.0f); });
        // The collector's client touches it first: pick-up visuals now, the collection asked of the plugin.
        rig.On(0, [&] { managers[0]->GetById(id)->OnTouched(Me(0).characterController.Get()); });
        rig.hub.Step(2);
        auto* plugin = rig.hub.Plugin("duel");
        ASSERT_FALSE(plugin->calls.empty());
        EXPECT_EQ(plugin->calls.back().call.code, Code(RealtimeCode::CollectPickableRPC));
        // After the touch the item is no longer spawned on the collector's client but is still in
        // the manager's table, where the confirmation has to find it by id.
        EXPECT_FALSE(managers[0]->GetById(id)->IsSpawned());
        PluginSends(kManagerView, RealtimeCode::CollectPickableRPC, {id, std::string("p1")});
        rig.On(0, [&] { EXPECT_FLOAT_EQ(Me(0).CurrentHealth(), c.expected); });
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(picked[i].size(), static_cast<size_t>(id));
            rig.On(i, [&] {
                EXPECT_EQ(Audio::AudioSystem::Current().Count(Audio::AudioOp::OneShot, "event:/hp"), id);
                // Actor(0) on both clients: each one must show the effect on its own copy of the
                // collector.
                EXPECT_TRUE(rig.Of(i, Actor(0)).IsEffectShown(PlayerEffectType::Healing)) << "on client " << i;
            });
        }
    }
}

// The shipped damage pack is a buff pickup: the collector's own client applies its buff and tells
// the entity; every client shows the damage-up effects on the collector.
TEST_F(PickablesTest, ADamagePackBuffsItsCollectorOnItsOwnClientAndShowsDamageUpEverywhere) {
    std::vector<BuffType> notified;
    rig.On(0, [&] { Me(0).BuffNotified.Add([&](BuffType t) { notified.push_back(t); }).Detach(); });
    PluginSends(kManagerView, RealtimeCode::ThrowPickableRPC, {1, int32_t(PickableType::DamagePack), glm::vec3(0)});
    for (size_t i = 0; i < 2; ++i) {
        rig.On(i, [&] {
            auto* pack = dynamic_cast<BuffBonus*>(managers[i]->GetById(1));
            ASSERT_NE(pack, nullptr) << "the shipped template is a buff pickup";
            EXPECT_EQ(pack->buff.buffType, BuffType::DamagePack);
            EXPECT_TRUE(pack->buff.isTemporary);
        });
    }
    rig.On(0, [&] { managers[0]->GetById(1)->OnTouched(Me(0).characterController.Get()); });
    rig.hub.Step(2);
    PluginSends(kManagerView, RealtimeCode::CollectPickableRPC, {1, std::string("p1")});
    // 1 is the neutral multiplier, the value the other client still reports further down.
    float multiplier = 1;
    rig.On(0, [&] {
        multiplier = Quillory::Abilities::BuffsManager::Of(Engine::World::Current())
                         .GetMultiplier(Me(0).BuffReceiverID(), BuffType::DamagePack);
    });
    EXPECT_GT(multiplier, 1.0f);
    // Comparing the whole list also proves that the notice came exactly once, although both a
    // touch and a confirmation were handled.
    EXPECT_EQ(notified, std::vector<BuffType>{BuffType::DamagePack});
    rig.On(1, [&] {
        EXPECT_FLOAT_EQ(Quillory::Abilities::BuffsManager::Of(Engine::World::Current())
                            .GetMultiplier(rig.Of(1, Actor(0)).BuffReceiverID(), BuffType::DamagePack),
                        1.0f)
            << "not applied on the other client: it comes by remote call";
    });
    for (size_t i = 0; i < 2; ++i) {
        rig.On(i, [&] {
            PlayerBaseEntity& collector = rig.Of(i, Actor(0));
            EXPECT_TRUE(collector.IsEffectShown(PlayerEffectType::DamageUp));
            EXPECT_TRUE(collector.IsEffectShown(PlayerEffectType::DamageUpTrail));
        });
    }
}

// When no player has the collector's id, the item still leaves the table and its type is no longer
// reported, but Picked is not raised because there is nobody to pass to it.
TEST_F(PickablesTest, AnUnknownCollectorStillTakesTheItemOutAndACrowdOfEarlyCollectionsIsCapped) {
    PluginSends(kManagerView, RealtimeCode::ThrowPickableRPC, {int32_t(1), int32_t(PickableType::DamagePack), glm::vec3(0)});
    PluginSends(kManagerView, RealtimeCode::CollectPickableRPC, {int32_t(1), std::string("gone")});
    EXPECT_TRUE(managers[0]->Pickables().empty());
    EXPECT_TRUE(picked[0].empty());
    EXPECT_FALSE(managers[0]->HasType(PickableType::DamagePack));
    // Sends five collections more than the list may hold, with ids from 100 upwards. The oldest
    // give way, so 100 to 104 are gone and 105 stands at the front.
    for (int32_t id = 100; id < 100 + static_cast<int32_t>(PickableManager::kMaxPendingCollects) + 5; ++id) {
        // Calls the room directly, as PluginSends would step the hub after each call; here the
        // whole crowd is delivered together.
        Room().SendCall(kManagerView, Code(RealtimeCode::CollectPickableRPC), {id, std::string("p1")});
    }
    rig.hub.Step(2);
    ASSERT_EQ(managers[0]->PendingCollects().size(), PickableManager::kMaxPendingCollects);
    EXPECT_EQ(managers[0]->PendingCollects().front().id, 105);
}

// The plugin's answer names the item and the moment it is due. The indication rests until one
// generation time before that moment, then rises to 1, and only then does the item exist.
TEST_F(PickablesTest, AGeneratorHoldsItsIndicationThenFillsOverItsPeriodAndSpawnsWhenFull) {
    // The item is due in 5 s. A period of 2 s leaves 3 s of waiting; a period of 0 means no wait,
    // and the fill spreads over the full 5 s.
    struct Case {
        float generationTime;
        float holdSeconds;  // before the indication starts to fill
    };
    int32_t id = 10;
    int32_t generatorId = 0;
    for (const Case c : {Case{2.0f, 3.0f}, Case{0.0f, 0.0f}}) {
        ++generatorId;
        ++id;
        PickableGenerator* g = nullptr;
        Probe* probe = nullptr;
        rig.On(0, [&] {
            auto* go = Engine::World::Current().CreateGameObject("Generator");
            go->SetActive(false);
            probe = go->AddComponent<Probe>();
            g = go->AddComponent<PickableGenerator>();
            g->ID = generatorId;
            g->generationTime = c.generationTime;
            g->pickableType = PickableType::HealthPack;
            g->progressIndication = probe;
            go->SetActive(true);
        });
        rig.hub.Step(2);
        EXPECT_EQ(probe->values, (std::vector<float>{0.0f}));
        int32_t stamp = 0;
        rig.On(0, [&] {
            // The due time is a stamp on the room's clock, 5000 ms ahead of the client's present
            // reading of it.
            stamp = ServerClock::Stamp(ServerClock::NowMs(rig.hub.Client(0)) + 5000);
        });
        // A real answer reaches every client; only client 0 holds this generator.
        Room().SendCall(kGeneratorsView, Code(RealtimeCode::ThrowPickableRPC), {generatorId, id, stamp}, {Actor(0)});
        rig.hub.Step(1);
        // Drops anything written up to the arrival of the answer, so the list below holds only
        // what comes during the hold.
        probe->values.clear();
        // Sixty frames make a second. Three seconds give 180 - 6 = 174 frames, the margin keeping
        // the check short of the point where filling starts; no hold gives -6, which skips the
        // check.
        const int holdFrames = static_cast<int>(c.holdSeconds * 60.0f) - 6;
        if (holdFrames > 0) {
            rig.hub.Step(holdFrames);
            EXPECT_TRUE(probe->values.empty());
        }
        // Lands early in the fill. In the first case about 3.4 s have passed, 0.4 s into a 2 s
        // fill, so roughly 0.2; in the second about 0.5 s of 5 s, so roughly 0.1.
        rig.hub.Step(30);
        ASSERT_FALSE(probe->values.empty());
        EXPECT_GT(probe->values.back(), 0.0f);
        EXPECT_LT(probe->values.back(), 0.5f);
        EXPECT_EQ(managers[0]->GetById(id), nullptr);
        // Goes past the due time in both cases: 1 + 174 + 30 + 120 = 325 frames, or 1 + 30 + 300 =
        // 331, where 300 are needed.
        rig.hub.Step(static_cast<int>((5.0f - c.holdSeconds) * 60.0f));
        ASSERT_NE(managers[0]->GetById(id), nullptr);
        EXPECT_FLOAT_EQ(probe->values.back(), 1.0f);
    }
    // The generator reported itself to the plugin; a second one under an id in use is refused.
    auto* plugin = rig.hub.Plugin("duel");
    bool reported = false;
    for (const auto& call : plugin->calls) reported = reported || call.call.code == Code(RealtimeCode::PickableGeneratorInfoRPC);
    EXPECT_TRUE(reported);
    rig.On(0, [&] {
        auto* go = Engine::World::Current().CreateGameObject("Twin");
        // This object is active before its ID is set, so the registration that logs ID 1 must read
        // the field later, during the steps below.
        go->AddComponent<PickableGenerator>()->ID = 1;
    });
    rig.hub.Step(2);
    EXPECT_TRUE(Logged(0, "PickableGenerator with ID 1 already registered!"));
}

TEST_F(PickablesTest, OnlyALiveLocalPlayerPicksUpAndAWallEndsAThrowWhereTheItemIs) {
    PluginSends(kManagerView, RealtimeCode::ThrowPickableRPC, {int32_t(1), int32_t(PickableType::Gem), glm::vec3(0)});
    // Number of calls the plugin has received so far. If it is unchanged after the refused
    // touches, no collection was requested.
    auto plugin = [&] { return rig.hub.Plugin("duel")->calls.size(); };
    const size_t before = plugin();
    rig.On(0, [&] {
        PickableItem* gem = managers[0]->GetById(1);
        gem->OnTouched(rig.Of(0, Actor(1)).characterController.Get());  // another client's player
        EXPECT_TRUE(gem->IsSpawned());
        Me(0).Kill();
        gem->OnTouched(Me(0).characterController.Get());  // a dead one
        EXPECT_TRUE(gem->IsSpawned());
    });
    rig.hub.Step(2);
    EXPECT_EQ(plugin(), before);

    rig.On(0, [&] {
        // A throw in flight that meets a wall stops there, ready to be picked up.
        PickableItem* gem = managers[0]->GetById(1);
        auto* mover = gem->gameObject()->AddComponent<BaseObjectMover>();
        gem->trowMover = mover;
        // Respawns the same item directly, without the manager, as id 9 flying towards (6, 0, 0).
        // Its pickup trigger stays off during the flight.
        gem->Spawn(9, glm::vec3(0), glm::vec3(6, 0, 0));
        EXPECT_FALSE(gem->pickupTrigger->enabled());
        EXPECT_FALSE(mover->IsStopped());
        // Places the item part of the way along by hand. The wall must end the throw here, so the
        // target becomes (2, 0, 0) and not the original (6, 0, 0).
        gem->transform()->SetPosition(glm::vec3(2, 0, 0));
        auto* wall = Engine::World::Current().CreateGameObject("Wall")->AddComponent<Engine::BoxCollider>();
        gem->OnTouched(wall);
        EXPECT_TRUE(mover->IsStopped());
        EXPECT_TRUE(gem->pickupTrigger->enabled());
        EXPECT_EQ(gem->ThrowTarget(), glm::vec3(2, 0, 0));
    });
}

TEST_F(PickablesTest, AnAbilityPickupPointsUpWithItsSlotsSkillForAPlayerWhoCanTakeIt) {
    PluginSends(kManagerView, RealtimeCode::ThrowPickableRPC, {int32_t(1), int32_t(PickableType::AbilityLegendary), glm::vec3(0)});
    rig.On(0, [&] {
        auto* item = dynamic_cast<AbilityPickableItem*>(managers[0]->GetById(1));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->rarity, AbilityRarity::Legendary);
        auto* w = &Engine::World::Current();
        item->upArrow = w->CreateGameObject("Up", item->transform())->AddComponent<Render::MeshRenderer>();
        item->downArrow = w->CreateGameObject("Down", item->transform())->AddComponent<Render::MeshRenderer>();
        item->upArrow->SetSharedMaterial(std::make_shared<Render::Material>());
        // The links are callbacks, so the test supplies the player and the skill texture itself
        // and can record which rarity is asked for.
        item->abilityLinks.localPlayer = [&]() -> PlayerBaseEntity* { return &Me(0); };
        std::vector<AbilityRarity> asked;
        item->abilityLinks.skillTexture = [&](AbilityRarity r) {
            asked.push_back(r);
            return std::string("skill_legendary");
        };
        item->RefreshIndication();
        EXPECT_TRUE(item->upArrow->enabled());
        EXPECT_FALSE(item->downArrow->enabled());
        EXPECT_EQ(item->upArrow->material()->mainTexture(), "skill_legendary");
        // One refresh asks for the texture once, with the item's own rarity.
        EXPECT_EQ(asked, (std::vector<AbilityRarity>{AbilityRarity::Legendary}));
    });
}

}  // namespace
