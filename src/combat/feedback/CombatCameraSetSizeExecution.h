#pragma once
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Moves the player camera's orthographic size to a new value at a fixed speed; the reset moves it
// back to the size it had when the body ran.
class CombatCameraSetSizeExecution : public CombatExecution {
public:
    float newSize = 10.0f;
    float setSizeSpeed = 5.0f;

    bool IsRunning() const { return running; }

    void Update() override;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    void StartMotion(float current, float target);

    float savedSize = 0.0f;
    float targetSize = 0.0f;
    bool running = false;
    bool growing = false;
};

}  // namespace CombatConstructionSystem
