/*
 * Combines an execution with a parameter holder, so other blocks can read the tracked time by name
 * while it grows. Running it starts the tracking, and the reset stops it. The target itself comes
 * from a getter that is asked again on each tracked frame.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "combat/CombatExecution.h"
#include "combat/ICombatParametersHolder.h"
#include "combat/damage/CombatTargetGetter.h"
#include "combat/damage/TargetableRef.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Follows a target frame by frame: how long it has been held in sight ("TimeInTarget").
class CombatTargetHandlerExecution : public CombatExecution, public ICombatParametersHolder {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatTargetGetter> _targetGetter;
    // Optional: without it the ray starts at this component's own transform.
    Engine::Ref<Engine::Transform> rayOriginTransform;
    CombatEventExecution onTargetChanged{"OnTargetChanged"};
    CombatEventExecution onTick{"onTick"};
    CombatEventExecution onTargetReachableChange{"OnTargetReachableChange"};
    bool checkRayReachable = true;
    std::vector<std::string> listHitLayerMask{"Default", "Static", "Player"};

    // Answers true for every name; names other than "TimeInTarget" read as 1.
    bool GetCombatParameterValue(const std::string& name, float& value) override {
        value = name == "TimeInTarget" ? timeInTarget : 1.0f;
        return true;
    }
    void ClearTime() { timeInTarget = 0; }
    float TimeInTarget() const { return timeInTarget; }
    bool IsRunning() const { return running; }
    // One frame of tracking with the frame's time.
    void Track(float deltaTime);
    void Update() override;

protected:
    void OnExecute() override;
    // Stops the tracking but leaves target and time as they are, so the time can still be read
    // afterwards.
    void OnReset() override { running = false; }

private:
    bool running = false;
    bool hasCurrent = false;
    TargetableRef current;
    float timeInTarget = 0;
    // Built from listHitLayerMask when the execution runs.
    int32_t layerMask = 0;
};

}  // namespace CombatConstructionSystem
