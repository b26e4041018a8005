#pragma once
#include <optional>

#include "combat/CombatEventExecution.h"
#include "combat/widgets/CombatProgressBar.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Gui {
class Sprite;
}

namespace CombatConstructionSystem {

// A bar made of two filled interface sprites; raises "OnValueChanged" when the value moves.
class CombatUIProgressBar : public CombatProgressBar {
public:
    Engine::Ref<Gui::Sprite> foregroundBar;
    Engine::Ref<Gui::Sprite> backgroundBar;
    CombatEventExecution onValueChanged{"OnValueChanged"};

    void SetVisible(bool visible) override;
    void SetValue(float value, float maximum) override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    std::optional<float> lastValue;
};

}  // namespace CombatConstructionSystem
