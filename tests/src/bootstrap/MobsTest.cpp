/*
 * Runs the mobs on a hub of one to three clients, each with an engine world of its own and the mob
 * test map, and compares what the room owner's mobs do with what the other clients' copies show.
 * Start joins the clients and loads the map, StartMobs spawns the drawn group, and a test then
 * damages, moves or hands over mobs and steps the hub until timers, calls and streams have taken
 * effect. Instance() answers for the current world, so code that uses it enters a World::Scope of
 * the client it acts for. FakeUnit serves where a target or dealer in one world is enough; Human
 * spawns the networked player that other clients see too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "HubMatchClients.h"
#include "MatchClients.h"
#include "bots/planner/AntAIAgent.h"
#include "bots/planner/AntAIState.h"
#include "combat/CombatEntity.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/HpBarUI.h"
#include "match/hud/PreShootVisualContainer.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BaseShootWeapon.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/scene/GameController.h"
#include "match/combat/weapons/CombatWeaponMediatorTargetGetter.h"
#include "match/scene/IMatchMobs.h"
#include "platform/engine/Services.h"
#include "matchbase/ITargetEventSources.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "mobs/MobAnimatorController.h"
#include "mobs/MobBaseController.h"
#include "mobs/MobNetworkController.h"
#include "mobs/MobSense.h"
#include "mobs/MobSoundsController.h"
#include "mobs/MobsSpawnController.h"
#include "mobs/SpawnPointMob.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/render/Renderer.h"
#include "platform/tween/UITweener.h"
#include "support/ScriptedPlugin.h"
#include "support/TestHub.h"
#include "visuals/AboveHeadUIController.h"
#include "visuals/DamagePopup.h"
#include "visuals/DamagePopupController.h"

using namespace Quillory::Mobs;
using Quillory::Match::InGameTargets;
using Quillory::Match::ITargetable;
using Quillory::Match::PlayerBaseEntity;

namespace {

using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

// A unit standing somewhere: it can be aimed at, damaged by anyone not on its team, and killed.
class FakeUnit : public Engine::Behaviour,
                 public IDamageable,
                 public IDamageDealer,
                 public ITargetable,
                 public Quillory::Match::IKilledDamagableSource {
  public:
    // One text serves as damageable id and dealer id. Unit registers the dealer and OnDestroy
    // takes it out by this text, so it must not change in between.
    std::string id;
    // The default makes a unit an enemy of the mobs. Passing kMobTeam to Unit makes it one of
    // theirs, and the mobs then ignore its damage.
    int32_t team = 1;
    // The unit keeps no health of its own: it is alive until a test calls Kill().
    bool killed = false;
    // Mobs that hold this unit as their target learn of its death from this event; they need no
    // sensing and no hub step for it.
    Engine::Event<IDamageable*> killedEvent;

    // The interface asks through a const method but hands out a mutable transform, hence the cast.
    // It is well defined because Unit gets its units from AddComponent as non-const objects.
    Engine::Transform* mainTransform() const override { return const_cast<FakeUnit*>(this)->transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override { return id; }
    // The dealer is tested first, so a null dealer is refused before its team is read. A unit of
    // team 1 refuses another dealer of team 1 and accepts one of kMobTeam, until it is killed.
    bool IsCanBeDamaged(IDamageDealer* dealer) const override { return dealer && dealer->CurrentTeam() != team && !killed; }
    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return team; }
    // A unit exists in the one world it was made in and has no networked copy, so whoever asks
    // there is on its controlling client.
    bool IsMine() const override { return true; }
    IDamageable* Damageable() const override { return const_cast<FakeUnit*>(this); }
    void EnableTargetMark(bool) override {}
    // Aims one unit above the feet: a unit standing at (8, 0, 3) is aimed at (8, 1, 3).
    glm::vec3 AimPoint() const override { return const_cast<FakeUnit*>(this)->transform()->position() + glm::vec3(0, 1, 0); }
    Engine::Event<IDamageable*>& OnKilledDamagable() override { return killedEvent; }
    // The flag is set before the event goes out, so a listener that asks IsKilled() during the
    // event already hears true. Calling it twice raises the event twice.
    void Kill() {
        killed = true;
        killedEvent.Raise(this);
    }
    // Leaves the registry as a real unit does, so it holds no relay to a unit that is gone.
    void OnDestroy() override {
        // The registry is taken from the unit's own world and not from the current scope, since a
        // unit may be destroyed while another world is current. A world without a registry is
        // skipped. The three calls undo the three registrations made in Unit.
        if (InGameTargets* t = InGameTargets::Of(*world())) {
            t->UnregisterDealer(id);
            t->UnregisterTargetable(*this);
            t->RemoveTargetable(*this);
        }
    }
};

// Passing true takes in inactive objects as well, so mobs hidden on spawn are found. Dead mobs are
// listed until they are removed, and so are copies that were never set up; callers filter by
// IsKilled or IsSetUp where that matters.
std::vector<MobBaseController*> AllMobs(Engine::World& w) {
    std::vector<MobBaseController*> out;
    for (Engine::GameObject* root : w.RootObjects())
        for (MobBaseController* m : root->GetComponentsInChildren<MobBaseController>(true)) out.push_back(m);
    // Sorted by id, so that index k means the same mob in two clients' lists. The order is that of
    // texts, where "mob10" comes before "mob9", which does no harm as both clients sort the same
    // ids.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->idDealer() < b->idDealer(); });
    return out;
}

// Finds a mob by the name of its spawn point. By default dead mobs are passed over, so between a
// death and the revival the answer is null, and after the revival it is the new mob although the
// old body may still be there. A mob without a spawn point is never returned.
MobBaseController* MobAt(Engine::World& w, const std::string& pointName, bool alive = true) {
    for (MobBaseController* m : AllMobs(w))
        if (m->SpawnPoint() && m->SpawnPoint()->gameObject()->name() == pointName && (!alive || !m->IsKilled())) return m;
    return nullptr;
}

// Clients on one hub with the composition root's wiring, each with the mob test map loaded; the
// group draw always takes the first group ("GroupA": a passive melee mob at (8, 0, 0) that revives
// after 5 s, an aggressive ranged mob at (-8, 0, 0) that does not).
class MobsTest : public ::testing::Test {
  protected:
    // The lambda given to Add prepares each world before its map loads, so the mode, the running
    // match and the group draw are settled by the time mobs are spawned. A failed ASSERT ends just
    // this helper and not the test that called it, which is one reason why the tests check the
    // mobs they look up.
    void Start(size_t clients) {
        hub.AttachPlugin();
        Testing::HubMatchClients::Add(hub, clients, [](size_t, Engine::World& w) {
            Testing::MatchClients::UseStats(Testing::MatchClients::DuelStats());
            Quillory::Match::PlayerConfigurator::S().defaults.currentMode = [] { return Quillory::Match::GameMode::BattleRoyale; };
            // No match controller runs here: the agents think as in a running match.
            Anthill::AI::AntAIAgent::S().isMatchRunning = [] { return true; };
            // The replacement is set in the statics of this world and ignores the count it is
            // given. Index 0 is in range as long as the map has a group, and the test map has two.
            w.Statics<MobsSpawnController>().randomIndex = [](int32_t) { return 0; };
        });
        // Client i joins as "u" plus i + 1, so client 0 is u1 and client 1 is u2; Human finds its
        // player by the same name. Client 0 joins first and is the room owner whose mobs report
        // IsMine(). The joins are finished before the first map is loaded.
        for (size_t i = 0; i < clients; ++i)
            ASSERT_TRUE(Testing::HubMatchClients::Join(hub, i, "mobs", int32_t(i) + 1, "u" + std::to_string(i + 1)));
        for (size_t i = 0; i < clients; ++i) {
            Engine::World::Scope s(W(i));
            ASSERT_TRUE(W(i).Scenes().LoadSceneImmediate("MobsTest"));
        }
        hub.Step(2);
    }
    // Indexes follow the hub's present list of clients: after RemoveClient(0) the former client 1
    // is W(0).
    Engine::World& W(size_t i) { return hub.World(i).world(); }
    // The match controller's mob start, as the match scene calls it on every client.
    void StartMobs() {
        // The service is looked up in each client's own world and called inside its scope. Calling
        // it on the other clients as well adds no mobs: two clients still end up with one group of
        // two.
        for (size_t i = 0; i < hub.Count(); ++i) {
            Engine::World::Scope s(W(i));
            auto& services = Engine::Services::Of(W(i));
            ASSERT_TRUE(services.IsBound<Quillory::Match::IMatchMobs>());
            services.Get<Quillory::Match::IMatchMobs>().StartMobs();
        }
        // A few steps pass so that the owner's room objects reach the other clients and the copies
        // there are set up before a test looks for them.
        hub.Step(6);
    }
    // The unit is registered in the world of client i alone, so just the mobs of that client can
    // sense it. A test that wants a mob to choose it therefore puts it on the client that owns the
    // mob. It is placed before it is registered, so the registry never holds it at the origin.
    FakeUnit* Unit(size_t i, const std::string& id, glm::vec3 at, int32_t team = 1) {
        Engine::World::Scope s(W(i));
        auto* u = W(i).CreateGameObject(id)->AddComponent<FakeUnit>();
        u->id = id;
        u->team = team;
        u->transform()->SetPosition(at);
        InGameTargets::Instance()->RegisterDealer(*u);
        InGameTargets::Instance()->RegisterTargetable(*u);
        InGameTargets::Instance()->AddTargetable(*u);
        return u;
    }
    // Spawns the player through the network client, so the other clients receive copies. The
    // result is the object in client i's own world; the copy in another world has to be asked for
    // with that world's index. The quaternion is the identity, with w written first.
    PlayerBaseEntity* Human(size_t i, glm::vec3 at) {
        {
            Engine::World::Scope s(W(i));
            hub.Client(i).Instantiate("Player", at, glm::quat(1, 0, 0, 0), {false});
        }
        hub.Step(4);
        return Testing::HubMatchClients::Player(hub, i, "u" + std::to_string(i + 1));
    }
    // Each comparison adds 0 or 1. The count covers the plugin's whole record, which is not
    // cleared here, so a test compares totals: two deaths give 2, and a later 2 means that nothing
    // more was sent.
    size_t PluginCalls(uint8_t code) {
        size_t n = 0;
        for (const auto& c : hub.Plugin("mobs")->calls) n += c.call.code == code;
        return n;
    }
    // gtest builds a new fixture object for each test, so clients, rooms and recorded plugin calls
    // do not carry over from one test to the next.
    Testing::TestHub hub;
};

TEST_F(MobsTest, TheTemplatesAndTheTestMapLoadThroughTheirReaders) {
    Start(1);
    Engine::World::Scope s(W(0));
    MobsSpawnController* spawner = MobsSpawnController::Instance();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->spawnPointsGroups.size(), 2u);
    EXPECT_TRUE(spawner->CurrentGroupPoints().empty()) << "no group is chosen before the spawn";
    for (size_t g = 0; g < 2; ++g) {
        ASSERT_EQ(spawner->spawnPointsGroups[g].spawnPoints.size(), 2u);
        for (size_t p = 0; p < 2; ++p) {
            SpawnPointMob* point = spawner->spawnPointsGroups[g].spawnPoints[p].Get();
            ASSERT_NE(point, nullptr) << g << "/" << p;
            EXPECT_EQ(point->spawnPointIndex, int32_t(p));
            // Both groups are laid out alike: point 0 revives its mob and point 1 does not. The
            // revival test relies on this for the melee and the ranged mob of GroupA.
            EXPECT_EQ(point->RevivingMob, p == 0);
            EXPECT_NE(point->directionSpawnMobTexture.Get(), nullptr);
            EXPECT_EQ(spawner->FindPoint(int32_t(g), int32_t(p)), point);
        }
    }
    // With two groups of two points, group 2 and point 5 are both past the end. The answer has to
    // be null, because copies look their point up by numbers that arrive with the spawn data.
    EXPECT_EQ(spawner->FindPoint(2, 0), nullptr);
    EXPECT_EQ(spawner->FindPoint(0, 5), nullptr);

    for (const char* name : {"MeleeMob", "RangeMob"}) {
        auto t = Engine::Resources::Current().LoadTemplate(std::string("Mobs/") + name);
        ASSERT_NE(t, nullptr) << name;
        Engine::GameObject* go = Engine::Resources::Current().Instantiate(*t);
        ASSERT_NE(go, nullptr) << name;
        auto* mob = go->GetComponent<MobBaseController>();
        ASSERT_NE(mob, nullptr) << name;
        // These references are filled from the template, so a link the template fails to resolve
        // shows up here by the mob's name and not later as a null in the middle of a fight.
        EXPECT_TRUE(mob->mobAiAgent && mob->mobSense && mob->mobNetworkController && mob->mobAnimatorController &&
                    mob->navMeshAgent && mob->damagableCollider && mob->_baseWeapon && mob->targetMarkTweener &&
                    mob->soundsController && mob->deadEffect && mob->shadow)
            << name;
        EXPECT_TRUE(mob->mobAiAgent->HasScenario()) << name;
        EXPECT_GT(mob->maxHealth, 0.0f) << name;
        // The ranged mob's weapon must be a BaseShootWeapon and the melee mob's must not. The
        // bullet test below casts the ranged weapon without checking the result, so it leans on
        // this line.
        EXPECT_EQ(std::string(name) == "RangeMob",
                  dynamic_cast<Quillory::Match::BaseShootWeapon*>(mob->_baseWeapon.Get()) != nullptr);
        // The scenario's states come from their templates when the agent starts.
        mob->mobAiAgent->Init(mob->mobSense.Get());
        EXPECT_FALSE(mob->mobAiAgent->Failed()) << name;
        for (const char* state : {"Idle", "Walk", "Attack"}) EXPECT_TRUE(mob->mobAiAgent->HasState(state)) << state;
        // The mob goes at once, so it is out of the world before the next template is built.
        W(0).DestroyImmediate(go);
    }
}

TEST_F(MobsTest, TheOwnerSpawnsOneGroupAsRoomObjectsAndEveryClientSetsUpTheSameMobs) {
    Start(2);
    StartMobs();
    std::vector<MobBaseController*> mobs[2] = {AllMobs(W(0)), AllMobs(W(1))};
    ASSERT_EQ(mobs[0].size(), 2u);
    ASSERT_EQ(mobs[1].size(), 2u) << "the other client only takes copies";
    for (size_t k = 0; k < 2; ++k) {
        auto* view = mobs[0][k]->GetComponent<Realtime::RealtimeView>();
        EXPECT_TRUE(view->IsRoomObject());
        // The id is made from the network view's number, which is the same on each client: view 12
        // gives "mob12" in both worlds. That is how a dealer id sent by one client finds the right
        // mob on another.
        EXPECT_EQ(mobs[0][k]->idDealer(), "mob" + std::to_string(view->ViewID()));
        EXPECT_EQ(mobs[1][k]->idDealer(), mobs[0][k]->idDealer());
        EXPECT_TRUE(mobs[0][k]->IsMine());
        EXPECT_FALSE(mobs[1][k]->IsMine());
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(mobs[i][k]->IsSetUp()) << i;
            EXPECT_EQ(mobs[i][k]->CurrentTeam(), kMobTeam);
            ASSERT_NE(mobs[i][k]->SpawnPoint(), nullptr);
            EXPECT_EQ(mobs[i][k]->SpawnPoint()->transform()->parent()->gameObject()->name(), "GroupA");
            Engine::World::Scope s(W(i));
            // The registry belongs to the current world, so the same id must lead to client i's
            // own copy and not to the owner's object.
            EXPECT_EQ(InGameTargets::Instance()->GetDealerById(mobs[i][k]->idDealer()), mobs[i][k]);
        }
        EXPECT_EQ(mobs[0][k]->SpawnPoint()->gameObject()->name(), mobs[1][k]->SpawnPoint()->gameObject()->name());
    }
    Engine::World::Scope s(W(0));
    EXPECT_EQ(MobsSpawnController::Instance()->CurrentGroupPoints().size(), 2u);
}

// Whether a mob starts active on the owner: the spawner's setting, unless its point keeps it hidden
// (a later wave in the same group). The other clients activate their copies whatever the owner does.
struct SpawnVisibilityCase {
    // The owner's result follows from the two settings: the melee mob is active when the spawner
    // shows and its point does not hide, and the ranged mob, whose point never hides it here,
    // simply follows the spawner. With true and true the melee mob is inactive and the ranged one
    // active.
    bool spawnerShows;
    bool meleeHidden;
    bool meleeActive;
    bool rangeActive;
};

class MobsSpawnVisibilityTest : public MobsTest, public ::testing::WithParamInterface<SpawnVisibilityCase> {};

TEST_P(MobsSpawnVisibilityTest, APointHiddenOnSpawnKeepsItsMobInactiveOnTheOwnerWhateverTheSpawnerShows) {
    const SpawnVisibilityCase c = GetParam();
    Start(2);
    {
        Engine::World::Scope s(W(0));
        MobsSpawnController* spawner = MobsSpawnController::Instance();
        ASSERT_NE(spawner, nullptr);
        // Both settings are changed before StartMobs, as they are read when the mobs spawn, and on
        // the owner alone. Point 0 of group 0 is the one named "Melee".
        spawner->showOnSpawn = c.spawnerShows;
        spawner->spawnPointsGroups[0].spawnPoints[0]->hiddenOnSpawn = c.meleeHidden;
    }
    StartMobs();
    // These lookups also find inactive mobs, so a null here means that a mob was not spawned, not
    // that it is hidden.
    MobBaseController* melee = MobAt(W(0), "Melee");
    MobBaseController* range = MobAt(W(0), "Range");
    ASSERT_TRUE(melee && range);
    EXPECT_EQ(melee->gameObject()->activeSelf(), c.meleeActive);
    EXPECT_EQ(range->gameObject()->activeSelf(), c.rangeActive);
    {
        Engine::World::Scope s(W(0));
        EXPECT_EQ(InGameTargets::Instance()->Mobs().size(), 2u) << "a hidden mob is still one of the match's mobs";
    }
    for (const char* point : {"Melee", "Range"}) {
        MobBaseController* copy = MobAt(W(1), point);
        ASSERT_NE(copy, nullptr) << point;
        EXPECT_TRUE(copy->gameObject()->activeSelf()) << point;
    }
}

// The four combinations of the two settings. The last two rows show that a point can hide its mob
// but cannot show one against the spawner.
INSTANTIATE_TEST_SUITE_P(Cases, MobsSpawnVisibilityTest,
                         ::testing::Values(SpawnVisibilityCase{true, false, true, true},
                                           SpawnVisibilityCase{true, true, false, true},
                                           SpawnVisibilityCase{false, false, false, false},
                                           SpawnVisibilityCase{false, true, false, false}));

TEST_F(MobsTest, ACopyWhoseDataNamesNoPointOfTheMapIsLeftAloneAndLogged) {
    Start(2);
    StartMobs();
    struct Case {
        const char* what;
        Realtime::RealtimeList data;
    };
    // The data begins with the group and then the point. The numeric rows each spoil one of the
    // two: group 7 where there are two groups, point 9 where a group has two points, and a
    // negative index, which a check against the size alone would not catch as a signed number. In
    // the last row the digits would be valid but the type is wrong, and they must not be
    // converted.
    const std::vector<Case> cases = {
        {"a group past the list", {int32_t(7), int32_t(0), true}},
        {"a point past the group", {int32_t(0), int32_t(9), true}},
        {"a negative group", {int32_t(-1), int32_t(0), true}},
        {"no data", {}},
        {"texts for numbers", {std::string("0"), std::string("0"), true}},
    };
    for (const auto& c : cases) {
        // Cleared for each case; otherwise the line logged for the first one would satisfy the
        // check for the rest.
        hub.World(1).ClearLogs();
        {
            Engine::World::Scope s(W(0));
            hub.Client(0).InstantiateRoomObject("Mobs/RangeMob", {0, 0, 0}, glm::quat(1, 0, 0, 0), c.data);
        }
        hub.Step(4);
        EXPECT_TRUE(hub.World(1).HasLineContaining("names no spawn point")) << c.what;
        // Counts the mobs that are set up and not the objects, because the rejected copies are not
        // expected to vanish from the world. Each case adds one more of them while this number
        // stays 2.
        size_t setUp = 0;
        for (MobBaseController* m : AllMobs(W(1))) setUp += m->IsSetUp();
        EXPECT_EQ(setUp, 2u) << c.what << ": only the two spawned mobs are set up";
    }
}

// The owner draws the group; its copies learn it, so a client that takes the mobs over when the
// owner leaves revives them in that group and the others set the revived copy up (with a group it
// never drew, the revived mob would be unknown to them, and so would the damage it deals).
TEST_F(MobsTest, ANewRoomOwnerRevivesAMobInTheGroupTheFirstOwnerDrew) {
    // Three clients, so that two remain once the owner is gone: one to take over the mobs and one
    // to watch whether the revived copy is set up.
    Start(3);
    StartMobs();
    for (size_t i = 1; i < 3; ++i) {
        Engine::World::Scope s(W(i));
        // The list of group points is empty until a group is chosen, so the two points, together
        // with the index, show that these clients learned the group without spawning anything
        // themselves.
        EXPECT_EQ(MobsSpawnController::Instance()->CurrentGroupIndex(), 0) << i;
        EXPECT_EQ(MobsSpawnController::Instance()->CurrentGroupPoints().size(), 2u) << i;
    }
    // From here on the indexes have moved down: client 0 is the former client 1 and the new owner,
    // and World(1) is the former client 2.
    hub.RemoveClient(0);
    hub.Step(2);
    ASSERT_TRUE(hub.Client(0).IsRoomOwner());
    MobBaseController* melee = MobAt(W(0), "Melee");
    ASSERT_NE(melee, nullptr);
    // Kept as a text because the dead mob stays at the same point for a while. The revived mob is
    // told apart by its different id.
    const std::string first = melee->idDealer();
    {
        FakeUnit* hunter = Unit(0, "hunter", {8, 0, 3});
        Engine::World::Scope s(W(0));
        // Damage equal to the remaining health is enough to kill. The mob revives 5 s after its
        // death, which is 300 steps at 60 a second, so the 480 steps allowed below leave 3 s to
        // spare.
        melee->ApplyDamage(melee->Health(), hunter, nullptr);
    }
    ASSERT_TRUE(melee->IsKilled());
    hub.World(1).ClearLogs();
    MobBaseController* revived = nullptr;
    ASSERT_TRUE(hub.StepUntil([&] {
        for (MobBaseController* m : AllMobs(W(1)))
            if (m->idDealer() != first && m->SpawnPoint() && m->SpawnPoint()->gameObject()->name() == "Melee") revived = m;
        return revived != nullptr;
    }, 60 * 8)) << "no revived melee mob set up on the other client";
    EXPECT_FALSE(hub.World(1).HasLineContaining("names no spawn point"));
    EXPECT_TRUE(revived->IsSetUp());
    Engine::World::Scope s(W(1));
    EXPECT_EQ(InGameTargets::Instance()->GetDealerById(revived->idDealer()), revived);
}

TEST_F(MobsTest, MobEventsFollowDamageTheTargetMarkAndDeath) {
    Start(1);
    StartMobs();
    Engine::World::Scope s(W(0));
    MobBaseController* mob = MobAt(W(0), "Melee");
    ASSERT_NE(mob, nullptr);
    FakeUnit* hunter = Unit(0, "hunter", {8, 0, 3});
    FakeUnit* otherMob = Unit(0, "mobX", {8, 0, 2}, kMobTeam);
    std::vector<int32_t> damaged;
    int died = 0, killed = 0, marks = 0;
    // MobDamaged and MobDied are shared by the mobs of this world, while KilledDamagable and
    // TargetMarkShown belong to a single mob. That is why the ranged mob gets a subscription of
    // its own further down.
    MobBaseController::S().MobDamaged.Add([&](int32_t d, IDamageDealer*, bool, IDamageable*) { damaged.push_back(d); }).Detach();
    MobBaseController::S().MobDied.Add([&](glm::vec3, IDamageDealer*, bool, IDamageable*) { ++died; }).Detach();
    mob->KilledDamagable.Add([&](IDamageable*) { ++killed; }).Detach();
    mob->TargetMarkShown.Add([&] { ++marks; }).Detach();
    auto& audio = Audio::AudioSystem::Of(W(0));
    const std::string markSound = mob->soundsController->targetMarkAppearEventPath;

    const float full = mob->Health();
    struct Case {
        const char* what;
        IDamageDealer* dealer;
        float damage;
        float health;  // expected after
        std::vector<int32_t> events;
    };
    // The rows run in order on one mob, each starting from the health the row before left. With a
    // full health of 50, the first hit leaves 42.1 and reports 7, since the event carries a whole
    // number with the fraction cut off. The fourth deals the remaining 42.1, reports 42 and leaves
    // 0.
    const std::vector<Case> cases = {
        {"a hit of 7.9 reports 7 and takes 7.9", hunter, 7.9f, full - 7.9f, {7}},
        {"a mob's damage is ignored", otherMob, 5, full - 7.9f, {}},
        {"no dealer, no damage", nullptr, 5, full - 7.9f, {}},
        {"damage equal to the rest kills", hunter, full - 7.9f, full - 7.9f - (full - 7.9f), {int32_t(full - 7.9f)}},
        {"damage after death is ignored", hunter, 3, 0, {}},
    };
    for (const auto& c : cases) {
        damaged.clear();
        mob->ApplyDamage(c.damage, c.dealer, nullptr);
        // Compared with a tolerance because the health is the result of float subtractions.
        EXPECT_NEAR(mob->Health(), c.health, 1e-4) << c.what;
        EXPECT_EQ(damaged, c.events) << c.what;
    }
    EXPECT_TRUE(mob->IsKilled());
    EXPECT_EQ(died, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(mob->IsCanBeDamaged(hunter));

    // The mark: shown twice raises once and plays its sound once; hidden and shown again, again.
    MobBaseController* ranged = MobAt(W(0), "Range");
    ASSERT_NE(ranged, nullptr);
    ranged->TargetMarkShown.Add([&] { ++marks; }).Detach();
    // The sound's path was read from the melee mob. Counting it for the ranged one works because
    // both mobs name the same sound. The comparison is relative, so earlier plays do not matter.
    const int32_t before = audio.PlayCount(markSound);
    ranged->EnableTargetMark(true);
    ranged->EnableTargetMark(true);
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(audio.PlayCount(markSound), before + 1);
    ranged->EnableTargetMark(false);
    // Hiding plays the mark's tween backwards, and its object is switched off when that is done.
    // Half a second, 30 steps, is enough for it.
    hub.Step(30);
    EXPECT_FALSE(ranged->targetMarkTweener->gameObject()->activeSelf()) << "the reversed mark goes out";
    ranged->EnableTargetMark(true);
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(audio.PlayCount(markSound), before + 2);

    // Stunned, the mob plays its clip's events without firing, and senses no attack.
    FakeUnit* prey = Unit(0, "prey", {-8, 0, 3});
    Anthill::AI::AntAICondition world;
    // Called for its side effect: sensing is also what chooses the target. The prey stands 3 units
    // from the mob, well inside its find range of 8.
    ranged->mobSense->CollectConditions(*ranged->mobAiAgent, world);
    ASSERT_EQ(ranged->Target(), prey);
    int shots = 0;
    ranged->ShootAtTarget.Add([&](IDamageDealer*, ITargetable*) { ++shots; }).Detach();
    auto* marksController = CombatConstructionSystem::CombatEffectMarksController::Instance();
    ASSERT_NE(marksController, nullptr);
    marksController->AddMarkLocal(ranged, prey,
                                  {"Stun", 0, CombatConstructionSystem::CombatEffectType::Stun, false});
    ASSERT_TRUE(ranged->IsStunned());
    // Raises by hand the two events that the attack clip would raise: the first begins the attack
    // pose and the second fires. Under the stun neither may have an effect.
    ranged->mobAnimatorController->OnPreShootEventRaised();
    ranged->mobAnimatorController->OnShootEventRaised();
    EXPECT_FALSE(ranged->IsAttacking());
    EXPECT_EQ(shots, 0);
    ranged->mobSense->CollectConditions(*ranged->mobAiAgent, world);
    // Conditions are asked for by name, and the planner passed to BeginUpdate translates the
    // names, so Has is called between BeginUpdate and EndUpdate.
    world.BeginUpdate(ranged->mobAiAgent->planner);
    EXPECT_FALSE(world.Has("IsAttack"));
    EXPECT_FALSE(world.Has("IsWalk"));
    world.EndUpdate();
    // The same two events now give one shot, which shows that the stun alone had held the mob
    // back.
    marksController->RemoveMarkLocal(ranged, prey, "Stun");
    ranged->mobAnimatorController->OnPreShootEventRaised();
    ranged->mobAnimatorController->OnShootEventRaised();
    EXPECT_EQ(shots, 1);
}

TEST_F(MobsTest, TheSenseChoosesTheFarthestValidUnitKeepsItAndLeashesHome) {
    Start(1);
    StartMobs();
    Engine::World::Scope s(W(0));
    MobBaseController* ranged = MobAt(W(0), "Range");  // aggressive, find range 8
    MobBaseController* melee = MobAt(W(0), "Melee");   // passive, find range 6
    ASSERT_TRUE(ranged && melee);
    Anthill::AI::AntAICondition world;
    // One call is one decision of the mob: CollectConditions may drop or choose a target, and the
    // flags are read after that. The hub is not stepped in this test, so distances are exactly
    // those the test sets. The order is stay, walk, attack, killed, and the last one is expected
    // to be false throughout, even for the dead mob.
    auto sense = [&](MobBaseController* m) {
        m->mobSense->CollectConditions(*m->mobAiAgent, world);
        world.BeginUpdate(m->mobAiAgent->planner);
        const std::array<bool, 4> got{world.Has("IsStay"), world.Has("IsWalk"), world.Has("IsAttack"), world.Has("IsKilled")};
        world.EndUpdate();
        return got;
    };
    // Seen from the ranged mob at (-8, 0, 0) the three units are 3, 7 and 9 away. With a find
    // range of 8 the last one does not count, so the farthest valid unit is the one at 7.
    FakeUnit* near = Unit(0, "near", {-8, 0, 3});
    FakeUnit* far = Unit(0, "far", {-8, 0, -7});
    Unit(0, "outside", {-8, 0, 9});
    sense(ranged);
    EXPECT_EQ(ranged->Target(), far) << "the farthest valid unit";
    far->transform()->SetPosition({-8, 0, -7.5f});
    ranged->SetTarget(near);
    EXPECT_EQ(ranged->Target(), far) << "a live target is never replaced";
    // Walked out of range: dropped, the mob goes home; it then picks the other one.
    far->transform()->SetPosition({-8, 0, -20});
    // At a distance of 20 the old target is out of range. A single sensing both lets it go and
    // takes the unit at 3.
    sense(ranged);
    EXPECT_EQ(ranged->Target(), near);

    // A passive mob waits until hurt, then chases its farthest valid attacker.
    FakeUnit* a = Unit(0, "a", {8, 0, 2});
    FakeUnit* b = Unit(0, "b", {8, 0, 5});
    // Both units are within the melee mob's find range of 6, at distances 2 and 5, and it still
    // stays without a target because neither has hurt it yet.
    EXPECT_EQ(sense(melee), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(melee->Target(), nullptr);
    melee->ApplyDamage(1, a, nullptr);
    melee->ApplyDamage(1, b, nullptr);
    sense(melee);
    EXPECT_EQ(melee->Target(), b);
    EXPECT_EQ(melee->MoveKind(), MobMoveKind::GoToTarget);
    EXPECT_TRUE(sense(melee)[1]) << "out of its attack radius it walks";
    // The target dies: the attackers are forgotten and the mob returns home.
    b->Kill();
    // No sensing and no step since the kill: the unit's event alone clears the target and the
    // attackers. The next hit therefore starts a list with one attacker in it.
    EXPECT_EQ(melee->Target(), nullptr);
    EXPECT_TRUE(melee->Attackers().empty());
    // Dragged past its leash with a valid target, it forgets it and walks home; at home it stays.
    melee->ApplyDamage(1, a, nullptr);
    sense(melee);
    EXPECT_EQ(melee->Target(), a);
    melee->transform()->SetPosition({8, 0, 20});
    // The attacker is moved along and stands 1 unit from the mob, well within its find range. That
    // leaves the 20 units between the mob and its point as the reason to give up.
    a->transform()->SetPosition({8, 0, 21});
    EXPECT_EQ(sense(melee), (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(melee->Target(), nullptr);
    EXPECT_EQ(melee->MoveKind(), MobMoveKind::GoToPoint);
    melee->transform()->SetPosition({8.5f, 0, 0.5f});
    // The mob is about 0.7 from its point, which counts as being home, so it does not have to
    // reach the exact spot.
    EXPECT_EQ(sense(melee), (std::array<bool, 4>{true, false, false, false}));
    // A killed mob writes stay.
    melee->ApplyDamage(1000, a, nullptr);
    EXPECT_EQ(sense(melee), (std::array<bool, 4>{true, false, false, false}));
}

// The test map's mesh is built at its load, so a hurt mob walks over it to its attacker and
// stops within its attack radius.
TEST_F(MobsTest, AHurtMobWalksOverTheMapsMeshToItsTarget) {
    Start(1);
    StartMobs();
    MobBaseController* melee = nullptr;
    // The attacker stands 5.5 from the mob's point, inside the find range of 6, so it is a valid
    // target once it has hurt the mob, but too far away to be attacked at once.
    FakeUnit* a = Unit(0, "a", {8, 0, 5.5f});
    {
        Engine::World::Scope s(W(0));
        glm::vec3 probe{8, 0, 3};
        Engine::AI::NavMeshHit hit;
        // Looks for walkable ground within 0.5 of the probe in any area. Checking this first tells
        // a map without a mesh apart from a mob that does not walk.
        ASSERT_TRUE(Engine::AI::NavMesh::SamplePosition(probe, hit, 0.5f, -1)) << "the map has a mesh";
        melee = MobAt(W(0), "Melee");
        ASSERT_NE(melee, nullptr);
        melee->ApplyDamage(1, a, nullptr);
    }
    const glm::vec3 start = melee->transform()->position();
    auto toTarget = [&] { return glm::distance(melee->transform()->position(), a->transform()->position()); };
    // Coming from 5.5 to within 2.6 takes about 2.9 units of walking, and the next check asks for
    // more than 2.5. The mob has to cover the ground itself, as the attacker never moves.
    ASSERT_TRUE(hub.StepUntil([&] { return toTarget() <= 2.6f; }, 60 * 8)) << "still " << toTarget();
    EXPECT_GT(glm::distance(melee->transform()->position(), start), 2.5f);
    EXPECT_EQ(melee->Target(), a);
}

TEST_F(MobsTest, AnimationStatesSetTheirFlagsOnceAndLeavingWalkSchedulesTheEndOfThePose) {
    Start(1);
    StartMobs();
    Engine::World::Scope s(W(0));
    MobBaseController* mob = MobAt(W(0), "Range");
    ASSERT_NE(mob, nullptr);
    MobAnimatorController* anim = mob->mobAnimatorController.Get();
    Animation::Animator* animator = anim->_animator.Get();
    ASSERT_NE(animator, nullptr);
    auto flags = [&] {
        return std::array<bool, 3>{animator->GetBool("IsIdleState"), animator->GetBool("IsWalkState"),
                                   animator->GetBool("IsAttackState")};
    };
    anim->SetState(MobAnimState::Walk);
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, true, false}));
    // The pose has to be running before the animator leaves Walk, since leaving Walk is what
    // schedules its end.
    mob->BeginAttack();
    ASSERT_TRUE(mob->IsAttacking());
    anim->SetState(MobAnimState::Attack);
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, false, true}));
    // Turns the delay from seconds into steps at 60 a second, cutting off the fraction. A delay of
    // 0.5 s gives 30: after 27 steps the mob must still be attacking, and after 33 it must have
    // stopped.
    const int delay = int(mob->delayLivingAfterShoot * 60);
    hub.Step(delay - 3);
    EXPECT_TRUE(mob->IsAttacking()) << "the pose ends after its delay";
    hub.Step(6);
    EXPECT_FALSE(mob->IsAttacking());
    // Attack again changes no parameter.
    animator->SetBool("IsAttackState", false);
    // The parameter was just cleared by hand, so a second write would be visible as true. It stays
    // false because the animator is already in this state.
    anim->SetState(MobAnimState::Attack);
    EXPECT_FALSE(animator->GetBool("IsAttackState"));
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedAttackModif"), mob->speedAnimAttackModificator);
}

TEST_F(MobsTest, ARangedMobAttacksThroughItsClipOnBothClientsAndItsBulletsHurtThePlayerOnItsOwnClient) {
    Start(2);
    StartMobs();
    // The player stands 4 from the ranged mob, inside its find range, and about 16 from the
    // passive melee mob, so it is the ranged mob that attacks.
    PlayerBaseEntity* human = Human(1, {-8, 0, 4});
    ASSERT_NE(human, nullptr);
    MobBaseController* mob[2] = {MobAt(W(0), "Range"), MobAt(W(1), "Range")};
    ASSERT_TRUE(mob[0] && mob[1]);
    int shots[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i)
        dynamic_cast<Quillory::Match::BaseShootWeapon*>(mob[i]->_baseWeapon.Get())
            ->ShotFired.Add([&shots, i](int32_t, Quillory::Match::BaseBullet* b, glm::vec3, glm::vec3, ITargetable*) {
                // Subscribed on both clients' weapons, because the copy fires from its own clip as
                // well. The index is captured by value, as the loop variable is gone by the time
                // shots are fired.
                EXPECT_TRUE(b && b->IsPooled()) << "a mob's bullets come from the pool";
                ++shots[i];
            }).Detach();
    const float health = human->CurrentHealth();
    ASSERT_TRUE(hub.StepUntil([&] { return shots[0] > 0 && shots[1] > 0; }, 240));
    // The owner's mob aims at the copy of u2 in its own world. That is a different object from
    // human, which lives in client 1's world.
    EXPECT_EQ(mob[0]->Target(), dynamic_cast<ITargetable*>(Testing::HubMatchClients::Player(hub, 0, "u2")));
    EXPECT_EQ(mob[0]->mobAnimatorController->CurrentState(), MobAnimState::Attack);
    EXPECT_EQ(mob[1]->mobAnimatorController->CurrentState(), MobAnimState::Attack) << "the copy follows the stream";
    {
        Engine::World::Scope s(W(0));
        auto* agent = mob[0]->mobAiAgent.Get();
        ASSERT_NE(agent->CurrentState(), nullptr);
        EXPECT_EQ(agent->CurrentState()->Name(), "Attack");
    }
    // Here human is the player's own object on client 1, so the hit is looked for where the player
    // is controlled and not on the client that owns the mob.
    ASSERT_TRUE(hub.StepUntil([&] { return human->CurrentHealth() < health; }, 240)) << "the bullets hit u2";
}

// The melee mob bites with a weapon that hurts whoever stands in its trigger, and both mobs put a
// warning on their target while the attack pose lasts, taking it away when the pose ends.
TEST_F(MobsTest, AMobsAttackWarnsOnItsTargetAndTheMeleeBiteHurtsWhoStandsInIt) {
    Start(1);
    StartMobs();
    PlayerBaseEntity* human = Human(0, {8, 0, 1.6f});
    ASSERT_NE(human, nullptr);
    Engine::World::Scope s(W(0));
    MobBaseController* melee = MobAt(W(0), "Melee");
    ASSERT_NE(melee, nullptr);
    // Both mobs are checked for exactly one container with one object, so that the indexes 0 used
    // below are known to exist.
    for (MobBaseController* mob : {melee, MobAt(W(0), "Range")}) {
        ASSERT_NE(mob, nullptr);
        ASSERT_EQ(mob->preShootVisualContainers.size(), 1u);
        ASSERT_NE(mob->preShootVisualContainers[0].Get(), nullptr);
        ASSERT_EQ(mob->preShootVisualContainers[0]->objectsVisualPreShoot.size(), 1u);
    }
    Engine::GameObject* warning = melee->preShootVisualContainers[0]->objectsVisualPreShoot[0].Get();
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->activeSelf()) << "hidden until an attack";

    // The bite: the attack's own frame takes at least the weapon's damage off the player it gathered.
    auto* bite = dynamic_cast<Quillory::Match::BaseWeapon*>(melee->_baseWeapon.Get());
    ASSERT_NE(bite, nullptr);
    float lastHealth = human->CurrentHealth();
    bool bitten = false;
    // Compares the player's health during the event with the value saved after the step before. At
    // least the weapon's damage must be gone; more is accepted, since something else may hurt the
    // player in the same frame. The flag stays set once a bite has passed.
    bite->Attacked.Add([&](ITargetable*) {
        bitten = bitten || lastHealth - human->CurrentHealth() >= bite->Damage() - 0.01f;
    }).Detach();
    melee->ApplyDamage(1, human, nullptr);  // a passive mob answers who hurt it
    bool warned = false;
    ASSERT_TRUE(hub.StepUntil([&] {
        if (melee->IsAttacking() && warning->activeSelf()) {
            const glm::vec3 at = warning->transform()->position(), target = human->mainTransform()->position();
            // The warning must lie on the target's x and z and 0.1 above its feet: a target at (8,
            // 0, 1.6) has it at (8, 0.1, 1.6). One matching step is enough.
            warned = warned || (std::abs(at.x - target.x) < 0.01f && std::abs(at.z - target.z) < 0.01f &&
                                std::abs(at.y - (target.y + 0.1f)) < 0.01f);
        }
        // Saved at the end of each check, so that the next step's bite is measured against the
        // health just before it.
        lastHealth = human->CurrentHealth();
        return bitten;
    }, 60 * 6)) << "the bite never hurt the player in front of the mob";
    EXPECT_GT(bite->Damage(), 0);
    EXPECT_TRUE(warned) << "the warning lies on the target while the mob attacks";
    human->transform()->SetPosition({-30, 0, -30});  // out of its reach: the mob's attacks end
    ASSERT_TRUE(hub.StepUntil([&] { return !melee->IsAttacking(); }, 60 * 6));
    EXPECT_FALSE(warning->activeSelf()) << "the end of the pose takes the warning away";
}

// The melee mob bites through its kit: each bite of the owner's copy takes the kit's 15 off the
// player in its jaws once (the other client's copy bites for show only), and on both clients a bite
// mark flashes just beyond the bitten player (the muzzle's 0.6 plus 0.1) and fades again.
TEST_F(MobsTest, TheMeleeMobsKitBitesOnceAndMarksTheSpotBeyondItsPrey) {
    Start(2);
    StartMobs();
    // The player belongs to client 1 and the mob to client 0, so each bite has to cross from the
    // mob's owner to the player's own client to take effect.
    PlayerBaseEntity* human = Human(1, {8, 0, 1.2f});
    ASSERT_NE(human, nullptr);
    MobBaseController* mob[2] = {MobAt(W(0), "Melee"), MobAt(W(1), "Melee")};
    ASSERT_TRUE(mob[0] && mob[1]);
    auto* prey = mob[0]->GetCombatComponent<CombatConstructionSystem::CombatWeaponMediatorTargetGetter>("quarry");
    CombatConstructionSystem::CombatEntity* mark[2] = {
        mob[0]->GetCombatComponent<CombatConstructionSystem::CombatEntity>("mark"),
        mob[1]->GetCombatComponent<CombatConstructionSystem::CombatEntity>("mark")};
    ASSERT_TRUE(prey && mark[0] && mark[1]);
    EXPECT_EQ(prey->Get(), nullptr) << "no prey before the first bite";

    // The mob's other blows (its aura's stings) are smaller than a bite.
    int bites = 0;
    // Counts the hits of exactly 15 that reach the player on its own client. Smaller hits are left
    // out, and a bite that both copies dealt would be counted twice.
    human->DamageTaken.Add([&](float amount, IDamageDealer*) { bites += amount == 15.0f; }).Detach();
    std::optional<glm::vec3> seen[2];
    std::optional<glm::vec3> victim;
    int marked = 0;
    bool wasMarked = false;
    {
        Engine::World::Scope s(W(1));
        // The hit lands on client 1's copy, where the player is controlled, and is mirrored to the
        // owner's copy, which then answers it.
        mob[1]->ApplyDamage(1, human, nullptr);  // a passive mob answers who hurt it
    }
    ASSERT_TRUE(hub.StepUntil([&] {
        // Each client's mark is recorded at the first step in which it is up there, because the
        // two copies need not bite in the same step.
        for (size_t i = 0; i < 2; ++i)
            if (!seen[i] && mark[i]->IsActivated()) seen[i] = mark[i]->transform()->position();
        if (seen[0] && !victim) victim = human->mainTransform()->position();
        // Counts the moments at which the mark comes up, not the steps it stays up: off, on, on,
        // off, on makes 2.
        marked += mark[0]->IsActivated() && !wasMarked;
        wasMarked = mark[0]->IsActivated();
        // Stops after the second mark has gone out again and not while it is up, so that no third
        // bite is likely to be half done when the totals are compared.
        return marked >= 2 && !mark[0]->IsActivated();
    }, 60 * 8)) << "the mob bit fewer than two times";
    // A bite's damage needs a few steps to travel to client 1; without them the hits could lag
    // behind the marks.
    hub.Step(6);
    EXPECT_EQ(bites, marked) << "one bite, counted once";
    auto* quarry = prey->Get();
    ASSERT_NE(quarry, nullptr);
    // Compared by id, because the quarry is client 0's copy of the player and human is the object
    // on client 1.
    EXPECT_EQ(quarry->Damageable()->DamagableId(), human->DamagableId());
    ASSERT_TRUE(seen[0] && seen[1] && victim);
    const glm::vec3 jaw = mob[0]->transform()->position();
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 at = *seen[i];
        // Measured on the ground, with height left out. For a mob at its point and a player at z
        // 1.2 the mark lies at about z 1.9: 0.7 from the player and farther from the mob than the
        // player is. The second check is needed because 0.7 on the near side would pass the first.
        EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(victim->x, victim->z)), 0.7f, 0.1f);
        EXPECT_GT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(jaw.x, jaw.z)),
                  glm::distance(glm::vec2(victim->x, victim->z), glm::vec2(jaw.x, jaw.z)))
            << "the mark lies beyond the prey";
    }
    human->transform()->SetPosition({-30, 0, -30});
    ASSERT_TRUE(hub.StepUntil([&] { return !mark[0]->IsActivated() && !mark[1]->IsActivated(); }, 60 * 3))
        << "the mark fades";
    for (size_t i = 0; i < 2; ++i) {
        const auto errors = hub.World(i).Lines(Engine::LogType::Error);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(MobsTest, DamageIsMirroredToTheCopiesButAForgedCallOrOwnerOnlyDamageIsNot) {
    Start(2);
    StartMobs();
    // More than 20 units from either mob, outside their find ranges of 8 and 6, so no bite or
    // bullet mixes into the health values compared here.
    PlayerBaseEntity* human = Human(1, {0, 0, 20});
    ASSERT_NE(human, nullptr);
    MobBaseController* mob[2] = {MobAt(W(0), "Melee"), MobAt(W(1), "Melee")};
    ASSERT_TRUE(mob[0] && mob[1]);
    const float full = mob[0]->Health();
    {
        Engine::World::Scope s(W(1));
        mob[1]->ApplyDamage(10, human, nullptr);
    }
    hub.Step(4);
    EXPECT_FLOAT_EQ(mob[1]->Health(), full - 10);
    EXPECT_FLOAT_EQ(mob[0]->Health(), full - 10) << "mirrored to the owner's copy";

    // Damage that only its target's owner applies stays where it happened.
    CombatConstructionSystem::DamageParams ownerOnly;
    ownerOnly.ownerOnly = true;
    {
        Engine::World::Scope s(W(1));
        // Client 1's copy takes these 5 and client 0's does not. From here on the two copies
        // differ by 5, and the last health check of this test counts on that.
        mob[1]->ApplyDamage(5, human, &ownerOnly);
    }
    hub.Step(4);
    EXPECT_FLOAT_EQ(mob[0]->Health(), full - 10);

    // The room owner's client names u2 as the dealer, which it does not control: refused.
    {
        Engine::World::Scope s(W(0));
        // Sends the damage call directly and not through ApplyDamage: 40 points in the name of u2,
        // from a client that does not control u2.
        mob[0]->GetComponent<Realtime::RealtimeView>()->SendCall(
            uint8_t(Quillory::Match::RealtimeRpcCode::SynchDamageRPC), Realtime::RealtimeTarget::Others,
            {40.0f, std::string("u2")});
    }
    hub.Step(4);
    // The 10 and the 5 that were dealt on this client. Had the forged 40 been accepted, the value
    // would be full - 55.
    EXPECT_FLOAT_EQ(mob[1]->Health(), full - 15);
    EXPECT_TRUE(hub.World(1).HasLineContaining("not from the dealer's controlling client"));
}

// Both shipped mobs flash their body on a hit and leave no standing body behind at death: on the
// killing client and on the copy that only hears the death.
TEST_F(MobsTest, AHitFlashesTheMobsBodyAndItsDeathTakesTheBodyAway) {
    Start(2);
    StartMobs();
    PlayerBaseEntity* human = Human(1, {0, 0, 20});
    ASSERT_NE(human, nullptr);
    for (const char* point : {"Melee", "Range"}) {
        SCOPED_TRACE(point);
        MobBaseController* mob[2] = {MobAt(W(0), point), MobAt(W(1), point)};
        ASSERT_TRUE(mob[0] && mob[1]);
        for (size_t i = 0; i < 2; ++i) {
            Render::Renderer* body = mob[i]->_skinnedMeshRenderer.Get();
            ASSERT_NE(body, nullptr) << i;
            EXPECT_TRUE(body->enabled()) << i;
        }
        {
            Engine::World::Scope s(W(1));
            mob[1]->ApplyDamage(1, human, nullptr);
        }
        hub.Step(3);
        // Read three steps after the hit, while the flash has not yet faded to its lowest value.
        EXPECT_GT(mob[1]->FlashOpacity(), MobBaseController::kLowestFlash) << "the hit body flashes";
        {
            Engine::World::Scope s(W(1));
            mob[1]->ApplyDamage(1000, human, nullptr);
        }
        hub.Step(4);
        for (size_t i = 0; i < 2; ++i) {
            // The mob was killed on client 1, so for client 0 this shows that the death arrived
            // there and took the body and the shadow away as well.
            ASSERT_TRUE(mob[i]->IsKilled()) << i;
            EXPECT_FALSE(mob[i]->_skinnedMeshRenderer->enabled()) << i << ": a dead mob's body goes out";
            EXPECT_FALSE(mob[i]->shadow->activeSelf()) << i;
        }
    }
}

TEST_F(MobsTest, DeathsReachThePluginOnceAndRevivalAndRemovalFollowTheirTimings) {
    Start(2);
    StartMobs();
    PlayerBaseEntity* human = Human(1, {0, 0, 20});
    ASSERT_NE(human, nullptr);
    MobBaseController* melee[2] = {MobAt(W(0), "Melee"), MobAt(W(1), "Melee")};
    MobBaseController* ranged[2] = {MobAt(W(0), "Range"), MobAt(W(1), "Range")};
    ASSERT_TRUE(melee[0] && melee[1] && ranged[0] && ranged[1]);
    // Held as Ref and not as plain pointers because these mobs are destroyed during the test. A
    // Ref to a destroyed object tests as false, which is what the removal checks below read.
    Engine::Ref<MobBaseController> oldMelee[2] = {melee[0], melee[1]}, oldRanged[2] = {ranged[0], ranged[1]};
    const uint8_t kill = uint8_t(Quillory::Match::RealtimeRpcCode::KillRPC);
    {
        Engine::World::Scope s(W(1));
        melee[1]->ApplyDamage(1000, human, nullptr);
        ranged[1]->ApplyDamage(1000, human, nullptr);
    }
    hub.Step(4);
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(melee[i]->IsKilled() && ranged[i]->IsKilled()) << i;
    // Both mobs were killed on client 1 and four copies died, yet the plugin hears of two deaths,
    // because only the room owner reports them.
    EXPECT_EQ(PluginCalls(kill), 2u) << "one report per death, by the room owner";

    // 5 s after the death a new melee mob stands at its point on both clients.
    hub.Step(5 * 60 - 10);
    // 294 steps, 4.9 s, have passed since the deaths and no living melee mob exists yet. The next
    // 20 steps make it 314, about 5.2 s, just past the revival at 5 s.
    EXPECT_EQ(MobAt(W(0), "Melee"), nullptr);
    hub.Step(20);
    for (size_t i = 0; i < 2; ++i) {
        MobBaseController* fresh = MobAt(W(i), "Melee");
        ASSERT_NE(fresh, nullptr) << i;
        EXPECT_NE(fresh, oldMelee[i].Get());
        EXPECT_FLOAT_EQ(fresh->Health(), fresh->spawnHealth);
    }
    // The ranged mob (no revival) goes 10 s after its death; the old melee one 10 s after the revival.
    hub.Step(5 * 60);
    // Now 614 steps, about 10.2 s, after the deaths: the ranged mob's 10 s are over. The old melee
    // body counts its 10 s from the revival, so it is due at about 15 s and goes within the next
    // 300 steps.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(oldRanged[i]) << i;
        EXPECT_TRUE(oldMelee[i]) << i;
    }
    hub.Step(5 * 60);
    for (size_t i = 0; i < 2; ++i) EXPECT_FALSE(oldMelee[i]) << i;
    // Neither the revival nor the removals are reported as kills. The one mob left on each client
    // is the revived melee mob, as the ranged one does not come back.
    EXPECT_EQ(PluginCalls(kill), 2u);
    EXPECT_EQ(AllMobs(W(0)).size(), 1u);
    EXPECT_EQ(AllMobs(W(1)).size(), 1u);
}

// Each mob's head bar comes from the interface pool: bound to the mob, hidden at its death and
// returned at its removal; the local player's hits on it float as numbers.
TEST_F(MobsTest, EveryMobCarriesAPooledHeadBarAndTheLocalPlayersHitsOnItFloat) {
    Start(1);
    {
        // The match interface that the match controller would show carries the head bars' registry.
        Engine::World::Scope s(W(0));
        // Done before StartMobs, so that the registry of head bars exists when the mobs are set up
        // and need one.
        auto& resources = Engine::Resources::Current();
        const auto ui = resources.LoadTemplate(Quillory::Match::GameController::kInGameUIPrefab);
        ASSERT_TRUE(ui && resources.Instantiate(*ui, nullptr));
    }
    StartMobs();
    PlayerBaseEntity* human = Human(0, {0, 0, 20});
    ASSERT_NE(human, nullptr);
    Engine::World::Scope s(W(0));
    MobBaseController* melee = MobAt(W(0), "Melee");
    MobBaseController* ranged = MobAt(W(0), "Range");
    ASSERT_TRUE(melee && ranged);
    auto* registry = Quillory::AboveHeadUIController::Instance();
    ASSERT_NE(registry, nullptr);
    for (MobBaseController* m : {melee, ranged}) {
        Quillory::Match::AboveHeadUIContainer* c = registry->ContainerOf(m->transform());
        ASSERT_NE(c, nullptr) << m->idDealer();
        EXPECT_EQ(c->recordName, "MobContainer");
        EXPECT_TRUE(c->mobContainer);
        EXPECT_TRUE(c->following);
        EXPECT_EQ(c->Damageable(), m);
        ASSERT_TRUE(c->healthBar);
        EXPECT_TRUE(c->healthBar->IsBound());
        EXPECT_TRUE(c->gameObject()->activeSelf());
    }
    // Taken as a starting value because the registry may hold bars other than the mobs'. The check
    // after the removal compares against it.
    const size_t before = registry->Count();
    melee->ApplyDamage(4.2f, human, nullptr);
    hub.Step(4);
    auto* popups = Quillory::DamagePopupController::Instance();
    ASSERT_NE(popups, nullptr);
    ASSERT_FALSE(popups->ShownLog().empty());
    // The number that floats is rounded up, so 4.2 shows as 5. This differs from the MobDamaged
    // event, which cuts the fraction off and reports 7 for 7.9.
    EXPECT_EQ(popups->ShownLog().back().text, "5");
    // It floats at the mob's own head bar.
    auto* shown = W(0).FindObjectOfType<Quillory::DamagePopup>();
    ASSERT_NE(shown, nullptr) << "the number is up";
    EXPECT_EQ(shown->Anchor(), registry->ContainerOf(melee->transform())->damagePopupPoint.Get());

    // The bar is fetched while the mob is alive, so the check after its death looks at the same
    // object.
    Engine::GameObject* rangedBar = registry->ContainerOf(ranged->transform())->gameObject();
    ranged->ApplyDamage(1000, human, nullptr);
    hub.Step(2);
    EXPECT_FALSE(rangedBar->activeSelf()) << "hidden at death";
    // 612 steps after the death, just past the 10 s after which a dead mob is removed. The melee
    // mob is alive and must keep its bar.
    hub.Step(10 * 60 + 10);
    EXPECT_EQ(registry->Count(), before - 1) << "returned at removal";
    EXPECT_NE(registry->ContainerOf(melee->transform()), nullptr);
}

TEST_F(MobsTest, TheNewRoomOwnerTakesTheMobsOverAndDrivesThem) {
    Start(2);
    StartMobs();
    MobBaseController* mob[2] = {MobAt(W(0), "Range"), MobAt(W(1), "Range")};
    ASSERT_TRUE(mob[0] && mob[1]);
    ASSERT_TRUE(hub.Client(0).SetRoomOwner(hub.Client(1).LocalActor()));
    // Waits for both sides, as the two clients may learn of the change in different steps.
    ASSERT_TRUE(hub.StepUntil([&] { return mob[1]->IsMine() && !mob[0]->IsMine(); }, 60));
    // The new owner's copy now writes the stream: the old owner's copy glides toward it while
    // the new owner walks its mob back home over the map's mesh.
    {
        Engine::World::Scope s(W(1));
        ASSERT_TRUE(mob[1]->navMeshAgent->Warp({-8, 0, 5}));
    }
    // The old owner's copy began near z 0, so passing 1.5 means that it follows the pose sent by
    // the new owner. The next wait then asks for the new owner's mob to be back near its point
    // with the copy within 0.3 of it.
    ASSERT_TRUE(hub.StepUntil([&] { return mob[0]->transform()->position().z > 1.5f; }, 240));
    ASSERT_TRUE(hub.StepUntil([&] {
        const glm::vec3 a = mob[0]->transform()->position(), b = mob[1]->transform()->position();
        return b.z < 1.0f && glm::distance(a, b) < 0.3f;
    }, 240));
    // And the new owner's mob decides: an aggressive mob takes the unit in range there.
    FakeUnit* unit = Unit(1, "visitor", {-8, 0, 8});
    // The visitor is registered in client 1's world alone, so a target here must be the decision
    // of the new owner's copy.
    ASSERT_TRUE(hub.StepUntil([&] { return mob[1]->Target() == unit; }, 120));
    auto stateOf = [&] {
        Engine::World::Scope s(W(1));
        auto* state = mob[1]->mobAiAgent->CurrentState();
        return state ? state->Name() : std::string();
    };
    ASSERT_TRUE(hub.StepUntil([&] { return stateOf() == "Attack"; }, 120));
    // The target dies: the mob forgets it and its planner goes back to idle.
    unit->Kill();
    EXPECT_EQ(mob[1]->Target(), nullptr);
    ASSERT_TRUE(hub.StepUntil([&] { return stateOf() == "Idle"; }, 120));
    EXPECT_EQ(mob[1]->mobAnimatorController->CurrentState(), MobAnimState::Idle);
}

// The mobs' owner turns hostile and rewrites its own mob streams through the client's public
// stream hook: a rotation that is not one or a position beyond any map reaches no copy, which
// logs the drop and keeps its last good pose, as the players' copies do.
// The view's stream also carries the mob's combat synch value, written first and every time: when
// the owner's mob writes no pose (a mob dead on its owner's client while its copies still stand),
// the copies read the combat value and no pose, and log nothing.
TEST_F(MobsTest, AStreamWithoutTheMobsPoseLeavesTheCopyWhereItIsAndLogsNothing) {
    Start(2);
    StartMobs();
    MobBaseController* mob[2] = {MobAt(W(0), "Melee"), MobAt(W(1), "Melee")};
    ASSERT_TRUE(mob[0] && mob[1]);
    ASSERT_TRUE(mob[0]->IsMine());
    // The view's number is the same on all clients. The hook below uses it to leave the streams of
    // other objects untouched.
    const int32_t viewId = mob[0]->GetComponent<Realtime::RealtimeView>()->ViewID();
    hub.Step(10);
    const glm::vec3 before = mob[1]->transform()->position();
    hub.World(1).ClearLogs();
    int32_t sent = 0;
    // The hook gets the owner's stream after it was written and before it is sent. TakeValues
    // empties it and only list values are put back, so the pose is stripped and the combat value,
    // which is a list, remains. Streams that end up with exactly one value are counted, to prove
    // that the case really occurred.
    auto token = hub.Client(0).callbacks.streamSerialised.Add(
        [&](Realtime::RealtimeStream& stream, const Realtime::MessageInfo& info) {
            if (info.viewId != viewId) return;
            Realtime::RealtimeList values = stream.TakeValues();
            for (auto& v : values) {
                if (v.Is(Realtime::ValueType::List)) stream.SendNext(std::move(v));
            }
            sent += stream.Count() == 1;
        });
    {
        Engine::World::Scope s(W(0));
        // The owner's mob is moved 3 units aside. If its pose still got through, the copy would
        // leave its place and the last check would notice.
        mob[0]->transform()->SetPosition(before + glm::vec3(3, 0, 0));
    }
    hub.Step(20);
    // The hook captures locals of this test by reference, so it is taken off before they go out of
    // scope.
    token.Disconnect();
    EXPECT_GT(sent, 0) << "the combat value alone went out";
    EXPECT_FALSE(hub.World(1).HasLineContaining("a mob stream was dropped"));
    EXPECT_LT(glm::distance(mob[1]->transform()->position(), before), 0.01f);
}

TEST_F(MobsTest, AMobStreamOutsideThePlayersPoseLimitsReachesNoCopy) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    Start(3);
    StartMobs();
    MobBaseController* mob[3] = {MobAt(W(0), "Melee"), MobAt(W(1), "Melee"), MobAt(W(2), "Melee")};
    ASSERT_TRUE(mob[0] && mob[1] && mob[2]);
    ASSERT_TRUE(mob[0]->IsMine());
    const int32_t viewId = mob[0]->GetComponent<Realtime::RealtimeView>()->ViewID();
    // Each row sets one of the two values. The empty one means that this part of the pose goes out
    // as the mob wrote it, so the drop can be traced to the single bad value.
    struct Row {
        const char* what;
        std::optional<glm::vec3> position;
        std::optional<glm::quat> rotation;
    };
    const Row rows[] = {
        {"a NaN rotation", std::nullopt, glm::quat(kNaN, 0, 0, 0)},
        {"a zero rotation", std::nullopt, glm::quat(0, 0, 0, 0)},
        {"a stretched rotation", std::nullopt, glm::quat(1000, 0, 0, 0)},
        {"a position at 1e30", glm::vec3(1e30f, 0, 0), std::nullopt},
        {"an infinite position", glm::vec3(0, 0, kInf), std::nullopt},
        {"a NaN position", glm::vec3(kNaN), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (size_t i = 1; i < 3; ++i) hub.World(i).ClearLogs();
        auto token = hub.Client(0).callbacks.streamSerialised.Add(
            [&](Realtime::RealtimeStream& stream, const Realtime::MessageInfo& info) {
                if (info.viewId != viewId) return;
                Realtime::RealtimeList values = stream.TakeValues();
                bool position = false, rotation = false;
                for (auto& v : values) {
                    // Replaces just the first value of the matching type; the flag keeps later
                    // ones as they were.
                    if (row.position && !position && v.Is(Realtime::ValueType::Vector3)) {
                        v = *row.position;
                        position = true;
                    } else if (row.rotation && !rotation && v.Is(Realtime::ValueType::Quaternion)) {
                        v = *row.rotation;
                        rotation = true;
                    }
                }
                // The values go back in full and in their old order, so the reader meets the usual
                // layout and has to reject the content, not a broken stream.
                for (auto& v : values) stream.SendNext(std::move(v));
            });
        hub.Step(20);
        token.Disconnect();
        for (size_t i = 1; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(hub.World(i).HasLineContaining("a mob stream was dropped"));
            const glm::vec3 at = mob[i]->transform()->position();
            const glm::quat turn = mob[i]->transform()->rotation();
            EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
            // The copies stand about 8 units from the origin, so 100 leaves plenty of room for
            // honest movement, while 1e30 would be far outside it.
            EXPECT_LT(glm::length(at), 100.0f);
            EXPECT_TRUE(std::isfinite(turn.x) && std::isfinite(turn.y) && std::isfinite(turn.z) && std::isfinite(turn.w));
            // A rotation must have length 1; the zero and the stretched ones in the rows have 0
            // and 1000.
            EXPECT_NEAR(glm::length(turn), 1.0f, 1e-3f);
        }
    }
    // The honest stream again: the copies follow the owner's mob.
    {
        Engine::World::Scope s(W(0));
        ASSERT_TRUE(mob[0]->navMeshAgent->Warp({8, 0, 3}));
    }
    // The hook is off again, and both copies must pass z 2 on the way to the new spot at z 3. This
    // shows that dropped streams do not stop a copy from taking later good ones.
    ASSERT_TRUE(hub.StepUntil([&] { return mob[1]->transform()->position().z > 2.0f && mob[2]->transform()->position().z > 2.0f; }, 240));
}

}  // namespace
