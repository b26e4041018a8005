#pragma once
#include <string>

#include "combat/CombatExecution.h"
#include "combat/ICombatParametersHolder.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A value that swings between min and max at a speed while it runs; answers "Value".
class CombatFloatingParameterExecution : public CombatExecution, public ICombatParametersHolder {
public:
    float min = 0;
    float max = 1;
    float speed = 1;

    static void Register(Engine::ComponentRegistry& registry);

    float Current() const { return current; }
    // A paused value holds still while it runs.
    void SetPaused(bool on) { paused = on; }
    bool IsPaused() const { return paused; }
    bool GetCombatParameterValue(const std::string& name, float& value) override;
    void Update() override;

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    float current = 0;
    bool running = false;
    bool rising = false;
    bool paused = false;
};

}  // namespace CombatConstructionSystem
