#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// A radial timer over a point of the world.
class BonusTimerView : public Engine::Behaviour {
  public:
    Engine::Ref<Gui::UITexture> visualTimer;
    glm::vec3 worldPosition{0.0f};

    // Shown only strictly between 0 and 1.
    void SetProgress(float progress);
    void SetColor(const Gui::Color& color);

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
