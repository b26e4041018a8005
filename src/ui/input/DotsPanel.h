#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class UISlides;

// The carousel's dot bar: the centred page's dot is wider and highlighted, and an indicator slides
// along the bar with the carousel's scroll position.
class DotsPanel : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Panel> panel;
    Engine::Ref<Gui::Widget> selectionIndicator;
    float selecetCoef = 1.5f;
    glm::vec3 indicatorStart{0.0f};
    glm::vec3 indicatorEnd{0.0f};
    int32_t drawnCenteredIndex = -1;

    void Setup(UISlides* slides);
    void UpdateUI();
    void LateUpdate() override;

private:
    Engine::Ref<UISlides> slides_;
};

}  // namespace Quillory::UI
