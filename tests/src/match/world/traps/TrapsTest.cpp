#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../../player/entity/PlayerRig.h"
#include "core/tools/IRotator.h"
#include "match/world/traps/ActivateTrapButton.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "match/world/traps/FlameTurretActiveSceneTrap.h"
#include "match/world/traps/GroupActiveSceneTrap.h"
#include "match/world/traps/SawActiveSceneTrap.h"
#include "match/world/traps/SawSceneTrap.h"
#include "platform/tween/TweenPosition.h"
#include "match/world/traps/SpikesSceneTrap.h"
#include "match/world/traps/TurretActivationSceneTrap.h"
#include "match/world/traps/SceneTrapDamageCollider.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "match/world/traps/SpikesActiveSceneTrap.h"
#include "match/world/traps/SpinnerActiveSceneTrap.h"
#include "matchbase/ClosedSceneDoors.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "platform/realtime/RealtimeView.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

constexpr int32_t kTrapsView = 7;

// Counts the trap calls of each size that reach a client.
class TrapCallCounter : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    std::vector<int32_t> bySize = std::vector<int32_t>(6, 0);
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override {
        if (code == Code(RealtimeRpcCode::SynchColorRPC) && args.Count() < bySize.size()) ++bySize[args.Count()];
        return false;
    }
};

// A blade turner that only keeps its rate.
class SpinRate : public Engine::Behaviour, public ::Core::IRotator {
public:
    glm::vec3 rate{0};
    glm::vec3 EulersPerSecond() const override { return rate; }
    void SetEulersPerSecond(glm::vec3 e) override { rate = e; }
};

struct Scene {
    SceneTrapSystem* system = nullptr;
    TrapCallCounter* calls = nullptr;
    SpikesActiveSceneTrap* spikes = nullptr;
    ActivateTrapButton* button = nullptr;
};

Engine::BoxCollider* Trigger(Engine::GameObject* go, glm::vec3 size) {
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    return box;
}

// Two clients (or more), each with a trap system, spikes "trap-0" at x 10 and their button at x 20;
// the players "p1", "p2", … stand apart from both, 5 units from each other.
class TrapsTest : public ::testing::Test {
protected:
    explicit TrapsTest(size_t clients = 2) : rig(clients), scenes(clients) {}
    PlayerRig rig;
    std::vector<Scene> scenes;

    void SetUp() override {
        rig.configure = [](size_t, PlayerBaseEntity& e) {
            e.gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Player"));
        };
        for (size_t i = 0; i < scenes.size(); ++i) rig.On(i, [&] { Build(scenes[i]); });
        for (size_t i = 0; i < scenes.size(); ++i)
            ASSERT_TRUE(rig.Join(i, static_cast<int32_t>(i) + 1, "p" + std::to_string(i + 1)));
        for (size_t i = 0; i < scenes.size(); ++i) rig.Spawn(i, {5.0f * static_cast<float>(i), 0, -10});
        rig.hub.Step(5);
    }
    void Build(Scene& s) {
        auto& w = Engine::World::Current();
        auto* go = w.CreateGameObject("Traps");
        go->SetActive(false);
        go->AddComponent<Realtime::RealtimeView>()->SetViewID(kTrapsView);
        s.system = go->AddComponent<SceneTrapSystem>();
        s.calls = go->AddComponent<TrapCallCounter>();
        auto* spikesGo = w.CreateGameObject("Spikes");
        spikesGo->transform()->SetPosition({10, 0, 0});
        Trigger(spikesGo, {2, 4, 2});
        s.spikes = spikesGo->AddComponent<SpikesActiveSceneTrap>();
        s.spikes->hasDamageSound = true;
        s.spikes->damageEventPath = "event:/spikes";
        auto* buttonGo = w.CreateGameObject("Button");
        buttonGo->transform()->SetPosition({20, 0, 0});
        Trigger(buttonGo, {2, 4, 2});
        s.button = buttonGo->AddComponent<ActivateTrapButton>();
        s.button->traps.emplace_back(s.spikes);
        s.button->hasActivatedSound = true;
        s.system->_trapInfoReferenceses.push_back({s.spikes, "trap-0"});
        go->SetActive(true);
    }
    int32_t Actor(size_t i) { return rig.hub.Client(i).LocalActor(); }
    PlayerBaseEntity& Me(size_t i) { return rig.Of(i, Actor(i)); }
    // Client i's copy of client j's player.
    PlayerBaseEntity& Player(size_t i, size_t j) { return rig.Of(i, Actor(j)); }
    void Move(size_t i, glm::vec3 to) {
        rig.On(i, [&] { Me(i).transform()->SetPosition(to); });
    }
    void Seconds(float s) { rig.hub.Step(static_cast<int>(s * 60.0f + 0.5f)); }
    std::string Armer(size_t i) {
        PlayerBaseEntity* e = scenes[i].spikes->ActivatingPlayer();
        return e ? e->PlayerId() : std::string();
    }
    // A turret "id" on every client; with a record but no pool, each shot it fires logs that it
    // got no bullet, which counts its shots.
    std::vector<TurretActivationSceneTrap*> AddTurrets(const std::string& id, float delayStart, float delayBetween,
                                                       const std::string& bulletRecord = std::string()) {
        std::vector<TurretActivationSceneTrap*> out;
        for (size_t i = 0; i < scenes.size(); ++i) {
            rig.On(i, [&] {
                auto& w = Engine::World::Current();
                auto* tg = w.CreateGameObject("Turret");
                auto* turret = tg->AddComponent<TurretActivationSceneTrap>();
                turret->shootPoint = w.CreateGameObject("ShootPoint", tg->transform())->transform();
                turret->delayStartShoot = delayStart;
                turret->delayBetweenShoots = delayBetween;
                turret->bulletItem.recordName = bulletRecord;
                scenes[i].system->_trapInfoReferenceses.push_back({turret, id});
                scenes[i].system->TrapsById.clear();
                scenes[i].system->RegisterTraps();
                out.push_back(turret);
            });
        }
        return out;
    }
    int Shots(size_t i) { return rig.hub.World(i).CountContaining(Engine::LogType::Error, "gave no bullet"); }
    int PressSounds(size_t i) {
        int n = 0;
        rig.On(i, [&] { n = Audio::AudioSystem::Current().Count(Audio::AudioOp::Start, "event:/Environment/ActivateButton_Activate"); });
        return n;
    }
};

TEST_F(TrapsTest, APressArmsTheTrapsEverywhereThenTheLifetimeTheCooldownAndARepressWhileStillOnThePlate) {
    int pressed = 0;
    rig.On(0, [&] { ActivateTrapButton::Events().ButtonPressed.Add([&](ActivateTrapButton*, PlayerBaseEntity*) { ++pressed; }).Detach(); });
    Move(0, {20, 0, 0});
    rig.hub.Step(4);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Armer(i), "p1") << i;
        EXPECT_TRUE(scenes[i].spikes->IsArmed);
        EXPECT_TRUE(scenes[i].button->IsReady()) << "the button learns it through its first trap";
        EXPECT_FALSE(scenes[i].button->IsActive());
    }
    EXPECT_EQ(pressed, 1);
    // The presser's client plays the press sound at the press and again when the activation comes
    // back; the other client once.
    EXPECT_EQ(PressSounds(0), 2);
    EXPECT_EQ(PressSounds(1), 1);
    // Standing on: nothing more is sent.
    rig.hub.Step(30);
    EXPECT_EQ(scenes[1].calls->bySize[3], 1);

    // After the lifetime every client sends the deactivation; the first switches off and starts
    // the cooldown, the second leaves it running.
    Seconds(5.1f);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(scenes[i].spikes->IsArmed) << i;
        EXPECT_FALSE(scenes[i].button->IsReady());
        EXPECT_TRUE(scenes[i].button->IsActive()) << "cooling down";
        EXPECT_EQ(scenes[i].calls->bySize[3], 3) << "one activation, two deactivations";
    }
    const float progress = scenes[1].button->CooldownProgress();
    EXPECT_GT(progress, 0.0f);
    EXPECT_LT(progress, 0.1f);
    // During the cooldown a press does nothing, not even a sound.
    rig.On(0, [&] { scenes[0].button->Press(&Me(0)); });
    EXPECT_EQ(PressSounds(0), 2);

    // At the end of the cooldown the player still on the plate presses it again.
    Seconds(8.1f);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(scenes[i].button->IsActive()) << i;
        EXPECT_EQ(Armer(i), "p1") << i;
    }
    EXPECT_EQ(pressed, 2);
}

TEST_F(TrapsTest, TheFirstActivationInServerOrderWinsAndAnUnknownOrEmptyIdSwitchesOff) {
    // Both clients ask for the trap in the same frame: client 0's call reaches the server first.
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-0", "p1"); });
    rig.On(1, [&] { scenes[1].system->SendActivation("trap-0", "p2"); });
    rig.hub.Step(4);
    EXPECT_EQ(Armer(0), "p1");
    EXPECT_EQ(Armer(1), "p1");
    // While they are on, any further activation is dropped, also one naming nobody.
    rig.On(1, [&] { scenes[1].system->SendActivation("trap-0", "gone"); });
    rig.hub.Step(4);
    EXPECT_EQ(Armer(1), "p1");
    // The deactivation (the empty id) switches them off on every client; a later one, and an
    // activation naming a player nobody holds, switch them off again.
    int releasedBefore = 0;
    rig.On(1, [&] {
        scenes[1].button->hasDeactivatedSound = true;
        releasedBefore = Audio::AudioSystem::Current().Count(Audio::AudioOp::Start, "event:/Environment/ActivateButton_Ready");
        scenes[1].system->SendActivation("trap-0", "");
    });
    rig.hub.Step(4);
    EXPECT_EQ(Armer(0), "");
    EXPECT_EQ(Armer(1), "");
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-0", "gone"); });
    rig.hub.Step(4);
    EXPECT_FALSE(scenes[1].spikes->IsArmed);
    rig.On(1, [&] {
        EXPECT_EQ(Audio::AudioSystem::Current().Count(Audio::AudioOp::Start, "event:/Environment/ActivateButton_Ready"),
                  releasedBefore + 2)
            << "the released visuals play for each";
    });
    // Calls of other shapes and ids are taken and change nothing.
    rig.On(0, [&] {
        auto* v = scenes[0].system->view.Get();
        const int32_t traps = static_cast<int32_t>(SynchColorKind::Traps);
        v->SendCall(Code(RealtimeRpcCode::SynchColorRPC), Realtime::RealtimeTarget::AllViaServer,
                    {traps, std::string("trap-0"), std::string("p1"), glm::vec3(0), glm::vec3(1)});
        v->SendCall(Code(RealtimeRpcCode::SynchColorRPC), Realtime::RealtimeTarget::AllViaServer,
                    {traps, std::string("trap-9"), std::string("p1")});
        v->SendCall(Code(RealtimeRpcCode::SynchColorRPC), Realtime::RealtimeTarget::AllViaServer,
                    {traps, int32_t(0), std::string("p1")});
    });
    rig.hub.Step(4);
    EXPECT_EQ(Armer(0), "");
    EXPECT_EQ(Armer(1), "");
    EXPECT_FALSE(rig.hub.World(1).HasLineContaining("handled by no receiver"));
    // The table answers by exact id.
    EXPECT_EQ(scenes[0].system->GetTrap("trap-0"), scenes[0].spikes);
    EXPECT_EQ(scenes[0].system->GetTrap("trap-00"), nullptr);
    EXPECT_EQ(scenes[0].system->TrapIdOf(scenes[0].spikes), "trap-0");
    EXPECT_EQ(scenes[0].system->TrapIdOf(nullptr), "");
}

TEST_F(TrapsTest, AnActivationForgedForAnotherPlayersEntityChangesNothing) {
    // Client 1 names client 0's player: dropped everywhere, and logged.
    rig.On(1, [&] { scenes[1].system->SendActivation("trap-0", "p1"); });
    rig.hub.Step(4);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Armer(i), "") << i;
        EXPECT_TRUE(rig.hub.World(i).HasLineContaining("the sender does not control")) << i;
    }
    // Its own player it may name.
    rig.On(1, [&] { scenes[1].system->SendActivation("trap-0", "p2"); });
    rig.hub.Step(4);
    EXPECT_EQ(Armer(0), "p2");
    EXPECT_EQ(Armer(1), "p2");
}

TEST_F(TrapsTest, ABotOnAPlateSendsOneActivationNotOnePerPhysicsStep) {
    // A bot is never tracked, so every physics step on the plate asks again until the traps are on.
    rig.Spawn(0, {20, 0, 10}, {true, std::string("bot1"), int32_t(1), std::string("bot1")});
    rig.hub.Step(3);
    rig.On(0, [&] {
        PlayerBaseEntity& bot = rig.Bot(0, "bot1");
        bot.transform()->SetPosition({20, 0, 0});
        for (int step = 0; step < 30; ++step) scenes[0].button->OnTriggerStay(bot.characterController.Get());
        EXPECT_EQ(scenes[0].button->TrackedPresser(), nullptr);
    });
    rig.hub.Step(4);
    EXPECT_EQ(scenes[1].calls->bySize[3], 1);
    EXPECT_EQ(Armer(1), "bot1");
    EXPECT_EQ(Armer(0), "bot1");
}

TEST_F(TrapsTest, SpikesHurtOnlyWhileDamagingCountedFromEntryAndStillBrieflyAfterTheSwitchOff) {
    auto& me = Me(0);
    const float full = me.CurrentHealth();
    // Inside a switched-off trap: the tick runs but takes nothing.
    Move(0, {10, 0, 0});
    rig.hub.Step(3);
    EXPECT_TRUE(scenes[0].spikes->DamageRoutineRunning());
    EXPECT_FALSE(scenes[1].spikes->DamageRoutineRunning()) << "other clients never report it";
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(me.CurrentHealth(), full);

    rig.On(0, [&] { scenes[0].system->SendActivation("trap-0", "p1"); });
    rig.hub.Step(3);
    // The next tick after the flag is set hits once, 17 % of the maximum, and tells every client.
    Seconds(1.0f);
    EXPECT_NEAR(me.CurrentHealth(), full - 0.17f * me.MaxHealth(), 1e-3f);
    EXPECT_GE(scenes[1].calls->bySize[2], 1) << "the damage effects reach the other client";
    rig.On(0, [&] { EXPECT_GE(Audio::AudioSystem::Current().Count(Audio::AudioOp::OneShot, "event:/spikes"), 1); });

    // Switched off, the spikes keep hurting for 0.4 s, then stop.
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-0", ""); });
    rig.hub.Step(2);
    EXPECT_TRUE(scenes[0].spikes->IsDamaging);
    Seconds(0.5f);
    EXPECT_FALSE(scenes[0].spikes->IsDamaging);
    const float after = me.CurrentHealth();
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(me.CurrentHealth(), after);

    // Leaving stops the tick.
    Move(0, {0, 0, -10});
    rig.hub.Step(3);
    EXPECT_FALSE(scenes[0].spikes->DamageRoutineRunning());
    EXPECT_TRUE(scenes[0].spikes->EntitiesInside.empty());
}

TEST_F(TrapsTest, AGroupHitsAPlayerAtMostOncePerSecondThroughAllItsMembers) {
    SpinnerActiveSceneTrap* spinner[2] = {};
    GroupActiveSceneTrap* group[2] = {};
    for (size_t i = 0; i < 2; ++i) {
        rig.On(i, [&] {
            auto& w = Engine::World::Current();
            // A spinner overlapping the spikes, its volume a damage collider pointing to it.
            auto* sg = w.CreateGameObject("Spinner");
            sg->transform()->SetPosition({10, 0, 0});
            Trigger(sg, {2, 4, 2});
            spinner[i] = sg->AddComponent<SpinnerActiveSceneTrap>();
            auto* volume = sg->AddComponent<SceneTrapDamageCollider>();
            volume->trap = spinner[i];
            auto* gg = w.CreateGameObject("Group");
            group[i] = gg->AddComponent<GroupActiveSceneTrap>();
            group[i]->listTraps = {scenes[i].spikes, spinner[i]};
            scenes[i].system->_trapInfoReferenceses.push_back({group[i], "trap-1"});
            scenes[i].system->TrapsById.clear();
            scenes[i].system->RegisterTraps();
        });
    }
    rig.hub.Step(2);
    auto& me = Me(0);
    Move(0, {10, 0, 0});
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-1", "p1"); });
    rig.hub.Step(3);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(scenes[i].spikes->IsArmed) << i;
        EXPECT_TRUE(spinner[i]->IsArmed) << i;
        EXPECT_EQ(scenes[i].spikes->Group(), group[i]);
    }
    Seconds(1.0f);  // both members damage from here on
    const float start = me.CurrentHealth();
    Seconds(3.0f);
    // Two members with one-second ticks: at most one hit a second in all, not two.
    const float hits = (start - me.CurrentHealth()) / (0.17f * me.MaxHealth());
    EXPECT_GE(hits, 1.5f);
    EXPECT_LE(hits, 3.5f);
}

TEST_F(TrapsTest, ADoorCountsAsClosedFromItsActivationAndShutsAfterTheDelayOfItsClient) {
    DoorActiveSceneTrap* door[2] = {};
    for (size_t i = 0; i < 2; ++i) {
        rig.On(i, [&] {
            door[i] = Engine::World::Current().CreateGameObject("Door")->AddComponent<DoorActiveSceneTrap>();
            scenes[i].system->_trapInfoReferenceses.push_back({door[i], "trap-2"});
            scenes[i].system->TrapsById.clear();
            scenes[i].system->RegisterTraps();
        });
    }
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-2", "p1"); });
    rig.hub.Step(2);
    for (size_t i = 0; i < 2; ++i) {
        rig.On(i, [&] { EXPECT_EQ(SceneTrapSystem::Doors(), std::vector<DoorActiveSceneTrap*>{door[i]}) << i; });
        EXPECT_FALSE(door[i]->Shut());
    }
    EXPECT_FLOAT_EQ(door[0]->ChosenDelay(), 1.4f) << "the switching player's client";
    EXPECT_FLOAT_EQ(door[1]->ChosenDelay(), 0.6f);
    Seconds(0.8f);
    EXPECT_FALSE(door[0]->Shut());
    EXPECT_TRUE(door[1]->Shut());
    // Switched off before it shut: the closing is dropped, and the door is open at once.
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-2", ""); });
    rig.hub.Step(2);
    Seconds(1.0f);
    EXPECT_FALSE(door[0]->Shut());
    for (size_t i = 0; i < 2; ++i) {
        rig.On(i, [&] { EXPECT_TRUE(SceneTrapSystem::Doors().empty()) << i; });
    }
}

TEST_F(TrapsTest, AutomaticSpikesHitTwicePerDamagingPhaseAndASawHurtsFromTheStartEvenDuringItsDelay) {
    SpikesSceneTrap* spikes = nullptr;
    SawSceneTrap* saw = nullptr;
    SawSceneTrap* offSaw = nullptr;
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        auto* sg = w.CreateGameObject("AutoSpikes");
        sg->transform()->SetPosition({-10, 0, 0});
        Trigger(sg, {2, 4, 2});
        spikes = sg->AddComponent<SpikesSceneTrap>();
        auto* wg = w.CreateGameObject("Saw");
        wg->transform()->SetPosition({-20, 0, 0});
        Trigger(wg, {2, 4, 2});
        saw = wg->AddComponent<SawSceneTrap>();
        saw->needDelay = true;
        saw->delay = 3.0f;
        auto* og = w.CreateGameObject("OffSaw");
        offSaw = og->AddComponent<SawSceneTrap>();
        og->SetActive(false);
        // An automatic trap outside the table is never started.
        auto* lone = w.CreateGameObject("Lone")->AddComponent<SpikesSceneTrap>();
        auto& table = scenes[0].system->_trapInfoReferenceses;
        table.push_back({spikes, "trap-3"});
        table.push_back({saw, "trap-4"});
        table.push_back({offSaw, "trap-5"});
        scenes[0].system->TrapsById.clear();
        scenes[0].system->RegisterTraps();
        scenes[0].system->StartTraps();
        EXPECT_FALSE(lone->Started());
    });
    auto& me = Me(0);
    const float share = 0.1f * me.MaxHealth();
    EXPECT_TRUE(saw->IsDamaging) << "at once, while the delay runs";
    EXPECT_FALSE(offSaw->IsDamaging) << "a switched-off saw never starts";

    // The player stands in the spikes, a bot this client runs in the saw, both from the start.
    rig.Spawn(0, {-20, 0, 10}, {true, std::string("bot1"), int32_t(1), std::string("bot1")});
    rig.hub.Step(1);
    PlayerBaseEntity& bot = rig.Bot(0, "bot1");
    rig.On(0, [&] { bot.transform()->SetPosition({-20, 0, 0}); });
    Move(0, {-10, 0, 0});
    const float h = me.CurrentHealth();
    rig.hub.Step(3);
    // The saw standing still in its delay hits at the entry and every second.
    Seconds(1.0f);
    EXPECT_NEAR(bot.MaxHealth() - bot.CurrentHealth(), 2 * share, 1e-3f);
    rig.On(0, [&] { bot.transform()->SetPosition({-20, 0, 10}); });

    // The spikes: 4.8 s idle, 0.8 s warning, 0.4 s rise, then 2 s damaging; an entity inside takes
    // two hits per damaging phase, counted from its entry.
    Seconds(4.4f);
    EXPECT_FLOAT_EQ(me.CurrentHealth(), h) << "before the first damaging phase";
    EXPECT_FALSE(spikes->IsDamaging);
    Seconds(3.0f);
    EXPECT_NEAR(h - me.CurrentHealth(), 2 * share, 1e-3f);
    Seconds(8.0f);
    EXPECT_NEAR(h - me.CurrentHealth(), 4 * share, 1e-3f);
}

TEST_F(TrapsTest, ATurretArmedByAPlayerFiresOnlyOnItsClientsCommandAndEveryClientHearsTheShots) {
    const std::vector<TurretActivationSceneTrap*> turret = AddTurrets("trap-6", 0.5f, 1.0f);
    rig.On(1, [&] { scenes[1].system->SendActivation("trap-6", "p2"); });
    rig.hub.Step(2);
    Seconds(2.2f);  // shots at 0.5, 1.5
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(turret[i]->Shooting()) << i;
        EXPECT_EQ(scenes[i].calls->bySize[4], 2) << "only client 1 commands, both receive";
    }
    // Deactivation stops it at once; a new activation waits the full start delay again.
    rig.On(1, [&] { scenes[1].system->SendActivation("trap-6", ""); });
    rig.hub.Step(2);
    EXPECT_FALSE(turret[0]->Shooting());
    rig.On(1, [&] { scenes[1].system->SendActivation("trap-6", "p2"); });
    rig.hub.Step(2);
    Seconds(0.3f);
    EXPECT_EQ(scenes[0].calls->bySize[4], 2);
    // Without a pool the turret neither fires nor plays its particle.
    rig.On(0, [&] { EXPECT_EQ(turret[0]->Fire(glm::vec3(0), glm::vec3(1)), nullptr); });
}

TEST_F(TrapsTest, ADamageColliderTakesAnEntityInOnlyWhenItsCentreIsOverTheBoxAndTracksOneAtATime) {
    SpinnerActiveSceneTrap* spinner = nullptr;
    SceneTrapDamageCollider* volume = nullptr;
    rig.Spawn(0, {40, 0, 0}, {true, std::string("bot1"), int32_t(1), std::string("bot1")});
    rig.hub.Step(3);
    rig.On(0, [&] {
        auto* sg = Engine::World::Current().CreateGameObject("Spinner");
        sg->transform()->SetPosition({30, 0, 0});
        Trigger(sg, {2, 4, 2});
        spinner = sg->AddComponent<SpinnerActiveSceneTrap>();
        volume = sg->AddComponent<SceneTrapDamageCollider>();
        volume->trap = spinner;
    });
    // Touching the box (radius 0.5) with the centre outside: not taken in.
    Move(0, {31.3f, 0, 0});
    rig.hub.Step(3);
    EXPECT_TRUE(spinner->EntitiesInside.empty());
    Move(0, {30.5f, 0, 0});
    rig.hub.Step(2);
    ASSERT_EQ(spinner->Inside(), std::vector<PlayerBaseEntity*>{&Me(0)});
    EXPECT_EQ(volume->TrackedEntity(), &Me(0));
    // A second locally controlled entity waits until the tracked one leaves.
    rig.On(0, [&] { rig.Bot(0, "bot1").transform()->SetPosition({29.5f, 0, 0}); });
    rig.hub.Step(3);
    EXPECT_EQ(spinner->Inside().size(), 1u);
    Move(0, {0, 0, -10});
    rig.hub.Step(3);
    EXPECT_EQ(spinner->Inside(), std::vector<PlayerBaseEntity*>{&rig.Bot(0, "bot1")});
    // The other client never reports its copies.
    EXPECT_TRUE(scenes[1].spikes->EntitiesInside.empty());
}

TEST_F(TrapsTest, ASawRestingRightRunsLeftThenRightSpinningWithItsRunAndStopsHurtingOnlyAfterItsSwitchOffWait) {
    SawActiveSceneTrap* saw = nullptr;
    Tweening::TweenPosition* left = nullptr;
    Tweening::TweenPosition* right = nullptr;
    SpinRate* spin = nullptr;
    Render::MeshRenderer* body = nullptr;
    auto idle = std::make_shared<Render::Material>();
    auto active = std::make_shared<Render::Material>();
    int leftRuns = 0, rightRuns = 0;
    // The blade's x turn seen at the end of each run: leftward runs turn it negative, rightward positive.
    std::vector<float> spinAtRunEnd;
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        auto* go = w.CreateGameObject("Saw");
        go->SetActive(false);
        auto* blade = w.CreateGameObject("Blade", go->transform());
        left = blade->AddComponent<Tweening::TweenPosition>();
        right = blade->AddComponent<Tweening::TweenPosition>();
        for (auto* t : {left, right}) {
            t->duration = 0.5f;
            t->SetEnabled(false);
        }
        left->from = {2, 0, 0};
        left->to = {-2, 0, 0};
        right->from = {-2, 0, 0};
        right->to = {2, 0, 0};
        left->AddOnFinished([&] {
            ++leftRuns;
            spinAtRunEnd.push_back(spin->rate.x);
        });
        right->AddOnFinished([&] {
            ++rightRuns;
            spinAtRunEnd.push_back(spin->rate.x);
        });
        spin = blade->AddComponent<SpinRate>();
        spin->rate = {90, 0, 0};
        body = blade->AddComponent<Render::MeshRenderer>();
        saw = go->AddComponent<SawActiveSceneTrap>();
        saw->startSide = SawStartSide::Right;
        saw->movingLeftTweener = left;
        saw->movingRightTweener = right;
        saw->sawRotator = spin;
        saw->mainRenderer = body;
        saw->defaultMaterial = idle;
        saw->activeMaterial = active;
        go->SetActive(true);
        scenes[0].system->_trapInfoReferenceses.push_back({saw, "trap-7"});
        scenes[0].system->TrapsById.clear();
    });
    rig.hub.Step(2);
    EXPECT_EQ(body->sharedMaterial(), idle);
    EXPECT_LT(spin->rate.x, 0) << "resting right, it is ready to spin leftwards";
    rig.On(0, [&] {
        scenes[0].system->RegisterTraps();
        scenes[0].system->SendActivation("trap-7", "p1");
    });
    rig.hub.Step(3);
    EXPECT_EQ(body->sharedMaterial(), active);
    Seconds(2.0f);
    EXPECT_EQ(leftRuns, 1);
    EXPECT_EQ(rightRuns, 1) << "back at its resting end, and no further";
    ASSERT_EQ(spinAtRunEnd.size(), 2u);
    EXPECT_FLOAT_EQ(spinAtRunEnd[0], -90.0f) << "the leftward run";
    EXPECT_FLOAT_EQ(spinAtRunEnd[1], 90.0f) << "the run back";
    EXPECT_TRUE(saw->IsDamaging) << "on until the deactivation";
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-7", ""); });
    rig.hub.Step(3);
    EXPECT_TRUE(saw->IsDamaging);
    EXPECT_EQ(body->sharedMaterial(), active);
    Seconds(0.3f);
    EXPECT_FALSE(saw->IsDamaging);
    EXPECT_EQ(body->sharedMaterial(), idle);
}

TEST_F(TrapsTest, AFlameTurretWearsItsActiveMaterialFromTheEndOfItsDelayUntilItsSwitchOff) {
    FlameTurretActiveSceneTrap* flame = nullptr;
    Render::MeshRenderer* body = nullptr;
    auto idle = std::make_shared<Render::Material>();
    auto active = std::make_shared<Render::Material>();
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        auto* go = w.CreateGameObject("Flame");
        go->SetActive(false);
        body = go->AddComponent<Render::MeshRenderer>();
        body->SetSharedMaterial(active);
        flame = go->AddComponent<FlameTurretActiveSceneTrap>();
        flame->mainRenderer = body;
        flame->defaultMaterial = idle;
        flame->activeMaterial = active;
        flame->timeBeforeActivation = 0.5f;
        go->SetActive(true);
        scenes[0].system->_trapInfoReferenceses.push_back({flame, "trap-8"});
        scenes[0].system->TrapsById.clear();
    });
    rig.hub.Step(2);
    EXPECT_EQ(body->sharedMaterial(), idle) << "a turret starts idle, whatever its renderer held";
    rig.On(0, [&] {
        scenes[0].system->RegisterTraps();
        scenes[0].system->SendActivation("trap-8", "p1");
    });
    rig.hub.Step(3);
    EXPECT_EQ(body->sharedMaterial(), idle) << "still in its delay";
    Seconds(1.0f);
    EXPECT_EQ(body->sharedMaterial(), active);
    EXPECT_TRUE(flame->IsDamaging);
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-8", ""); });
    rig.hub.Step(3);
    EXPECT_EQ(body->sharedMaterial(), active);
    Seconds(0.5f);
    EXPECT_EQ(body->sharedMaterial(), idle);
    EXPECT_FALSE(flame->IsDamaging);
}

// An arming handler that destroys the trap at once ends that trap's arming there: neither the trap
// nor the trap system reads it afterwards (the sanitizer build tells), the next trap of the same id
// is still armed, and the other client arms its copy.
TEST_F(TrapsTest, AnArmingHandlerThatDestroysTheTrapAtOnceEndsItsArmingThere) {
    SpikesActiveSceneTrap* second = nullptr;
    int armings = 0;
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        second = w.CreateGameObject("MoreSpikes")->AddComponent<SpikesActiveSceneTrap>();
        scenes[0].system->_trapInfoReferenceses.push_back({second, "trap-0"});
        scenes[0].system->TrapsById.clear();
        scenes[0].system->RegisterTraps();
        const Engine::Ref<SpikesActiveSceneTrap> first(scenes[0].spikes);
        BaseActiveSceneTrap::Events().LocalTrapActivated.Add([&w, first, &armings] {
            ++armings;
            if (first) w.DestroyImmediate(first->gameObject());
        }).Detach();
    });
    const Engine::Ref<SpikesActiveSceneTrap> first(scenes[0].spikes);
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-0", "p1"); });
    rig.hub.Step(4);
    EXPECT_FALSE(first);
    EXPECT_EQ(armings, 2) << "both traps of the id were armed by the local player";
    ASSERT_NE(second->ActivatingPlayer(), nullptr);
    EXPECT_EQ(second->ActivatingPlayer()->PlayerId(), "p1");
    EXPECT_TRUE(second->IsArmed);
    EXPECT_EQ(Armer(1), "p1");
    // The button that armed the destroyed trap keeps working for what is left.
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-0", ""); });
    rig.hub.Step(4);
    EXPECT_FALSE(second->IsArmed);
}

// A third client turns hostile and fires turrets it did not arm, with the public realtime client
// only: no client fires for it; the armer's client (the room owner's for its bot) commands the
// shots, whose points must be finite.
class HostileTrapsTest : public TrapsTest {
protected:
    HostileTrapsTest() : TrapsTest(3) {}
};

TEST_F(HostileTrapsTest, ATurretFiresOnlyForTheClientThatArmedItAndOnlyAtFinitePoints) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The turrets' own rhythm waits out the test: every shot below is one sent by hand.
    AddTurrets("trap-6", 1000.0f, 1000.0f, "Bullets/TurretTest");
    auto shoot = [&](size_t from, glm::vec3 start, glm::vec3 end) {
        rig.On(from, [&] { scenes[from].system->SendTurretShot("trap-6", start, end); });
    };
    auto shotsEverywhere = [&] {
        std::vector<int> n;
        for (size_t i = 0; i < scenes.size(); ++i) n.push_back(Shots(i));
        return n;
    };
    rig.On(1, [&] { scenes[1].system->SendActivation("trap-6", "p2"); });
    rig.hub.Step(3);
    for (size_t i = 0; i < scenes.size(); ++i) {
        rig.On(i, [&] { EXPECT_TRUE(scenes[i].system->TrapsOf("trap-6").front()->IsArmed) << i; });
    }

    struct Row {
        const char* what;
        size_t from;
        glm::vec3 start, end;
        int fired;  // by each client
        const char* drop;
    };
    const Row rows[] = {
        {"a stranger's shots", 2, {0, 1, 0}, {0, 1, 10}, 0, "did not arm"},
        {"a stranger's NaN shot", 2, glm::vec3(kNaN), {0, 1, 10}, 0, "not finite"},
        {"a stranger's infinite shot", 2, {0, 1, 0}, glm::vec3(kInf), 0, "not finite"},
        {"the room owner's shot for a player's turret", 0, {0, 1, 0}, {0, 1, 10}, 0, "did not arm"},
        {"the armer's NaN shot", 1, {kNaN, 0, 0}, {0, 1, 10}, 0, "not finite"},
        {"the armer's shot at a point beyond any map", 1, {1e30f, 0, 0}, {0, 1, 10}, 0, "out of range"},
        {"the armer's shot", 1, {0, 1, 0}, {0, 1, 10}, 1, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (size_t i = 0; i < scenes.size(); ++i) rig.hub.World(i).ClearLogs();
        const int repeats = row.fired == 0 && row.from == 2 ? 30 : 1;
        for (int k = 0; k < repeats; ++k) shoot(row.from, row.start, row.end);
        rig.hub.Step(3);
        EXPECT_EQ(shotsEverywhere(), std::vector<int>(scenes.size(), row.fired));
        if (row.drop) {
            for (size_t i = 0; i < scenes.size(); ++i) EXPECT_TRUE(rig.hub.World(i).HasLineContaining(row.drop)) << i;
        }
    }

    // A bot's turret: its client is the room owner's, which now commands; the player who armed
    // the turret before does not.
    rig.Spawn(0, {40, 0, 0}, {true, std::string("bot1"), int32_t(1), std::string("bot1")});
    rig.hub.Step(3);
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-6", ""); });
    rig.hub.Step(3);
    rig.On(0, [&] { scenes[0].system->SendActivation("trap-6", "bot1"); });
    rig.hub.Step(3);
    for (size_t i = 0; i < scenes.size(); ++i) rig.hub.World(i).ClearLogs();
    shoot(1, {0, 1, 0}, {0, 1, 10});
    shoot(2, {0, 1, 0}, {0, 1, 10});
    rig.hub.Step(3);
    EXPECT_EQ(shotsEverywhere(), std::vector<int>(scenes.size(), 0));
    shoot(0, {0, 1, 0}, {0, 1, 10});
    rig.hub.Step(3);
    EXPECT_EQ(shotsEverywhere(), std::vector<int>(scenes.size(), 1));
}

}  // namespace
