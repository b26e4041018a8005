/*
 * Runs PlayerNetworkController on two simulated clients in one room and checks what a call made on
 * one does on the other. The fixture gives both clients a world, a target registry and a copy of
 * both players, and writes what the controllers receive into a text log per client. Client index 0
 * is actor 1 with player "p1", index 1 is actor 2 with "p2", so Ctrl(1, 1) is the second client's
 * copy of the first one's player. A test acts inside On, which makes that client's world current,
 * then calls rig.Step so the calls travel, and then compares the logs or its own recordings.
 * Bullets are opaque handles here: the tests cast the address of a local int and compare pointers.
 */
#include <gtest/gtest.h>

#include "match/player/network/BulletEvents.h"
#include "match/player/network/INetworkPlayer.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/player/network/PlayerNetworkEntity.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/HubRoom.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeHub.h"
#include "platform/realtime/RealtimeView.h"
#include "support/ScriptedPlugin.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using Realtime::RealtimeTarget;

namespace {

// Keeps its handlers in real events, so a test can raise an attack or a shot by hand and ask
// HasHandlers whether a controller is bound. A handler is taken off by the key it was added with,
// so adding and removing must use the same key.
struct FakeWeapon : INetworkWeapon {
    int32_t id = 1;
    bool shoot = true;
    bool ignoreCorrection = false;
    Engine::Event<ITargetable*> attacked;
    Engine::Event<int32_t, Bullet, glm::vec3, glm::vec3, ITargetable*> shotFired;
    int32_t WeaponId() const override { return id; }
    bool IsShootWeapon() const override { return shoot; }
    bool IgnoreSynchLocalCorrection() const override { return ignoreCorrection; }
    void AddAttacked(const Engine::EventKey& k, std::function<void(ITargetable*)> h) override { attacked.Add(k, h).Detach(); }
    void RemoveAttacked(const Engine::EventKey& k) override { attacked.Remove(k); }
    void AddShotFired(const Engine::EventKey& k, ShotHandler h) override { shotFired.Add(k, h).Detach(); }
    void RemoveShotFired(const Engine::EventKey& k) override { shotFired.Remove(k); }
};

// Plain fields stand behind the getters, so a test changes what the controller sees by assigning
// to them. viewId stays -1 unless a test sets it: the fixture finds positions through the
// RealtimeView instead.
struct FakeNetPlayer : INetworkPlayer {
    std::string id;
    bool local = false;
    float health = 100;
    FakeWeapon weapon;
    Engine::Transform* t = nullptr;
    int32_t viewId = -1;
    Engine::Event<glm::vec3, glm::quat> positionSet;
    std::string PlayerId() const override { return id; }
    int32_t ViewId() const override { return viewId; }
    Engine::Event<glm::vec3, glm::quat>& PositionSetEvent() override { return positionSet; }
    bool IsLocalPlayer() const override { return local; }
    float CurrentHealth() const override { return health; }
    INetworkWeapon* CurrentWeapon() override { return &weapon; }
    // Knows one weapon, by the id it has at the time of the call. Other ids give null, which is
    // how a launch for weapon 9 turns out to be for an unknown weapon.
    INetworkWeapon* WeaponById(int32_t w) override { return w == weapon.id ? &weapon : nullptr; }
    Engine::Transform* mainTransform() const override { return t; }
};

// Can be entered in the registry as a player and found again as an INetworkPlayer, which the
// lookup by view id needs.
struct RegisteredNetPlayer : FakeNetPlayer, IRegisteredPlayer {
    std::string PlayerId() const override { return id; }
    CombatConstructionSystem::IDamageable* Damageable() override { return nullptr; }
};

// One object is both the damageable with an id and the thing aimed at, so a test can register it
// in either role and compare the pointer that comes back.
struct FakeTargetDamageable : CombatConstructionSystem::IDamageable, ITargetable {
    std::string id;
    Engine::Transform* mainTransform() const override { return nullptr; }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return id; }
    // The method is const but hands out a mutable pointer to this same object, hence the cast.
    CombatConstructionSystem::IDamageable* Damageable() const override { return const_cast<FakeTargetDamageable*>(this); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return {}; }
};

// Per client: the player object of every actor, with its controller and entity.
struct Client {
    // Filled at the end of SetUp, once the views have owners. The pointers do not own the
    // controllers, which belong to the client's world.
    std::map<int32_t, PlayerNetworkController*> byOwner;
    // Owns the fake players. The controllers hold plain pointers to them, and these stay valid
    // when the vector grows because the players themselves do not move.
    std::vector<std::unique_ptr<FakeNetPlayer>> entities;
    std::vector<std::string> log;
};

class PlayerNetworkControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.AttachPlugin();
        for (size_t i = 0; i < 2; ++i) {
            auto& tw = rig.AddClient();
            Engine::World* w = &tw.world();
            w->CreateGameObject("Targets")->AddComponent<InGameTargets>();
            Client* c = &clients[i];
            // Runs for the client's own Instantiate and again for the copy of the other client's
            // player, so each client ends up with two players. It has to be set before anyone
            // instantiates.
            Realtime::RealtimeClient::Of(*w).SetPrefabFactory([this, w, c](const std::string&, glm::vec3 pos, glm::quat) {
                Engine::GameObject* go = w->CreateGameObject("Player");
                go->transform()->SetPosition(pos);
                go->AddComponent<Realtime::RealtimeView>();
                auto* ctrl = go->AddComponent<PlayerNetworkController>();
                auto e = std::make_unique<FakeNetPlayer>();
                e->t = go->transform();
                ctrl->entity = e.get();
                // Answers which actor controls a dealer id. Tests that want the registry to decide
                // set this link to null.
                ctrl->links.dealerActor = [this](const std::string& dealer) { return dealerActor(dealer); };
                // Looks through this client's own copies, so the position is the one the receiving
                // client sees. Until SetUp has filled byOwner it finds nobody, and an unknown view
                // id gives nullopt.
                ctrl->links.playerPositionByViewId = [c](int32_t viewId) -> std::optional<glm::vec3> {
                    for (auto& [owner, pc] : c->byOwner) {
                        if (pc->view && pc->view->ViewID() == viewId) return pc->transform()->position();
                    }
                    return std::nullopt;
                };
                Wire(*c, *ctrl);
                c->entities.push_back(std::move(e));
                return go;
            });
        }
        // Both clients join before either instantiates, so both are in the room when the players
        // are created.
        for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "m"));
        // Puts player 1 at x = 0 and player 2 at x = 10. The aim test computes with that distance.
        for (size_t i = 0; i < 2; ++i) {
            Engine::World::Scope s(rig.World(i).world());
            Engine::GameObject* go = rig.Client(i).Instantiate("Player", {float(i) * 10, 0, 0}, glm::quat(1, 0, 0, 0));
            ASSERT_NE(go, nullptr);
        }
        // Lets the two instantiations reach the other client. Without this step each client would
        // hold just its own player and the size checks below would fail.
        rig.Step(3);
        // Both the map key and the player id come from the view's owner, so actor 1's player is
        // "p1" on both clients, which is the name dealerActor expects.
        for (auto& c : clients) {
            for (auto& e : c.entities) {
                auto* ctrl = e->t->gameObject()->GetComponent<PlayerNetworkController>();
                c.byOwner[ctrl->view->OwnerActor()] = ctrl;
                e->id = "p" + std::to_string(ctrl->view->OwnerActor());
            }
        }
        ASSERT_EQ(clients[0].byOwner.size(), 2u);
        ASSERT_EQ(clients[1].byOwner.size(), 2u);
    }
    // Gives -1 for a dealer that is neither player, such as "zone".
    int32_t dealerActor(const std::string& dealer) { return dealer == "p1" ? 1 : dealer == "p2" ? 2 : -1; }
    // Turns received events into short lines. Floats are cut to whole numbers and enums printed as
    // numbers, so 30 damage to p1 by p2 of kind 0 with dot type 1 reads "damage 30 p1 p2 0 dot1";
    // without a dot the last word is left out.
    static void Wire(Client& c, PlayerNetworkController& ctrl) {
        ctrl.DamageReceived.Add([&c](float a, const std::string& v, const std::string& d, DamageKind k, std::optional<DotType> dot) {
            c.log.push_back("damage " + std::to_string(int(a)) + " " + v + " " + d + " " + std::to_string(int(k)) +
                            (dot ? " dot" + std::to_string(int(*dot)) : ""));
        }).Detach();
        ctrl.HealReceived.Add([&c](float a) { c.log.push_back("heal " + std::to_string(int(a))); }).Detach();
        ctrl.KillReceived.Add([&c](CombatConstructionSystem::IDamageDealer* k) {
            c.log.push_back(std::string("kill ") + (k ? k->idDealer() : "none"));
        }).Detach();
        ctrl.RespawnReceived.Add([&c](glm::vec3 p, glm::quat) { c.log.push_back("respawn " + std::to_string(int(p.x))); }).Detach();
        ctrl.ShootReceived.Add([&c](int32_t w) { c.log.push_back("shoot " + std::to_string(w)); }).Detach();
        ctrl.HealthReceived.Add([&c](float h) { c.log.push_back("health " + std::to_string(int(h))); }).Detach();
    }
    // Controller of actor `owner`'s player as client `i` holds it.
    PlayerNetworkController& Ctrl(size_t i, int32_t owner) { return *clients[i].byOwner.at(owner); }
    std::vector<std::string>& Log(size_t i) { return clients[i].log; }
    // The scope makes client i's world the current one while f runs, which calls such as
    // World::Current() inside f depend on. It ends with f, so rig.Step belongs outside.
    template <class F>
    void On(size_t i, F f) {
        Engine::World::Scope s(rig.World(i).world());
        f();
    }

    Testing::TestHub rig;
    Client clients[2];
};

// Actor 1 owns the victim p1, so it may report damage that p2 dealt. The single comparison also
// checks that the four events arrive in the order they were sent.
TEST_F(PlayerNetworkControllerTest, DamageHealKillRespawnFlowFromTheClientsAllowedToSendThem) {
    On(0, [&] {
        Ctrl(0, 1).OnDamageBroadcast(30, "p1", "p2", DamageKind::Common, DotType::Burn);
        Ctrl(0, 1).OnHealed(5);
        Ctrl(0, 1).OnKilled("");
        Ctrl(0, 1).OnTeleported({3, 0, 0}, glm::quat(1, 0, 0, 0));
    });
    rig.Step(2);
    EXPECT_EQ(Log(1), (std::vector<std::string>{"damage 30 p1 p2 0 dot1", "heal 5", "kill none", "respawn 3"}));
}

TEST_F(PlayerNetworkControllerTest, ForgedCallsFromANonOwnerChangeNothing) {
    // Client 2 sends owner-only calls on player 1's view, and damage it neither dealt nor took.
    On(1, [&] {
        // Client 2's copy of player 1's view, which actor 1 owns. Sending on the view directly
        // skips the controller's own sending methods, so what is tested is the receiver's check of
        // the sender.
        auto* v = Ctrl(1, 1).view.Get();
        v->SendCall(Code(RealtimeRpcCode::KillPlayerRPC), RealtimeTarget::Others, {std::string("p1"), std::string("p2")});
        v->SendCall(Code(RealtimeRpcCode::RespawnRPC), RealtimeTarget::Others,
                    {std::string("p1"), glm::vec3(0), glm::quat(1, 0, 0, 0)});
        // Addressed to actor 1 by number instead of to the Others group: the check must hold for
        // both ways of sending.
        v->SendCall(Code(RealtimeRpcCode::SynchHealthRPC), 1, {1.0f});
        // The victim p1 belongs to actor 1 and the dealer "zone" maps to -1, so actor 2 is on
        // neither side of this damage.
        v->SendCall(Code(RealtimeRpcCode::SynchDamageRPC), RealtimeTarget::Others,
                    {1000.0f, std::string("p1"), std::string("zone"), int32_t(1)});
        v->SendCall(Code(RealtimeRpcCode::PlayerIsLaggyRPC), RealtimeTarget::Others, {int32_t(2)});
        // Damage it dealt itself is fine.
        v->SendCall(Code(RealtimeRpcCode::SynchDamageRPC), RealtimeTarget::Others,
                    {10.0f, std::string("p1"), std::string("p2"), int32_t(0)});
    });
    rig.Step(2);
    // Of the six calls just the last is applied. Its dealer p2 maps to actor 2, the sender, and
    // that is enough although actor 2 does not own the view the call came on.
    EXPECT_EQ(Log(0), (std::vector<std::string>{"damage 10 p1 p2 0"}));
    // A dropped call leaves a line in the receiving world's log that names the sending actor.
    EXPECT_TRUE(rig.World(0).HasLineContaining("from actor 2 dropped"));
}

// A world object that deals damage as a networked player does: its view's owner controls its dealing.
struct DealerPlayer : Engine::Behaviour, FakeNetPlayer, CombatConstructionSystem::IDamageDealer {
    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return 0; }
    // Fixed to false, so acceptance in the dealer test has to come from the owner of the object's
    // view and not from this answer.
    bool IsMine() const override { return false; }
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    // Uses the transform of the object the behaviour sits on; the t pointer of FakeNetPlayer stays
    // null here.
    Engine::Transform* mainTransform() const override { return transform(); }
};

// Without a dealer link the registry's dealer decides whose damage it is: the one its id names
// when the call arrives, also after the id passed to another object.
TEST_F(PlayerNetworkControllerTest, DamageIsTheClientsOfTheObjectItsDealerIdNamesNow) {
    Engine::World& w = rig.World(1).world();
    // With the link gone the controller has to ask the registry of client 2's world. The other
    // controllers keep their link.
    Ctrl(1, 2).links.dealerActor = nullptr;
    Engine::GameObject* current = nullptr;
    // Hands the id "d" to a new object owned by the given actor. Owner 0 makes a room object, and
    // -1 leaves the id without a dealer.
    auto dealerOwnedBy = [&](int32_t owner) {
        Engine::World::Scope scope(w);
        InGameTargets* reg = InGameTargets::Of(w);
        // The object that had the id lives on.
        if (current) reg->UnregisterDealer("d");
        // Cleared before the early return, so that a later call does not unregister an id that
        // nobody holds.
        current = nullptr;
        if (owner < 0) return;
        current = w.CreateGameObject("Dealer");
        current->AddComponent<Realtime::RealtimeView>()->SetOwnerActor(owner);
        auto* d = current->AddComponent<DealerPlayer>();
        d->id = "d";
        reg->RegisterDealer(*d);
    };
    struct Case {
        const char* name;
        int32_t owner;  // of the object named "d" on the victim's client; -1: none
        bool accepted;  // damage from actor 1, who holds neither the victim nor (but in these) the dealer
    };
    // Actor 1 sends all five. It passes as the dealer's owner in the first and third cases and as
    // the room owner in the last two; in the second the dealer belongs to actor 2, so the same
    // call is dropped. The order matters: the id moves from object to object, so an answer
    // remembered from an earlier case would show.
    for (const Case& c : std::vector<Case>{{"actor 1's dealer", 1, true},
                                           {"the id passed to actor 2's object", 2, false},
                                           {"and back to one of actor 1's", 1, true},
                                           {"a room object: the room owner's", 0, true},
                                           {"no dealer of that id: the room owner's", -1, true}}) {
        SCOPED_TRACE(c.name);
        dealerOwnedBy(c.owner);
        Log(1).clear();
        On(0, [&] {
            // Player 2 is the victim and belongs to actor 2, so actor 1 cannot pass as the
            // victim's owner and the dealer alone decides.
            Ctrl(0, 2).view->SendCall(Code(RealtimeRpcCode::SynchDamageRPC), RealtimeTarget::Others,
                                      {5.0f, std::string("p2"), std::string("d"), int32_t(0)});
        });
        rig.Step(2);
        EXPECT_EQ(Log(1), c.accepted ? std::vector<std::string>{"damage 5 p2 d 0"} : std::vector<std::string>{});
    }
    // A dealer the victim's client does not know is the room owner's alone: actor 2 may not name one.
    Ctrl(0, 1).links.dealerActor = nullptr;
    Log(0).clear();
    On(1, [&] {
        // The mirror of the last case: again the dealer is unknown, but the sender is actor 2, who
        // is not the room owner and does not own the victim p1.
        Ctrl(1, 1).view->SendCall(Code(RealtimeRpcCode::SynchDamageRPC), RealtimeTarget::Others,
                                  {5.0f, std::string("p1"), std::string("gone"), int32_t(0)});
    });
    rig.Step(2);
    EXPECT_EQ(Log(0), std::vector<std::string>{});
}

TEST_F(PlayerNetworkControllerTest, MalformedCallsAreDroppedWhole) {
    On(0, [&] {
        auto* v = Ctrl(0, 1).view.Get();
        // Ends after the victim; dealer and kind are missing.
        v->SendCall(Code(RealtimeRpcCode::SynchDamageRPC), RealtimeTarget::Others, {30.0f, std::string("p1")});
        // Has the right number and types of arguments, but 9 is not an accepted damage kind. The
        // range is checked as well as the type.
        v->SendCall(Code(RealtimeRpcCode::SynchDamageRPC), RealtimeTarget::Others,
                    {30.0f, std::string("p1"), std::string("p2"), int32_t(9)});
        // Text where the weapon id, a number, belongs.
        v->SendCall(Code(RealtimeRpcCode::ShootRPC), RealtimeTarget::Others, {std::string("w")});
        v->SendCall(Code(RealtimeRpcCode::VisualPlayerEffectRPC), RealtimeTarget::Others, {std::string("{"), true});
    });
    rig.Step(2);
    EXPECT_TRUE(Log(1).empty());
}

// Covers both ends of a shot: the ids and argument counts that client 1 sends, and the aim that
// client 2 works out from them.
TEST_F(PlayerNetworkControllerTest, ShotsNumberBulletsFromZeroAndBendTheAimTowardTheTarget) {
    std::vector<std::pair<int32_t, size_t>> sent;
    // Sees calls as they leave the client, so the list can be checked before any step. An entry is
    // the bullet id and the number of arguments.
    rig.Client(0).outgoingCall.Add([&](Realtime::RealtimeView&, uint8_t code, RealtimeTarget, int32_t, const Realtime::RealtimeList& a) {
        if (code == Code(RealtimeRpcCode::LaunchBulletRPC)) sent.emplace_back(a[1].AsInt32(), a.size());
    }).Detach();
    std::vector<glm::vec3> aims;
    int bulletA = 0, bulletB = 0;
    Ctrl(1, 1).LaunchReceived.Add([&](int32_t, glm::vec3, glm::vec3 aim) { aims.push_back(aim); }).Detach();
    On(0, [&] {
        Ctrl(0, 1).OnWeaponAttacked(1);
        // Player 2 stands at x = 10 on both clients; aimed at it with a zero offset.
        const int32_t targetView = Ctrl(0, 2).view->ViewID();
        Ctrl(0, 1).OnShotFired(1, reinterpret_cast<PlayerNetworkController::Bullet>(&bulletA), {}, {0, 0, 0}, targetView,
                               {0, 0, 0});
        // View id -1 means no target. The call then carries 4 arguments instead of 6, leaving out
        // the target's view id and the offset.
        Ctrl(0, 1).OnShotFired(1, reinterpret_cast<PlayerNetworkController::Bullet>(&bulletB), {}, {0, 0, 0}, -1, {});
    });
    EXPECT_EQ(sent, (std::vector<std::pair<int32_t, size_t>>{{0, 6}, {1, 4}}));
    rig.Step(2);
    EXPECT_EQ(Log(1), (std::vector<std::string>{"shoot 1"}));
    ASSERT_EQ(aims.size(), 2u);
    // The target stands at x = 10 here and the offset is 0, so the aim moves from 0 to 0 + 0.8 *
    // (10 - 0) = 8. The second shot had no target and keeps its aim.
    EXPECT_NEAR(aims[0].x, 8.0f, 1e-4f);  // 0.8 of the way to the target's position here
    EXPECT_EQ(aims[1], glm::vec3(0));

    // With ignoreSynchLocalCorrection the aim stays as received; so does an aim at a view this
    // client does not hold.
    for (auto& e : clients[1].entities) e->weapon.ignoreCorrection = true;
    On(0, [&] {
        Ctrl(0, 1).OnShotFired(1, reinterpret_cast<PlayerNetworkController::Bullet>(&bulletA), {}, {0, 0, 0},
                               Ctrl(0, 2).view->ViewID(), {0, 0, 0});
    });
    rig.Step(2);
    // Switched back before the next shot, so that the unknown view id 777 is the one reason left
    // for its aim to stay as sent.
    for (auto& e : clients[1].entities) e->weapon.ignoreCorrection = false;
    On(0, [&] {
        Ctrl(0, 1).OnShotFired(1, reinterpret_cast<PlayerNetworkController::Bullet>(&bulletB), {}, {0, 0, 0}, 777,
                               {0, 0, 0});
    });
    rig.Step(2);
    ASSERT_EQ(aims.size(), 4u);
    EXPECT_EQ(aims[2], glm::vec3(0));
    EXPECT_EQ(aims[3], glm::vec3(0));
}

// Both a player entity (with a view id) and something to aim at.
struct FakePlayerTarget : FakeNetPlayer, ITargetable {
    CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return {}; }
};

// Raises a weapon's events by hand and checks the calls that leave. A weapon is bound on the
// controller of a player this client owns, and its shots are bound only if it is a shoot weapon.
TEST_F(PlayerNetworkControllerTest, ABoundWeaponSendsItsAttacksAndBulletsOnlyFromTheOwner) {
    std::vector<Realtime::RealtimeList> calls;
    rig.Client(0).outgoingCall.Add([&](Realtime::RealtimeView& v, uint8_t code, RealtimeTarget, int32_t, const Realtime::RealtimeList& a) {
        if (code == Code(RealtimeRpcCode::ShootRPC) || code == Code(RealtimeRpcCode::LaunchBulletRPC)) {
            calls.push_back(a);
            // Puts code * 1000 + owner in front, so one number tells which call went out for whose
            // player. All arguments move up by one: the weapon id is at index 1 and the bullet id
            // at index 2.
            calls.back().insert(calls.back().begin(), int32_t(code * 1000 + v.OwnerActor()));
        }
    }).Detach();
    FakeWeapon mine, theirs, melee;
    mine.id = 4;
    melee.shoot = false;
    FakePlayerTarget target;
    Engine::GameObject* targetGo = nullptr;
    int bullet = 0;
    auto* b = reinterpret_cast<PlayerNetworkController::Bullet>(&bullet);
    On(0, [&] {
        targetGo = rig.World(0).world().CreateGameObject("T");
        targetGo->transform()->SetPosition({3, 0, 4});
        target.t = targetGo->transform();
        target.viewId = 55;
        Ctrl(0, 1).BindWeapon(mine);
        Ctrl(0, 1).BindWeapon(melee);
        Ctrl(0, 2).BindWeapon(theirs);  // a copy's weapon: nothing is bound
        EXPECT_FALSE(theirs.attacked.HasHandlers() || theirs.shotFired.HasHandlers());
        EXPECT_FALSE(melee.shotFired.HasHandlers());
        mine.id = 5;  // the id is read when the attack happens
        // The target stands at (3, 0, 4) and the aim is (4, 0, 6), so the offset sent is (1, 0,
        // 2). The view id 55 comes from the target itself, which is a network player too.
        mine.shotFired.Raise(5, b, {1, 0, 0}, {4, 0, 6}, &target);
        mine.shotFired.Raise(5, b, {1, 0, 0}, {4, 0, 6}, nullptr);
        mine.shotFired.Raise(5, nullptr, {1, 0, 0}, {4, 0, 6}, nullptr);  // no bullet: nothing
        mine.attacked.Raise(nullptr);
        melee.attacked.Raise(nullptr);
        theirs.attacked.Raise(nullptr);
        // Bindings are made at registration only: taking the view over later binds nothing.
        Ctrl(0, 2).view->SetOwnerActor(1);
        EXPECT_FALSE(theirs.attacked.HasHandlers());
        // Gives the view back to actor 2, so the change of owner made for the check above does not
        // last.
        Ctrl(0, 2).view->SetOwnerActor(2);
    });
    const int32_t shoot = Code(RealtimeRpcCode::ShootRPC) * 1000 + 1;
    const int32_t launch = Code(RealtimeRpcCode::LaunchBulletRPC) * 1000 + 1;
    // Two launches and two attacks. The shot without a bullet and the attack of the unbound weapon
    // add nothing.
    ASSERT_EQ(calls.size(), 4u);
    // Six arguments for a shot with a target plus the number put in front; the shot without a
    // target has 4 + 1 = 5.
    ASSERT_EQ(calls[0].size(), 7u);
    EXPECT_EQ(calls[0][0].AsInt32(), launch);
    EXPECT_EQ(calls[0][1].AsInt32(), 5);
    EXPECT_EQ(calls[0][2].AsInt32(), 0);
    EXPECT_EQ(calls[0][5].AsInt32(), 55);
    EXPECT_EQ(calls[0][6].AsVector3(), glm::vec3(1, 0, 2));  // aim minus the target's position
    EXPECT_EQ(calls[1].size(), 5u);
    EXPECT_EQ(calls[1][2].AsInt32(), 1);
    EXPECT_EQ(calls[2][0].AsInt32(), shoot);
    EXPECT_EQ(calls[2][1].AsInt32(), 5);
    EXPECT_EQ(calls[3][1].AsInt32(), 1);  // the melee weapon: an attack, no bullets
}

// The copy's bullet must be filed under the id the shooter sent, since the later hit names its
// bullet by that id alone.
TEST_F(PlayerNetworkControllerTest, AReplayedLaunchGivesItsBulletsTheReceivedIdAndUnknownWeaponsReplayNothing) {
    int replayed = 0;
    auto* r = reinterpret_cast<PlayerNetworkController::Bullet>(&replayed);
    auto* copy = static_cast<FakeNetPlayer*>(Ctrl(1, 1).entity.Get());
    int launches = 0;
    // Plays the part of the copy's weapon, which fires its own bullet r when the launch arrives.
    // The controller listens to that weapon's shotFired during this event and so learns which
    // bullet belongs to the received id.
    Ctrl(1, 1).LaunchReceived.Add([&](int32_t, glm::vec3, glm::vec3) {
        ++launches;
        copy->weapon.shotFired.Raise(1, r, {}, {}, nullptr);
    }).Detach();
    std::vector<PlayerNetworkController::Bullet> hits;
    Ctrl(1, 1).BulletHitReceived.Add([&](PlayerNetworkController::Bullet x, ITargetable*) { hits.push_back(x); }).Detach();
    int bullet = 0;
    auto* b = reinterpret_cast<PlayerNetworkController::Bullet>(&bullet);
    FakeTargetDamageable victim;
    victim.id = "p2";
    On(0, [&] {
        Ctrl(0, 1).NextBulletId();  // ids 0 and 1 go by: the replay must use the sent one
        Ctrl(0, 1).NextBulletId();
        // Goes out with id 2, as 0 and 1 are used up. If the copy numbered its bullets by itself
        // it would start from 0 and the hit for id 2 would find nothing.
        Ctrl(0, 1).OnShotFired(1, b, {}, {}, -1, {});
        auto* v = Ctrl(0, 1).view.Get();
        v->SendCall(Code(RealtimeRpcCode::LaunchBulletRPC), RealtimeTarget::Others,
                    {int32_t(9), int32_t(40), glm::vec3(0), glm::vec3(0)});  // no weapon 9
    });
    rig.Step(2);
    // Two launches arrived, but the one for weapon 9 raises no event because WeaponById gives null
    // for it.
    EXPECT_EQ(launches, 1);
    EXPECT_FALSE(copy->weapon.shotFired.HasHandlers()) << "the recording handler is removed again";
    On(0, [&] {
        // Looks b up among the sender's bullets and sends its id 2, which the copy turns back into
        // r. Id 40 in the next call was not recorded on the copy, so it yields no hit.
        Ctrl(0, 1).OnBulletHit(b, &victim);
        Ctrl(0, 1).view->SendCall(Code(RealtimeRpcCode::BulletHitTargetRPC), RealtimeTarget::Others,
                                  {int32_t(40), std::string("p2")});  // an id never launched
    });
    rig.Step(2);
    EXPECT_EQ(hits, std::vector<PlayerNetworkController::Bullet>{r});
}

// Follows a bullet on both sides from launch to hit to end, and checks through TrackedBullets that
// neither side keeps one that has ended.
TEST_F(PlayerNetworkControllerTest, HitsMatchByBulletIdAndEndedBulletsAreForgotten) {
    int bullet = 0, other = 0;
    auto* b = reinterpret_cast<PlayerNetworkController::Bullet>(&bullet);
    auto* o = reinterpret_cast<PlayerNetworkController::Bullet>(&other);
    FakeTargetDamageable target;
    target.id = "p2";
    std::vector<std::pair<PlayerNetworkController::Bullet, ITargetable*>> hits;
    PropEntity* crate = nullptr;
    On(0, [&] {
        crate = rig.World(0).world().CreateGameObject("crate")->AddComponent<PropEntity>();
        crate->Id = "crate";
        // Initialize connects the controller to its world's BulletEvents. Without it the events
        // raised below would not reach the controller.
        Ctrl(0, 1).Initialize();
    });
    On(1, [&] {
        auto* collider = rig.World(1).world().CreateGameObject("c")->AddComponent<Engine::BoxCollider>();
        // The hit travels as the id "p2", so the receiving client needs something registered under
        // that id to turn it back into a target.
        InGameTargets::Instance()->RegisterDamageable(*collider, target);
        Ctrl(1, 1).Initialize();
    });
    // RecordReceivedBullet has to be called during LaunchReceived, while the received id is the
    // current one. It ties that id to this client's own bullet o.
    Ctrl(1, 1).LaunchReceived.Add([&](int32_t, glm::vec3, glm::vec3) { Ctrl(1, 1).RecordReceivedBullet(o); }).Detach();
    Ctrl(1, 1).BulletHitReceived.Add([&](PlayerNetworkController::Bullet x, ITargetable* t) { hits.emplace_back(x, t); }).Detach();
    // The world's bullet events reach the initialised controllers.
    auto& events0 = BulletEvents::Of(rig.World(0).world());
    On(0, [&] {
        Ctrl(0, 1).OnShotFired(1, b, {}, {}, -1, {});
        events0.BulletHit.Raise(b, crate, nullptr);  // props are never sent
        events0.BulletHit.Raise(b, nullptr, nullptr);
        // The handle o is tracked on the other client, not here, so this controller leaves the hit
        // to whoever fired it.
        events0.BulletHit.Raise(o, &target, nullptr);  // not one of this controller's bullets
        events0.BulletHit.Raise(b, &target, nullptr);
    });
    rig.Step(2);
    // Four hits were raised and one was sent: the prop, the null target and the foreign bullet are
    // filtered out before sending.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, o);
    EXPECT_EQ(hits[0].second, &target);

    // A received bullet that ends before its hit is forgotten: a later hit for its id stops nothing.
    On(0, [&] { Ctrl(0, 1).OnShotFired(1, b, {}, {}, -1, {}); });
    rig.Step(2);
    // The bullet ends on the receiving client first. The shooter still tracks b and sends the hit,
    // but the id no longer leads to a bullet there, so the number of hits stays at 1.
    On(1, [&] { BulletEvents::Of(rig.World(1).world()).BulletEnded.Raise(o); });
    EXPECT_EQ(Ctrl(1, 1).TrackedBullets(), 0u);
    On(0, [&] { Ctrl(0, 1).OnBulletHit(b, &target); });
    rig.Step(2);
    EXPECT_EQ(hits.size(), 1u);
    // The sending side forgets its bullets through the same event.
    On(0, [&] { events0.BulletEnded.Raise(b); });
    EXPECT_EQ(Ctrl(0, 1).TrackedBullets(), 0u);

    // A destroyed controller no longer listens.
    On(0, [&] {
        Ctrl(0, 1).OnShotFired(1, b, {}, {}, -1, {});
        // Destroyed with a bullet still tracked and both events connected. The fixture's map keeps
        // the old pointer, so Ctrl(0, 1) must not be used after this.
        rig.World(0).world().DestroyImmediate(&Ctrl(0, 1));
        EXPECT_FALSE(events0.BulletHit.HasHandlers());
        EXPECT_FALSE(events0.BulletEnded.HasHandlers());
    });
}

// A received hit names its target by id: the damageable registered under it, as a target, whether
// it is also registered as an aimable, or another object is the aimable under that id.
TEST_F(PlayerNetworkControllerTest, AReceivedHitReachesTheDamageableItsIdNames) {
    // What the registry holds as an aimable under the id: nothing, the damageable itself, or a
    // different object with the same id.
    enum class Aimable { None, Same, Other };
    int bullet = 0, replayed = 0;
    auto* b = reinterpret_cast<PlayerNetworkController::Bullet>(&bullet);
    auto* r = reinterpret_cast<PlayerNetworkController::Bullet>(&replayed);
    std::vector<ITargetable*> hits;
    On(0, [&] { Ctrl(0, 1).Initialize(); });
    On(1, [&] { Ctrl(1, 1).Initialize(); });
    Ctrl(1, 1).LaunchReceived.Add([&](int32_t, glm::vec3, glm::vec3) { Ctrl(1, 1).RecordReceivedBullet(r); }).Detach();
    Ctrl(1, 1).BulletHitReceived.Add([&](PlayerNetworkController::Bullet, ITargetable* t) { hits.push_back(t); }).Detach();
    // Registered for the whole test, as the registry keeps them.
    FakeTargetDamageable victims[3], targets[3], others[3];
    int n = 0;
    for (Aimable aimable : {Aimable::None, Aimable::Same, Aimable::Other}) {
        SCOPED_TRACE(static_cast<int>(aimable));
        FakeTargetDamageable& victim = victims[n];
        FakeTargetDamageable& target = targets[n];
        FakeTargetDamageable& other = others[n];
        // All three share the id: "t0" in the first pass, then "t1" and "t2". The references above
        // are taken before n goes up, so they stay on this pass's elements.
        victim.id = target.id = other.id = "t" + std::to_string(n++);
        On(1, [&] {
            auto* collider = rig.World(1).world().CreateGameObject("c")->AddComponent<Engine::BoxCollider>();
            auto& reg = *InGameTargets::Instance();
            reg.RegisterDamageable(*collider, target);
            if (aimable == Aimable::Same) reg.RegisterTargetable(target);
            if (aimable == Aimable::Other) reg.RegisterTargetable(other);
        });
        hits.clear();
        On(0, [&] { Ctrl(0, 1).OnShotFired(1, b, {}, {}, -1, {}); });
        rig.Step(2);
        // The victim exists just to supply the id; it is not registered anywhere. The receiver
        // must come up with its own object.
        On(0, [&] { Ctrl(0, 1).OnBulletHit(b, &victim); });
        rig.Step(2);
        // Expects the registered damageable in all three passes. In the last one this shows that
        // an aimable with the same id does not take its place.
        EXPECT_EQ(hits, std::vector<ITargetable*>{&target});
        // Makes the shooter forget b before the next pass fires the same handle again under a new
        // id.
        On(0, [&] { BulletEvents::Of(rig.World(0).world()).BulletEnded.Raise(b); });
        On(1, [&] {
            auto& reg = *InGameTargets::Instance();
            if (aimable == Aimable::Same) reg.UnregisterTargetable(target);
            if (aimable == Aimable::Other) reg.UnregisterTargetable(other);
        });
    }
}

TEST_F(PlayerNetworkControllerTest, AReconnectingPlayerGetsOneHealthMessagePerPeer) {
    // Index 0 is the client's own player, created by its own Instantiate before the other player's
    // copy arrived.
    clients[0].entities[0]->health = 77;
    On(0, [&] {
        Ctrl(0, 1).SendHealthTo(2);  // not initialised yet: nothing
        Ctrl(0, 1).Initialize();
        Ctrl(0, 1).SendHealthTo(2);
    });
    rig.Step(2);
    // Two requests were made and one message arrives: a controller sends no health before
    // Initialize.
    EXPECT_EQ(Log(1), (std::vector<std::string>{"health 77"}));
}

// Each case builds a separate player, initialises it and counts what reached the room's plugin.
// Both conditions must hold, so each is also tried without the other.
TEST_F(PlayerNetworkControllerTest, BadConnectionRulesGoOnlyFromTheLocalPlayerWithTheDocument) {
    struct Case {
        bool local;
        bool document;
        size_t sent;
    };
    // The plugin's call list grows over the cases, so each case counts the calls above this mark.
    size_t base = 0;
    for (const Case& c : std::vector<Case>{{false, true, 0}, {true, false, 0}, {true, true, 1}}) {
        On(0, [&] {
            auto* go = rig.World(0).world().CreateGameObject("P");
            auto* view = go->AddComponent<Realtime::RealtimeView>();
            view->SetViewID(900 + int32_t(base));
            auto* ctrl = go->AddComponent<PlayerNetworkController>();
            FakeNetPlayer e;
            e.local = c.local;
            ctrl->entity = &e;
            // An empty optional stands for a missing document, and then Initialize has nothing to
            // send.
            ctrl->links.badConnectionRules = [&]() -> std::optional<std::array<int32_t, 5>> {
                if (!c.document) return std::nullopt;
                return std::array<int32_t, 5>{1, 2, 3, 4, 5};
            };
            ctrl->Initialize();
            // The fake player ends with this block while the controller lives on in the world, so
            // the pointer is cleared first.
            ctrl->entity = nullptr;
        });
        rig.Step(2);
        size_t n = 0;
        for (const auto& call : rig.Plugin("m")->calls) n += call.call.code == 41;
        EXPECT_EQ(n - base, c.sent);
        base = n;
    }
    // The last case is the one that sends, so its call is the last in the list. It carries the
    // five numbers as separate arguments in their order.
    const auto& args = rig.Plugin("m")->calls.back().call.args;
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[4].AsInt32(), 5);
}

TEST_F(PlayerNetworkControllerTest, LagVerdictsComeOnlyFromThePlugin) {
    std::vector<std::tuple<bool, int32_t, int32_t>> levels;
    for (auto& [owner, ctrl] : clients[0].byOwner) {
        ctrl->links.setLaggyLevel = [&levels](bool local, int32_t l, int32_t m) { levels.emplace_back(local, l, m); };
    }
    // The flag is passed on as the first value of the verdict, so both expected entries begin with
    // true.
    clients[0].entities[0]->local = true;
    Realtime::HubRoom* room = rig.hub().FindRoom("m");
    ASSERT_NE(room, nullptr);
    // Sent by the room itself and not by an actor, which is what makes it acceptable. The same
    // call from a client is dropped in the forged calls test.
    room->SendCall(Ctrl(0, 1).view->ViewID(), Code(RealtimeRpcCode::PlayerIsLaggyRPC), {int32_t(2), int32_t(7)});
    room->SendCall(Ctrl(0, 1).view->ViewID(), Code(RealtimeRpcCode::PlayerIsLaggyRPC), {int32_t(1)});
    rig.Step(2);
    // The second number is optional: (2, 7) arrives as sent, and the call with just 1 is completed
    // with -1.
    EXPECT_EQ(levels, (std::vector<std::tuple<bool, int32_t, int32_t>>{{true, 2, 7}, {true, 1, -1}}));
}

// The return value tells whether the controller knows the code, not whether the call was applied:
// known codes give true even with the empty argument list used here. Code 41, which the rules test
// counts at the plugin, is not handled on the client.
TEST_F(PlayerNetworkControllerTest, UnknownCodesAreNotHandledAndKnownOnesAre) {
    Realtime::RealtimeArgs none;
    for (int code = 0; code <= 41; ++code) {
        const bool handled = Ctrl(0, 1).OnEventFired(static_cast<uint8_t>(code), none);
        const bool want = code == 1 || code == 2 || code == 3 || code == 12 || code == 13 || code == 15 || code == 16 ||
                          code == 17 || code == 18 || code == 24 || code == 27 || code == 40;
        EXPECT_EQ(handled, want) << code;
    }
}

}  // namespace

namespace {

// Does the same things twice, first with the apply flag on and then with it off, and expects
// traces of the first round alone.
TEST_F(PlayerNetworkControllerTest, ANetworkEntityAppliesTheEventsOnlyWhileItsApplyFlagIsOn) {
    std::vector<std::string> applied;
    PlayerNetworkEntity* ne = nullptr;
    On(1, [&] {
        ne = Ctrl(1, 1).gameObject()->AddComponent<PlayerNetworkEntity>();
        // Controller, hooks and entity are all set before Bind, which connects the entity to their
        // events.
        ne->controller = &Ctrl(1, 1);
        ne->apply.playAttackEffect = [&](int32_t w) { applied.push_back("effect " + std::to_string(w)); };
        ne->apply.setCurrentHealth = [&](float h) { applied.push_back("health " + std::to_string(int(h))); };
        ne->entity = Ctrl(1, 1).entity;
        ne->Bind();
        // A second Bind must not connect again, or each effect and health value would be applied
        // twice in the list below.
        ne->Bind();  // once
    });
    auto* copy = static_cast<FakeNetPlayer*>(Ctrl(1, 1).entity.Get());
    On(0, [&] {
        Ctrl(0, 1).OnWeaponAttacked(1);
        Ctrl(0, 1).Initialize();
        Ctrl(0, 1).SendHealthTo(2);
    });
    rig.Step(2);
    // While the flag is on, the entity's own position event moves the transform to the given
    // place. This one is raised locally and needs no step.
    On(1, [&] { copy->positionSet.Raise({4, 0, 2}, glm::quat(1, 0, 0, 0)); });
    EXPECT_EQ(copy->t->position(), glm::vec3(4, 0, 2));
    ne->SetApplyRemote(false);  // this client took the bot over
    On(0, [&] {
        Ctrl(0, 1).OnWeaponAttacked(1);
        Ctrl(0, 1).SendHealthTo(2);
    });
    rig.Step(2);
    On(1, [&] { copy->positionSet.Raise({9, 0, 9}, glm::quat(1, 0, 0, 0)); });
    // The event to (9, 0, 9) was ignored, so the copy stays where the first round put it.
    EXPECT_EQ(copy->t->position(), glm::vec3(4, 0, 2));
    EXPECT_EQ(applied, (std::vector<std::string>{"effect 1", "health 100"}));
    // Destroyed, it leaves the entity's event.
    On(1, [&] { rig.World(1).world().DestroyImmediate(ne); });
    // The fake player outlives the destroyed component, so a handler left in its event would still
    // be called.
    EXPECT_FALSE(copy->positionSet.HasHandlers());
}

}  // namespace

namespace {

TEST_F(PlayerNetworkControllerTest, PeerEffectsPassOnlyWithKnownPoolRecords) {
    std::vector<std::string> shown;
    // The receiving client decides, through its own link, which effects it shows. This one accepts
    // a record whose pool is "Heal".
    Ctrl(1, 1).links.isKnownEffect = [](const std::string& json) {
        return json.find("\"pool\":\"Heal\"") != std::string::npos;
    };
    Ctrl(1, 1).EffectToggleReceived.Add([&](const std::string& j, bool) { shown.push_back(j); }).Detach();
    Ctrl(1, 1).EffectTimedReceived.Add([&](const std::string& j, float) { shown.push_back(j); }).Detach();
    On(0, [&] {
        Ctrl(0, 1).OnEffectToggled(R"({"pool":"Heal"})", true);
        // Leaves the sender like the others and is dropped on arrival. The call after it still
        // gets through, so one refused effect does not hold up the next.
        Ctrl(0, 1).OnEffectTimed(R"({"pool":"AnythingElse"})", 2.0f);
        Ctrl(0, 1).OnEffectTimed(R"({"pool":"Heal"})", 2.0f);
    });
    rig.Step(2);
    EXPECT_EQ(shown, (std::vector<std::string>{R"({"pool":"Heal"})", R"({"pool":"Heal"})"}));
}

}  // namespace

// Every received shot looks its target up by view id: the registry's first player with that id,
// however the players and their ids change between lookups.
TEST_F(PlayerNetworkControllerTest, PlayersAreFoundByViewIdAsTheRegistryChanges) {
    // The lookup must follow ids that change while a player is registered, with no notice to the
    // registry, as well as players that come and go.
    On(0, [&] {
        PlayerNetworkController& ctrl = Ctrl(0, 1);
        InGameTargets& reg = *InGameTargets::Of(Engine::World::Current());
        RegisteredNetPlayer a, b, c, d, e;
        a.id = "a", a.viewId = 11;
        b.id = "b", b.viewId = 12;
        // Left at view id -1 on purpose. Looking up -1 must still give null although a registered
        // player has that value.
        c.id = "c";
        d.id = "d", d.viewId = 12;
        e.id = "e", e.viewId = 11;
        reg.RegisterPlayer(a);
        reg.RegisterPlayer(b);
        reg.RegisterPlayer(c);
        // One change and the lookups expected after it. The steps build on each other, so their
        // order matters: id 12 is free for d just because b moved to 14 before.
        struct Step {
            const char* what;
            std::function<void()> act;
            std::vector<std::pair<int32_t, INetworkPlayer*>> found;
        };
        const Step steps[] = {
            {"registered", [] {}, {{11, &a}, {12, &b}, {13, nullptr}, {-1, nullptr}}},
            {"a view id given after registering", [&] { c.viewId = 13; }, {{13, &c}, {11, &a}}},
            {"an id that moves to another view", [&] { b.viewId = 14; }, {{12, nullptr}, {14, &b}}},
            {"a player that leaves", [&] { reg.UnregisterPlayer(b); }, {{14, nullptr}, {13, &c}}},
            {"a new player with a free id", [&] { reg.RegisterPlayer(d); }, {{12, &d}}},
            {"a second player with a taken id: the first keeps it", [&] { reg.RegisterPlayer(e); }, {{11, &a}}},
            {"the first leaves: the second has it", [&] { reg.UnregisterPlayer(a); }, {{11, &e}, {12, &d}}},
        };
        for (const Step& s : steps) {
            s.act();
            // A step lists the ids worth asking for at that point, including some the change
            // should have left alone.
            for (const auto& [viewId, player] : s.found) EXPECT_EQ(ctrl.GetPlayerByViewId(viewId), player) << s.what << ": " << viewId;
        }
        // These are locals of this block, so they leave the registry before they go out of scope.
        // The steps have already taken out a and b.
        for (auto* p : {&c, &d, &e}) reg.UnregisterPlayer(*p);
    });
}
