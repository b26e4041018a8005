#pragma once
#include <string>

#include "matchbase/DamageableParameters.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory {

// A dummy target of the developer tools: it can be aimed at and hit, shows its mark when targeted,
// and never dies.
class TestEnemy : public Engine::Behaviour, public CombatConstructionSystem::IDamageable, public Match::ITargetable {
public:
    static constexpr const char* kTemplatePath = "Debug/TestEnemy";
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> targetMarkObj;
    CombatConstructionSystem::DamageableParameters parameters;
    bool IsImmortal = false;
    Engine::Event<CombatConstructionSystem::IDamageable*> Killed;

    void Awake() override;
    void OnDestroy() override;

    // As a damageable: always damageable, never killed; damage is ignored.
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "TestEnemy"; }
    CombatConstructionSystem::DamageableParameters Parameters() const override { return parameters; }
    bool IsCanBeDamaged(CombatConstructionSystem::IDamageDealer*) const override { return true; }

    // As a target: it aims at its own transform.
    CombatConstructionSystem::IDamageable* Damageable() const override { return const_cast<TestEnemy*>(this); }
    void EnableTargetMark(bool on) override;
    glm::vec3 AimPoint() const override;

private:
    bool registered_ = false;
};

}  // namespace Quillory
