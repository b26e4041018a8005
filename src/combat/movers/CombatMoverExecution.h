#pragma once
#include <optional>

#include "combat/CombatExecution.h"
#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

class CombatFixedPointGetter;
class CombatMover;
class CombatTransformPointGetter;

// Starts a mover toward a point getter; the other clients get the point and move by corners. A
// sending owner reads the getter once and moves toward the point it sent.
class CombatMoverExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The template fields this block shares with the blocks built on it.
    template <class T>
    static CombatFields<T> BindFields(CombatFields<T> f) {
        f.Execution();
        f.Ref("mover", &CombatMoverExecution::mover)
            .Ref("targetTransformPointGetter", &CombatMoverExecution::targetTransformPointGetter)
            .Value("moveToTransform", &CombatMoverExecution::moveToTransform);
        return f;
    }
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
