/*
 * Runs the area strikes of battle royale on two clients in one simulated room, each with its own
 * world, controller and victim. Client 0 joins first and is the room owner: its controller picks a
 * point and sends the strike, and then both clients show the mark, the fireball and the explosion
 * and damage their own player. Random draws are fixed at 0 and time moves in frames, so the tests
 * can check exact moments. The fixture's round, battles and mode steer both controllers through
 * their links.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/world/BattleRoyaleAreaDamageController.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using CombatConstructionSystem::DamageParams;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

namespace {

// One object stands in for the player, the bot, the damage target and the dealer, so no real
// player entity is needed. It is never killed and stores the amount of each hit, which makes
// hits.size() the number of blows.
class StrikeVictim : public Engine::Behaviour,
                     public IRegisteredPlayer,
                     public IRegisteredBot,
                     public IDamageable,
                     public IDamageDealer {
public:
    std::string id = "p";
    // False marks the copy of a player that the other client controls.
    bool mine = true;
    std::vector<float> hits;

    std::string PlayerId() const override { return id; }
    IDamageable* Damageable() override { return this; }
    IRegisteredPlayer* Entity() override { return this; }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return id; }
    CombatConstructionSystem::DamageableParameters Parameters() const override {
        CombatConstructionSystem::DamageableParameters p;
        // The strikes are expected to take 50 from a victim with this maximum of 100.
        p.maxHealth = [] { return 100.0f; };
        return p;
    }
    void ApplyDamage(float amount, IDamageDealer*, const DamageParams*) override { hits.push_back(amount); }
    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return mine; }
    // The const overload must return a mutable pointer, hence the cast. The victims are created as
    // non-const components, so writing through it is well defined.
    IDamageable* Damageable() const override { return const_cast<StrikeVictim*>(this); }
};

// Holds plain pointers into one client's world. Copies of the struct therefore refer to the same
// objects.
struct StrikeScene {
    BattleRoyaleAreaDamageController* strikes = nullptr;
    InGameTargets* targets = nullptr;
    Engine::GameObject* mark = nullptr;
    Engine::GameObject* fireball = nullptr;
    Engine::GameObject* explosion = nullptr;
    StrikeVictim* me = nullptr;
};

class AreaStrikes : public ::testing::Test {
protected:
    Testing::TestHub rig;
    // Both controllers read these three through lambdas at the moment they need them, so a test
    // can change one between two calls and both clients see it.
    bool round = true;
    // At or above 3, the count from which an owner's strikes may aim at players and not just at
    // bots.
    int32_t battles = 5;
    GameMode mode = GameMode::BattleRoyale;
    std::vector<StrikeScene> scenes;
    std::vector<glm::vec3> incoming;

    void SetUp() override {
        for (size_t i = 0; i < 2; ++i) {
            auto& tw = rig.AddClient();
            Engine::World::Scope s(tw.world());
            auto& w = tw.world();
            StrikeScene sc;
            sc.targets = w.CreateGameObject("Targets")->AddComponent<InGameTargets>();
            sc.mark = w.CreateGameObject("Mark");
            sc.fireball = w.CreateGameObject("Fireball");
            sc.explosion = w.CreateGameObject("Explosion");
            // Switched off here, so that finding one active later proves that a strike turned it
            // on.
            for (auto* o : {sc.mark, sc.fireball, sc.explosion}) o->SetActive(false);
            auto* go = w.CreateGameObject("Strikes");
            // Stays inactive while it is wired up, so the view id, the objects and the links are
            // in place before the controller becomes active.
            go->SetActive(false);
            // The same id on both clients pairs the two controllers, so a call sent through one
            // view arrives at its counterpart.
            go->AddComponent<Realtime::RealtimeView>()->SetViewID(7);
            sc.strikes = go->AddComponent<BattleRoyaleAreaDamageController>();
            sc.strikes->particleOnPreDamageObject = sc.mark->transform();
            sc.strikes->damageObject = sc.fireball->transform();
            sc.strikes->explosionObject = sc.explosion->transform();
            sc.strikes->links.roundInProgress = [this] { return round; };
            sc.strikes->links.battlesCount = [this] { return battles; };
            sc.strikes->links.currentMode = [this] { return mode; };
            // A draw of 0 gives the shortest wait of 15 s, the first candidate as the target and
            // no offset from it.
            sc.strikes->links.random01 = [] { return 0.0f; };
            sc.me = w.CreateGameObject("me" + std::to_string(i))->AddComponent<StrikeVictim>();
            sc.me->id = "me" + std::to_string(i);
            sc.targets->RegisterPlayer(*sc.me);
            // The lambda needs its own copy of the pointer, because sc ends with this pass of the
            // loop.
            StrikeVictim* me = sc.me;
            sc.strikes->links.localPlayer = [me]() -> IRegisteredPlayer* { return me; };
            go->SetActive(true);
            scenes.push_back(sc);
        }
        // Each client also knows the other's player, controlled there.
        for (size_t i = 0; i < 2; ++i) {
            Engine::World::Scope s(rig.World(i).world());
            auto* other = rig.World(i).world().CreateGameObject("other")->AddComponent<StrikeVictim>();
            // Client 0 gets a copy of me1 and client 1 a copy of me0, matching the ids of the real
            // players.
            other->id = "me" + std::to_string(1 - i);
            other->mine = false;
            scenes[i].targets->RegisterPlayer(*other);
        }
        // The order of joining matters: the tests rely on client 0 being the room owner.
        for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "match"));
        rig.Step(2);
        for (size_t i = 0; i < 2; ++i) {
            Engine::World::Scope s(rig.World(i).world());
            // Subscribed on both clients into one list, so a strike that both of them show adds
            // two entries.
            scenes[i].strikes->StrikeIncoming.Add([this](glm::vec3 p, float, float) { incoming.push_back(p); }).Detach();
        }
    }
    template <class F>
    auto On(size_t i, F f) {
        // Makes the client's world the current one while f runs, and ends with the call.
        Engine::World::Scope s(rig.World(i).world());
        return f(scenes[i]);
    }
    // Turns seconds into frames at 60 per second. Adding 0.5 rounds to the nearest frame, since a
    // product such as 16.9 * 60 may fall just under 1014 and lose a frame when cut.
    void Seconds(double s) { rig.Step(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(AreaStrikes, TheOwnerStrikesOnItsScheduleAndEveryClientShowsAndDamagesItsOwn) {
    // Started on both clients, as in a match, although the owner's schedule alone leads to
    // strikes.
    for (size_t i = 0; i < 2; ++i) On(i, [](StrikeScene& sc) { sc.strikes->StartStrikes(); });
    Seconds(16.9);  // 2 s, then 15 s (the smallest draw)
    EXPECT_TRUE(incoming.empty());
    // The clock is now at 17.1 s, just past the first strike at 2 + 15 = 17.
    Seconds(0.2);
    for (size_t i = 0; i < 2; ++i) {
        On(i, [&](StrikeScene& sc) {
            EXPECT_TRUE(sc.mark->activeSelf()) << "client " << i;
            // The owner aimed at a player at the origin; the draws of 0 give no offset.
            EXPECT_EQ(sc.mark->transform()->position(), glm::vec3(0));
        });
    }
    Seconds(1.05);
    ASSERT_EQ(incoming.size(), 2u) << "both clients show the fireball after 1 s";
    On(0, [](StrikeScene& sc) {
        EXPECT_TRUE(sc.fireball->activeSelf());
        EXPECT_GT(sc.fireball->transform()->position().y, 5) << "it falls from a height of 13";
    });
    // By now the fall is over: the mark and the fireball are off again and the explosion is left
    // on.
    Seconds(2);
    for (size_t i = 0; i < 2; ++i) {
        On(i, [&](StrikeScene& sc) {
            EXPECT_FALSE(sc.fireball->activeSelf());
            EXPECT_FALSE(sc.mark->activeSelf());
            EXPECT_TRUE(sc.explosion->activeSelf());
            ASSERT_EQ(sc.me->hits.size(), 1u) << "each client damages its own player once, client " << i;
            EXPECT_FLOAT_EQ(sc.me->hits[0], 50);
            auto& audio = Audio::AudioSystem::Of(rig.World(i).world());
            EXPECT_EQ(audio.PlayCount("event:/Environment/Meteor_Mark"), 1);
            EXPECT_EQ(audio.PlayCount("event:/Environment/Meteor_Fireball"), 1);
            EXPECT_EQ(audio.PlayCount("event:/Environment/Meteor_Explode"), 1);
        });
    }
    // The clock reaches 41.15 s. The second strike comes at 17 + 5 + 15 = 37 s with its fireball a
    // second later, and a third cannot come before 57 s, so two strikes on two clients give 4
    // entries.
    Seconds(21);  // the next one: 5 s after the first, then 15 s
    EXPECT_EQ(incoming.size(), 4u);
}

TEST_F(AreaStrikes, TheTargetFollowsTheOwnersRankedMatches) {
    On(0, [&](StrikeScene& sc) {
        glm::vec3 p;
        // Below 3 battles the choice is limited to bots, and with none registered there is no
        // point to return.
        battles = 2;
        EXPECT_FALSE(sc.strikes->ChooseStrikePoint(p)) << "a new owner strikes bots only, and there are none";
        auto* bot = rig.World(0).world().CreateGameObject("bot")->AddComponent<StrikeVictim>();
        bot->id = "bot";
        bot->transform()->SetPosition({7, 0, 7});
        // Registered both ways: the bots-only choice needs the bot entry, while the player entry
        // puts it among the candidates for the wider choice below.
        sc.targets->RegisterPlayer(*bot);
        sc.targets->RegisterBot("bot", *bot);
        ASSERT_TRUE(sc.strikes->ChooseStrikePoint(p));
        EXPECT_EQ(p, glm::vec3(7, 0, 7)) << "the only bot";
        battles = 3;
        ASSERT_TRUE(sc.strikes->ChooseStrikePoint(p));
        EXPECT_EQ(p, glm::vec3(0)) << "any alive player: the first by the draw";
        // Candidates are still there, so the refusal can come from the round alone.
        round = false;
        EXPECT_FALSE(sc.strikes->ChooseStrikePoint(p));
    });
}

TEST_F(AreaStrikes, TheBlastReachesItsRadiusAndNoFurther) {
    // The radius is 5 with the edge included: 5 is hit and 5.01 is not.
    struct Case {
        float distance;
        size_t hits;
    } cases[] = {{0, 1}, {5, 1}, {5.01f, 0}, {9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        On(1, [&](StrikeScene& sc) {
            sc.me->hits.clear();
            sc.me->transform()->SetPosition({c.distance, 0, 0});
            // Called directly on client 1, which skips the schedule and the owner's choice and
            // leaves just the blast to be measured.
            sc.strikes->Strike(glm::vec3(0));
        });
        // Long enough for the fireball's delay of 1 s, its fall and the explosion.
        Seconds(2.5);
        On(1, [&](StrikeScene& sc) {
            EXPECT_EQ(sc.me->hits.size(), c.hits);
            if (!sc.me->hits.empty()) {
                EXPECT_FLOAT_EQ(sc.me->hits[0], 50);
            }
        });
    }
    round = false;
    On(1, [](StrikeScene& sc) {
        sc.me->hits.clear();
        // Placed at the centre of the blast, so that distance cannot be the reason for the missing
        // hit.
        sc.me->transform()->SetPosition({0, 0, 0});
        sc.strikes->Strike(glm::vec3(0));
    });
    Seconds(2.5);
    On(1, [](StrikeScene& sc) { EXPECT_TRUE(sc.me->hits.empty()) << "no damage outside the round"; });
}

TEST_F(AreaStrikes, OnlyTheRoomOwnerStrikesAndOnlyItsStrikesCount) {
    On(1, [](StrikeScene& sc) { sc.strikes->StartStrikes(); });
    // Well past 18 s, when an owner's first fireball would have appeared.
    Seconds(25);
    EXPECT_TRUE(incoming.empty()) << "a client that is not the owner never sends a strike";
    On(1, [](StrikeScene& sc) {
        Engine::GameObject* go = sc.strikes->gameObject();
        // Sends the strike message itself, past the controller's own owner check. AllViaServer
        // brings it back to the sender as well, so both clients have to refuse it and both log the
        // refusal.
        go->GetComponent<Realtime::RealtimeView>()->SendCall(
            static_cast<uint8_t>(RealtimeRpcCode::SynchColorRPC), Realtime::RealtimeTarget::AllViaServer,
            {static_cast<int32_t>(SynchColorKind::ZoneDamage), glm::vec3(0)});
    });
    Seconds(3);
    for (size_t i = 0; i < 2; ++i) {
        On(i, [&](StrikeScene& sc) {
            EXPECT_FALSE(sc.mark->activeSelf()) << "client " << i;
            EXPECT_TRUE(sc.me->hits.empty());
        });
        EXPECT_TRUE(rig.World(i).HasLineContaining("strikes come from the room owner only"));
    }
    On(0, [](StrikeScene& sc) {
        EXPECT_FALSE(sc.strikes->OnEventFired(5, Realtime::RealtimeArgs(Realtime::RealtimeList{})));
    });
}

TEST_F(AreaStrikes, TrainingHasNoStrikes) {
    mode = GameMode::BattleRoyaleTraining;
    // Uses the owner's client, so that the mode and not the missing ownership is what prevents the
    // schedule.
    On(0, [](StrikeScene& sc) {
        sc.strikes->StartStrikes();
        EXPECT_FALSE(sc.strikes->IsScheduling());
    });
}

}  // namespace
