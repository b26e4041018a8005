#pragma once
#include <optional>

#include "combat/CombatEntityActivationExecution.h"
#include "combat/DamageableRef.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatTargetGetter;

// Launches a projectile toward a target point under one id on every client. The owner reads its
// getters once and launches with exactly what it sent.
class CombatProjectileExecution : public CombatEntityActivationExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatTransformPointGetter> targetPositionGetter;
    Engine::Ref<CombatTargetGetter> targetGetter;
    bool dontSynchStartPointPosition = false;
    bool localCorrection = false;

    // Share of the way from the sent point to the target as the receiver sees it.
    static constexpr float LocalCorrectionFactor = 0.8f;

    IDamageable* TargetDamageable() override;
    void SetProjectileTarget(glm::vec3 point);
    void SendSynch() override;
    void ExecuteDirect(const Realtime::RealtimeList& args) override;

protected:
    void OnExecute() override;

private:
    // The target point without a `targetPositionGetter`: the target's node, else 5 units ahead.
    glm::vec3 FallbackTargetPoint();
    glm::vec3 TargetPoint();

    struct Held {
        glm::vec3 position;
        glm::quat rotation;
        DamageableRef target;
        glm::vec3 targetPoint;
    };
    std::optional<Held> held;
};

}  // namespace CombatConstructionSystem
