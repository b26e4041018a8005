/*
 * Strikes breakable props on two networked clients and checks that both reach the same state.
 * PropsScene builds the same controller and two crates in each world under one view id, so a blow
 * on one client reaches the matching prop on the other through the controller. Blows are counted,
 * not amounts of damage: at zero a prop switches itself off, leaves the registry and raises
 * PropDestroyed, which the scene logs in destroyed. The fixture joins both clients first, then
 * builds the scenes with the second crate as a map border.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchbase/IDamageDealer.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "matchbase/PropsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

namespace {

// Not a registered player, which is why the fixture can use it as the trap whose hit doesn't
// count.
struct Dealer : IDamageDealer {
    std::string idDealer() const override { return "dealer"; }
    int32_t CurrentTeam() const override { return 1; }
    bool IsMine() const override { return true; }
    IDamageable* Damageable() const override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
};
// Only a player's blows count.
struct PlayerDealer : Dealer, IRegisteredPlayer {
    std::string PlayerId() const override { return "p1"; }
    IDamageable* Damageable() override { return nullptr; }
};

// Each client holds the scene's props controller on view 6 with two crates, as a map would.
struct PropsScene {
    PropsController* controller = nullptr;
    std::vector<PropEntity*> props;
    std::vector<Render::MeshRenderer*> models;
    std::vector<std::string> destroyed;

    void Build(Engine::World& w, bool border = false) {
        w.CreateGameObject("Targets")->AddComponent<InGameTargets>();
        Engine::GameObject* root = w.CreateGameObject("Props");
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject* crate = w.CreateGameObject("Crate" + std::to_string(i));
            crate->transform()->SetParent(root->transform());
            crate->AddComponent<Engine::BoxCollider>();
            Engine::GameObject* model = w.CreateGameObject("Model");
            model->transform()->SetParent(crate->transform());
            auto* renderer = model->AddComponent<Render::MeshRenderer>();
            // A material for each crate, so the values a hit writes are not shared between the
            // two.
            auto material = std::make_shared<Render::Material>("Props/Hit");
            material->SetVector("_StartForce", glm::vec4(0.0f));
            renderer->SetSharedMaterial(material);
            auto* prop = crate->AddComponent<PropEntity>();
            prop->isMapBorder = border && i == 1;
            // The full and the remaining count start equal, as for an untouched prop. The last
            // test lowers only the remaining one to set up a final blow.
            prop->blowsToDestruction = prop->_currentBlowsToDestruction = 5;
            prop->listTransforms.emplace_back(model->transform());
            props.push_back(prop);
            models.push_back(renderer);
        }
        // Its fields are set before it wakes, as a scene's are.
        root->SetActive(false);
        auto* view = root->AddComponent<Realtime::RealtimeView>();
        controller = root->AddComponent<PropsController>();
        controller->view = view;
        // The place in this list gives a prop its id: crate 0 becomes "prop-0". Both clients have
        // to add the crates in the same order for an id to mean the same prop.
        for (auto* p : props) controller->allPropsInfo.emplace_back(p);
        // The same view id on each client ties the two controllers together, so a remote call from
        // one arrives at the other.
        view->SetViewID(6);
        root->SetActive(true);
        // The handler captures this, so the scene must stay at its address while events can fire;
        // as an array member of the fixture it does. Repeated ids are logged too, which the last
        // test depends on.
        PropEntity::S().PropDestroyed.Add([this](const std::string& id) { destroyed.push_back(id); }).Detach();
    }
};

struct PropsTest : ::testing::Test {
    Testing::TestHub hub;
    PropsScene scene[2];
    PlayerDealer player;
    Dealer trap;

    void SetUp() override {
        for (int i = 0; i < 2; ++i) hub.AddClient();
        for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(hub.ConnectAndJoin(i, "props"));
        // Each scene is built inside its own client's world, after both have joined.
        for (size_t i = 0; i < 2; ++i) On(i, [&] { scene[i].Build(hub.World(i).world(), true); });
        hub.Step(3);
    }
    template <class F>
    void On(size_t i, F&& f) {
        Engine::World::Scope scope(hub.World(i).world());
        f();
    }
    // The hit data goes in before the damage because it travels with the blow to the other client.
    // The amount of 100 still costs a single blow. The two steps let the remote call arrive.
    void Blow(size_t client, size_t prop, IDamageDealer* dealer) {
        On(client, [&] {
            scene[client].props[prop]->SetHitData({1, 2, 3}, {0, 0, 1});
            scene[client].props[prop]->ApplyDamage(100.0f, dealer, nullptr);
        });
        hub.Step(2);
    }
};

TEST_F(PropsTest, PropsAreNamedByIndexAndRegisteredAsDamageablesButNotShootTargets) {
    On(0, [&] {
        EXPECT_EQ(scene[0].props[0]->Id, "prop-0");
        EXPECT_EQ(scene[0].props[1]->Id, "prop-1");
        // The damageable's id is the prop's id behind a prefix, so the two can't be swapped in a
        // lookup.
        EXPECT_EQ(scene[0].props[0]->DamagableId(), "prop-damagable-prop-0");
        auto* collider = scene[0].props[0]->GetComponent<Engine::BoxCollider>();
        EXPECT_EQ(scene[0].controller->GetDamageableByCollider(collider), scene[0].props[0]);
        EXPECT_TRUE(scene[0].controller->IsDamageableCollider(collider));
        EXPECT_EQ(scene[0].controller->GetDamageableByTransform(scene[0].props[0]->transform()), scene[0].props[0]);
        EXPECT_TRUE(InGameTargets::Instance()->DamageablesList().empty());
        // Health is expressed in blows, hence 5.
        EXPECT_EQ(scene[0].props[0]->Parameters().maxHealth(), 5.0f);
        EXPECT_EQ(scene[0].props[0]->MeshRenderers().size(), 1u);
    });
}

// Five blows break a prop on both clients; the first four play the hit animation; only a player
// hits; a blow during a running animation counts without restarting it.
TEST_F(PropsTest, APlayersBlowsCountOnEveryClientAndTheFifthBreaksTheProp) {
    Blow(0, 0, &trap);
    On(0, [&] { EXPECT_EQ(scene[0].props[0]->BlowsLeft(), 5) << "a trap is no blow"; });
    On(0, [&] {
        // Two blows with no step in between: the second finds the animation running and still
        // counts, 5 - 2 = 3.
        scene[0].props[0]->ApplyDamage(1.0f, &player, nullptr);
        EXPECT_TRUE(scene[0].props[0]->IsHitAnimationRunning());
        scene[0].props[0]->ApplyDamage(1.0f, &player, nullptr);
        EXPECT_EQ(scene[0].props[0]->BlowsLeft(), 3);
    });
    // Waits at most 60 steps for the animation to end. The three blows that follow take the count
    // from 3 to 0.
    hub.StepUntil([&] { return !scene[0].props[0]->IsHitAnimationRunning(); }, 60);
    for (int i = 0; i < 3; ++i) Blow(0, 0, &player);
    for (size_t c = 0; c < 2; ++c) {
        On(c, [&] {
            PropEntity* p = scene[c].props[0];
            EXPECT_EQ(p->BlowsLeft(), 0) << "client " << c;
            EXPECT_TRUE(p->IsKilled());
            // The broken prop still exists as an object: its collider, renderer and model are
            // switched off, and the collider no longer leads to it in the registry.
            EXPECT_FALSE(p->GetComponent<Engine::BoxCollider>()->enabled());
            EXPECT_FALSE(scene[c].models[0]->enabled());
            EXPECT_FALSE(scene[c].models[0]->gameObject()->activeSelf());
            EXPECT_EQ(scene[c].destroyed, std::vector<std::string>{"prop-0"});
            EXPECT_EQ(InGameTargets::Instance()->GetDamageableByCollider(p->GetComponent<Engine::BoxCollider>()), nullptr);
            EXPECT_FALSE(p->IsCanBeDamaged(&player));
        });
    }
    // The hit point reached the other client's material with the blow.
    On(1, [&] { EXPECT_EQ(scene[1].models[0]->material()->GetVector("_HitPoint"), glm::vec4(1, 2, 3, 0)); });
}

TEST_F(PropsTest, ABorderPropNeverLosesABlowAndRemoteCallsAreCheckedByIdAndShape) {
    // Six blows, one more than an ordinary crate withstands with its count of 5.
    for (int i = 0; i < 6; ++i) Blow(0, 1, &player);
    On(0, [&] { EXPECT_EQ(scene[0].props[1]->BlowsLeft(), 5); });
    On(1, [&] {
        auto* c = scene[1].controller;
        using Realtime::RealtimeArgs;
        // True means that the event code was recognised, not that a blow was applied. The border
        // prop, the unknown id "prop-9" and the arguments of the wrong shape all return true and
        // change no count.
        EXPECT_TRUE(c->OnEventFired(PropsController::SynchDamageRPC, RealtimeArgs({std::string("prop-1"), glm::vec3(0), glm::vec3(0)})));
        EXPECT_EQ(scene[1].props[1]->BlowsLeft(), 5) << "a border prop, remotely";
        EXPECT_TRUE(c->OnEventFired(PropsController::SynchDamageRPC, RealtimeArgs({std::string("prop-9"), glm::vec3(0), glm::vec3(0)})));
        EXPECT_TRUE(c->OnEventFired(PropsController::SynchDamageRPC, RealtimeArgs({int32_t(0), glm::vec3(0)})));
        EXPECT_EQ(scene[1].props[0]->BlowsLeft(), 5);
        // Code 7 is not one the controller handles, so the answer is false even with the id of an
        // existing prop.
        EXPECT_FALSE(c->OnEventFired(7, RealtimeArgs({std::string("prop-0")})));
    });
}

// Both clients land the last blow together: each breaks the prop, and the other's blow breaks it again.
TEST_F(PropsTest, TwoLastBlowsAtOnceBreakThePropTwiceOnEachClient) {
    for (size_t c = 0; c < 2; ++c) On(c, [&] { scene[c].props[0]->_currentBlowsToDestruction = 1; });
    // No step runs between the two strikes, so each client breaks the prop before the other's blow
    // arrives.
    for (size_t c = 0; c < 2; ++c) {
        On(c, [&] { scene[c].props[0]->ApplyDamage(1.0f, &player, nullptr); });
    }
    hub.Step(3);
    // The first entry comes from the client's own blow and the second from the remote one, so a
    // listener to PropDestroyed must expect the same id twice.
    for (size_t c = 0; c < 2; ++c) {
        On(c, [&] { EXPECT_EQ(scene[c].destroyed, (std::vector<std::string>{"prop-0", "prop-0"})) << c; });
    }
}

}  // namespace
