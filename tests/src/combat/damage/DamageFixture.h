/*
 * Supplies the fakes and the gtest fixture that damage tests build their scenes from. The
 * constructor puts a coroutine runner and an InGameTargets registry into a TestWorld; Player and
 * Mob then create an object with a collider and enter it in that registry, while Make and Add
 * create objects and components that are not registered. The fakes keep their state and what was
 * done to them in public fields, so a test sets fields, runs a component and reads the fields or
 * the logged errors back.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatParametersHolder.h"
#include "combat/ICombatPlayerEntity.h"
#include "core/singletons/CoroutineRunner.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace DamageTesting {

using namespace CombatConstructionSystem;
using Quillory::Match::InGameTargets;

// A player entity as the kit sees it: a unit that is its own dealer, damageable and target.
class FakePlayer : public CombatUnit,
                   public IDamageDealer,
                   public IDamageable,
                   public ICombatPlayerEntity,
                   public ICombatParametersHolder,
                   public Quillory::Match::ITargetable,
                   public Quillory::Match::IRegisteredPlayer {
public:
    std::string id = "p";
    int32_t team = 1;
    bool mine = true;
    bool local = false;
    float health = 100;
    float critical = 0;
    int reveals = 0;
    float healed = 0;
    // Parallel with dealers and params: the same index in the three vectors describes one accepted
    // hit.
    std::vector<float> damages;
    std::vector<IDamageDealer*> dealers;
    std::vector<DamageParams> params;
    ITargetable* target = nullptr;
    // Movement over one frame, not a speed; a reader has to divide by the frame time to get units
    // per second.
    glm::vec3 displacement{0};
    Engine::Transform* shootPoint = nullptr;
    Engine::Transform* aimPoint = nullptr;

    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return team; }
    bool IsMine() const override { return mine; }
    // The const and non-const overloads are separate overrides and both answer this object; the
    // cast is needed because the returned pointer is mutable.
    IDamageable* Damageable() const override { return const_cast<FakePlayer*>(this); }
    Engine::Transform* mainTransform() const override { return transform(); }
    // Derived from health, so a test kills a player by writing health = 0, without a separate
    // flag.
    bool IsKilled() const override { return health <= 0; }
    std::string DamagableId() const override { return id; }
    bool IsLocalPlayer() const override { return local; }
    // Teammates cannot hurt each other; environmental damage always lands.
    bool IsCanBeDamaged(IDamageDealer* dealer) const override {
        // A null dealer skips the team test, but a killed player refuses even that. The player's
        // own hits are refused too, since its team equals itself.
        return !IsKilled() && (!dealer || dealer->CurrentTeam() != team);
    }
    void ApplyDamage(float amount, IDamageDealer* dealer, const DamageParams* p) override {
        // Checked before anything is recorded, so a refused hit changes neither health nor the
        // three vectors.
        if (!IsCanBeDamaged(dealer)) return;
        damages.push_back(amount);
        dealers.push_back(dealer);
        // Null parameters are stored as a default value, which keeps the three vectors equal in
        // length.
        params.push_back(p ? *p : DamageParams{});
        // Not clamped: 100 health hit for 120 becomes -20, which still counts as killed.
        health -= amount;
    }
    bool GetCombatParameterValue(const std::string& name, float& value) override {
        // An unknown name writes 0 and returns false, so the caller's old value is overwritten
        // either way.
        value = name == "Critical" ? critical : 0;
        return name == "Critical";
    }
    int32_t PlayerTeam() const override { return team; }
    std::string PlayerId() const override { return id; }
    ITargetable* CurrentTarget() const override { return target; }
    glm::vec3 FrameDisplacement() const override { return displacement; }
    Engine::Transform* WeaponShootPoint() const override { return shootPoint; }
    Engine::Transform* WeaponAimPoint() const override { return aimPoint; }
    // Only sums the amounts; health stays as it was.
    void Heal(float amount) override { healed += amount; }
    void SetImmortal(bool) override {}
    // Bypasses ApplyDamage, so no hit is recorded.
    void Kill() override { health = 0; }
    void StartCombatBan(float) override {}
    void RevealFromGrass() override { ++reveals; }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return transform()->position(); }
    IDamageable* Damageable() override { return this; }
};

// A plain damageable standing somewhere (a mob when registered as one).
class FakeDamageable : public Engine::Behaviour, public IDamageable, public Quillory::Match::IRegisteredMob {
public:
    std::string id = "d";
    bool killed = false;
    // Grows on each ApplyDamage call, whatever killed says.
    int hits = 0;
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override { return id; }
    bool IsCanBeDamaged(IDamageDealer*) const override { return !killed; }
    void ApplyDamage(float, IDamageDealer*, const DamageParams*) override { ++hits; }
    IDamageable* Damageable() override { return this; }
};

// Counts its runs.
class Counter : public CombatExecution {
public:
    int runs = 0;
    // Optional and borrowed. Counters that share one vector write their object names into it in
    // the order they run.
    std::vector<std::string>* trace = nullptr;

protected:
    void OnExecute() override {
        ++runs;
        if (trace) trace->push_back(gameObject()->name());
    }
};

class DamageTest : public ::testing::Test {
protected:
    DamageTest() {
        tw.world().CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
        targets = tw.world().CreateGameObject("Targets")->AddComponent<InGameTargets>();
    }
    // With a parent the position is local to it, without one it is in world space.
    Engine::GameObject* Make(const std::string& name, glm::vec3 at = glm::vec3(0),
                             Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = tw.world().CreateGameObject(name, parent ? parent->transform() : nullptr);
        if (parent) {
            go->transform()->SetLocalPosition(at);
        } else {
            go->transform()->SetPosition(at);
        }
        return go;
    }
    // Puts the component on a new object at the parent's origin; id is written after AddComponent
    // has returned.
    template <class T>
    T* Add(const std::string& name, Engine::GameObject* parent = nullptr, int32_t id = -1) {
        T* c = Make(name, glm::vec3(0), parent)->template AddComponent<T>();
        c->_identifierComponent = id;
        return c;
    }
    // A registered player standing at a point, with a collider of radius 0.5.
    FakePlayer* Player(const std::string& id, glm::vec3 at, int32_t team = 1) {
        Engine::GameObject* go = Make(id, at);
        auto* p = go->AddComponent<FakePlayer>();
        p->id = id;
        p->team = team;
        auto* c = go->AddComponent<Engine::SphereCollider>();
        // One object fills all four roles, and the collider is registered together with the
        // damageable it belongs to.
        targets->RegisterPlayer(*p);
        targets->AddTargetable(*p);
        targets->RegisterDealer(*p);
        targets->RegisterDamageable(*c, *p);
        return p;
    }
    FakeDamageable* Mob(const std::string& id, glm::vec3 at) {
        Engine::GameObject* go = Make(id, at);
        auto* d = go->AddComponent<FakeDamageable>();
        d->id = id;
        auto* c = go->AddComponent<Engine::SphereCollider>();
        // Unlike a player, a mob is not registered as a targetable or a dealer.
        targets->RegisterMob(*d, nullptr, 0);
        targets->RegisterDamageable(*c, *d);
        return d;
    }
    int Errors(const std::string& part) const {
        return tw.CountContaining(Engine::LogType::Error, part);
    }

    Testing::TestWorld tw;
    InGameTargets* targets = nullptr;
};

}  // namespace DamageTesting
