#pragma once
#include <glm/glm.hpp>

namespace CombatConstructionSystem {

// A named bar of an above-head container; the above-head interface implements it.
class IAboveHeadProgressBar {
public:
    virtual ~IAboveHeadProgressBar() = default;
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetColor(const glm::vec4& foreground) = 0;  // rgba
    // Fills the foreground to value / maximum.
    virtual void SetValues(float value, float maximum) = 0;
};

}  // namespace CombatConstructionSystem
