/*
 * Common ground for the combat tests: a world stepped by the test, helpers that put one component
 * on one new game object, and fakes for an actor, a plain target and an execution that records its
 * calls. A test derives from CombatTest, builds a tree with Make and Add, and sets the public
 * fields of the fakes to choose the situation. Probe passes network calls on to the real base
 * class, so the counters watch the normal path without replacing it.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/CombatEntity.h"
#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEvents.h"
#include "core/singletons/CoroutineRunner.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "support/TestWorld.h"

namespace CombatTesting {

using namespace CombatConstructionSystem;

// An actor seen by the kit: a unit that is its own dealer and damageable, with player events.
class FakeActor : public CombatUnit, public IDamageDealer, public IDamageable, public ICombatPlayerEvents {
public:
    // Decides whether the actor counts as the owner's copy or a remote one; it is read on each
    // IsMine call, so a test may change it between runs.
    bool mine = true;
    bool localPlayer = false;
    bool killed = false;
    std::string id = "actor";

    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return 0; }
    bool IsMine() const override { return mine; }
    // The interface hands out a mutable pointer from a const method, hence the cast; the actor is
    // its own damageable.
    IDamageable* Damageable() const override { return const_cast<FakeActor*>(this); }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override { return id; }
    bool IsLocalPlayer() const override { return localPlayer; }
    std::string CharacterName() const override { return "Cat"; }

    Engine::Event<> spawned;
    Engine::Event<const std::string&> killedEvent;
    // The handle returned by Add is detached, which leaves removal to RemoveSpawned with the same
    // key.
    void AddSpawned(const Engine::EventKey& k, std::function<void()> h) override { spawned.Add(k, std::move(h)).Detach(); }
    void RemoveSpawned(const Engine::EventKey& k) override { spawned.Remove(k); }
    void AddKilled(const Engine::EventKey& k, std::function<void(const std::string&)> h) override {
        killedEvent.Add(k, std::move(h)).Detach();
    }
    void RemoveKilled(const Engine::EventKey& k) override { killedEvent.Remove(k); }
};

// A plain damageable scene object (a target that is not a unit).
class FakeTarget : public Engine::Behaviour, public IDamageable {
public:
    bool killed = false;
    std::string id = "target";
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override { return id; }
};

// Records what happened to it; `trace` collects the names of every run, in order.
class Probe : public CombatExecution {
public:
    // `runs` counts bodies entered, including those that throw.
    int runs = 0, sends = 0, resets = 0, directs = 0;
    bool throwInBody = false;
    // Not owned, and shared by several probes to get one common order; null means no recording.
    std::vector<std::string>* trace = nullptr;
    // Taken during the body, so it stays null until the first run.
    CombatEntity* lastTargetEntity = nullptr;

    void SendSynch() override {
        ++sends;
        CombatExecution::SendSynch();
    }
    void ExecuteDirect(const Realtime::RealtimeList& args) override {
        ++directs;
        CombatExecution::ExecuteDirect(args);
    }

protected:
    // The throw comes last so that a failing run is still counted and traced.
    void OnExecute() override {
        ++runs;
        lastTargetEntity = TargetEntity();
        if (trace) trace->push_back(gameObject()->name());
        if (throwInBody) throw std::runtime_error("probe failed");
    }
    void OnReset() override { ++resets; }
};

// One client's world with the shared routine runner.
class CombatTest : public ::testing::Test {
protected:
    // Done in the constructor so that the runner exists before a derived SetUp builds its unit.
    CombatTest() { runner = tw.world().CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>(); }

    Engine::GameObject* Make(const std::string& name, Engine::GameObject* parent = nullptr) {
        return tw.world().CreateGameObject(name, parent ? parent->transform() : nullptr);
    }
    // Gives every component its own object under `parent`, or at the root when that is null. The
    // ids are written after AddComponent returns, so add components before the unit is initialized
    // or the component is bound.
    template <class T>
    T* Add(const std::string& name, Engine::GameObject* parent, const std::string& combatId = "", int32_t id = -1) {
        T* c = Make(name, parent)->AddComponent<T>();
        c->combatID = combatId;
        c->_identifierComponent = id;
        return c;
    }
    // Counts error entries only; the same text logged at another level is not included.
    int ErrorsContaining(const std::string& part) const {
        return tw.CountContaining(Engine::LogType::Error, part);
    }

    Testing::TestWorld tw;
    Core::CoroutineRunner* runner = nullptr;
};

}  // namespace CombatTesting
