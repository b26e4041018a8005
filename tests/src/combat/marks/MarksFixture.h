/*
 * Provides the actors and the mark definitions that marks tests build their worlds from.
 * InstallMarks sets the list that mark names are resolved against, and MakeActor creates an actor
 * and enters it in a target registry as both dealer and damageable, so one id serves both roles.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatUnit.h"
#include "combat/marks/CombactEffectMarksListSO.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/SphereCollider.h"

namespace MarksTesting {

using namespace CombatConstructionSystem;

// An actor: a unit that is its own dealer and damageable.
class Actor : public CombatUnit, public IDamageDealer, public IDamageable {
public:
    std::string id = "a";
    bool mine = true;
    bool local = false;
    bool killed = false;
    std::string idDealer() const override { return id; }
    int32_t CurrentTeam() const override { return 0; }
    bool IsMine() const override { return mine; }
    // The interface method is const but hands out a mutable damageable, hence the cast.
    IDamageable* Damageable() const override { return const_cast<Actor*>(this); }
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return killed; }
    std::string DamagableId() const override { return id; }
    bool IsLocalPlayer() const override { return local; }
};

// The marks list every client of these tests shares.
inline void InstallMarks() {
    // The last two flags of a row say whether network time is taken off the duration and whether
    // the mark goes through the server. Lock has the first one off and so keeps its full time when
    // it arrives late; Server has the second one on and waits for its echo.
    CombactEffectMarksListSO::Install(CombactEffectMarksListSO::FromEntries({
        {"Stun", MarkStackType::StackTime, CombatEffectType::Stun, true, false},
        {"Burn", MarkStackType::StackMark, CombatEffectType::None, true, false},
        {"Shield", MarkStackType::ReplaceMark, CombatEffectType::None, true, false},
        {"BigShield", MarkStackType::StackMark, CombatEffectType::None, true, false},
        {"Charge", MarkStackType::StackMarkAndResetTime, CombatEffectType::None, true, false},
        {"Lock", MarkStackType::StackMark, CombatEffectType::LockInput, false, false},
        {"Server", MarkStackType::StackMark, CombatEffectType::None, true, true},
    }));
}

// Registers an actor with the target registry of the current world.
inline Actor* MakeActor(Engine::World& w, Quillory::Match::InGameTargets& targets, const std::string& id) {
    Engine::GameObject* go = w.CreateGameObject(id);
    auto* a = go->AddComponent<Actor>();
    a->id = id;
    targets.RegisterDealer(*a);
    // The damageable is registered together with a collider, so the actor needs one even though no
    // physics is used here.
    targets.RegisterDamageable(*go->AddComponent<Engine::SphereCollider>(), *a);
    return a;
}

}  // namespace MarksTesting
