#pragma once
#include <string>

#include <glm/glm.hpp>

#include "combat/IAboveHeadProgressBar.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Sprite;
}

namespace Quillory::Match {

// A named bar above a character's head: a foreground filled to value / maximum and a background
// that follows it down slowly.
class AboveHeadProgressBarUI : public Engine::Behaviour,
                               public CombatConstructionSystem::IAboveHeadProgressBar {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string barId = "DamageableBar";
    // Filled sprites; a bar without them still keeps its fills.
    Engine::Ref<Gui::Sprite> foregroundBar;
    Engine::Ref<Gui::Sprite> backgroundBar;
    float backgroundLerpSpeed = 0.5f;

    bool IsVisible() const override;
    void SetVisible(bool visible) override;
    void SetColor(const glm::vec4& foreground) override;
    void SetValues(float value, float maximum) override;
    void Update() override;

    float ForegroundFill() const { return foreground_; }
    float BackgroundFill() const { return background_; }
    const glm::vec4& Color() const { return color_; }

  private:
    float value_ = 0, maximum_ = 0;
    float foreground_ = 1, background_ = 1;
    glm::vec4 color_{1, 0, 0, 1};
};

}  // namespace Quillory::Match
