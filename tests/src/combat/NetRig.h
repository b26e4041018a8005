/*
 * Runs copies of one combat unit on several clients in the same room, so a test can act on one
 * copy and watch the others. Start gives each client a prefab factory, joins them all and lets
 * client 0 instantiate the unit; the others get their copies through their own factories. The view
 * id taken from client 0 ties the copies together, and Root and Find look it up per client, so
 * Start has to succeed first. On makes one client's world current while a test works in it.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/CombatUnit.h"
#include "combat/CombatUnitSynch.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

namespace CombatTesting {

// A unit that is its own dealer and damageable, owned by whoever owns its view.
class NetUnit : public CombatConstructionSystem::CombatUnit,
                public CombatConstructionSystem::IDamageDealer,
                public CombatConstructionSystem::IDamageable {
public:
    std::string id = "unit";
    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return 0; }
    bool IsMine() const override {
        auto* v = GetComponent<Realtime::RealtimeView>();
        // A unit without a view counts as one's own.
        return v ? v->IsMine() : true;
    }
    // The interface wants a non-const pointer from a const method, hence the cast.
    CombatConstructionSystem::IDamageable* Damageable() const override { return const_cast<NetUnit*>(this); }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return id; }
};

// Two clients in one room; `build` makes the same unit tree under a root on each, and the unit
// is instantiated by client 0.
class NetRig {
public:
    using Build = std::function<void(Engine::GameObject* root)>;

    // A failed ASSERT only returns from Start, not from the test that called it. viewId is then
    // still 0 if the failure came before the unit was made.
    void Start(Build build, size_t clients = 2) {
        for (size_t i = 0; i < clients; ++i) {
            auto& tw = rig.AddClient();
            Engine::World* w = &tw.world();
            // The factory is kept and called later, so it captures the world pointer and its own
            // copy of build by value. The references of this loop are gone by then. As build runs
            // once per client, it must make the same tree each time.
            Realtime::RealtimeClient::Of(*w).SetPrefabFactory(
                [w, build](const std::string& name, glm::vec3 pos, glm::quat rot) {
                    Engine::GameObject* go = w->CreateGameObject(name);
                    go->transform()->SetPosition(pos);
                    go->transform()->SetRotation(rot);
                    go->AddComponent<Realtime::RealtimeView>();
                    auto* unit = go->AddComponent<NetUnit>();
                    auto* synch = go->AddComponent<CombatConstructionSystem::CombatUnitSynch>();
                    // Unit and synch are linked both ways before build runs, so build may use
                    // them. Initialize comes last because it gathers the children that build adds.
                    synch->combatUnit = unit;
                    unit->synch = synch;
                    build(go);
                    unit->Initialize();
                    return go;
                });
        }
        // All clients are in the room before the unit is made, and the steps that follow let the
        // joins and then the instantiation reach everyone.
        for (size_t i = 0; i < clients; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "flight"));
        rig.Step(2);
        Engine::World::Scope s(rig.World(0).world());
        Engine::GameObject* go = rig.Client(0).Instantiate("Unit", {}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(go, nullptr);
        viewId = go->GetComponent<Realtime::RealtimeView>()->ViewID();
        rig.Step(2);
        // Counting starts at 1 because client 0 created the object itself and only the others
        // depend on the message.
        for (size_t i = 1; i < clients; ++i) ASSERT_NE(rig.Client(i).Views().Find(viewId), nullptr);
    }
    Engine::GameObject* Root(size_t i) { return rig.Client(i).Views().Find(viewId)->gameObject(); }
    template <class T>
    T* Find(size_t i, const std::string& path) {
        // An empty path means the root itself. A missing child and a missing component both give
        // null.
        Engine::Transform* t = path.empty() ? Root(i)->transform() : Root(i)->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    template <class F>
    void On(size_t i, F&& f) {
        Engine::World::Scope scope(rig.World(i).world());
        f();
    }

    Testing::TestHub rig;
    int32_t viewId = 0;
};

// The child is created in the current world, so the parent's world has to be current, as it is
// inside On. The ids are only stored here, so a child must be added before the unit's Initialize
// to be registered. The default id of -1 is one that a unit refuses for an execution.
template <class T>
T* AddChild(Engine::GameObject* parent, const std::string& name, int32_t id = -1, const std::string& combatId = "") {
    auto* go = Engine::World::Current().CreateGameObject(name, parent->transform());
    T* c = go->AddComponent<T>();
    c->combatID = combatId;
    c->_identifierComponent = id;
    return c;
}

}  // namespace CombatTesting
