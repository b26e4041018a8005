#pragma once
#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

class CombatMover;
class CombatTransformPointGetter;

// Starts a mover toward a point getter; the other clients get the point and move by corners.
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
};

}  // namespace CombatConstructionSystem
