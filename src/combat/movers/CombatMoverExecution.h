#pragma once
#include <optional>

#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

class CombatFixedPointGetter;
class CombatMover;
class CombatTransformPointGetter;

// Starts a mover toward a point getter; the other clients get the point and move by corners. A
// sending owner reads the getter once and moves toward the point it sent.
class CombatMoverExecution : public CombatExecution {
public:
    Engine::Ref<CombatMover> mover;
    Engine::Ref<CombatTransformPointGetter> targetTransformPointGetter;
    bool moveToTransform = false;

    void SendSynch() override;
    void ExecuteDirect(const Realtime::RealtimeList& args) override;

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    std::optional<glm::vec3> sentPoint;
    Engine::Ref<CombatFixedPointGetter> heldPoint;
};

}  // namespace CombatConstructionSystem
