/*
 * Declares a collision check that runs as an engine routine and carries its state from one frame
 * to the next. The stored pose is where the next sweep starts, and the list of reported colliders
 * is the memory behind the Collided mode. Hits come in singly through the overrides or as a list
 * with a count.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "combat/damage/CombatCollisionCheckExecution.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Sweeps the detection every frame from the previous frame's pose; with Collided each collider
// is reported once until it leaves.
class CombatCollisionPermanentCheckingExecution : public CombatCollisionCheckExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    enum class CheckingType : int32_t { Every = 0, Collided = 1 };

    Engine::Ref<CombatCollisionDetection> collisionDetection;
    CheckingType checkingType = CheckingType::Every;

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    void HitReceived(const CombatCollisionHit& hit) override;
    bool TryAccept(const CombatCollisionHit& hit) override;
    bool IsActive() const { return active; }
    void OnDestroy() override;

protected:
    void OnExecute() override;
    void OnReset() override;
    CombatCollisionDetection* Detection() const override;

private:
    Engine::Routine Checking();
    void HitsReceived(const std::vector<CombatCollisionHit>& hits, int32_t count);
    void Unsubscribe();

    glm::vec3 lastPosition{0};
    // glm takes w first, so this is the identity rotation.
    glm::quat lastRotation{1, 0, 0, 0};
    Engine::RoutineHandle routine;
    std::vector<Engine::Ref<Engine::Collider>> reported;
    bool active = false;
    // Held apart from collisionDetection, so reassigning that public field does not change this
    // reference.
    Engine::Ref<CombatCollisionDetection> subscribed;
};

}  // namespace CombatConstructionSystem
