#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The area of an interface element that the game controls must not take touches from.
class UIRectZone : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Widget> targetWidget;

    // Origin (x, y) at the bottom-left corner, size (z, w), in interface world space.
    const glm::vec4& area() const { return area_; }
    bool Contains(float screenX, float screenY) const;

    void OnEnable() override { active_ = true; }
    void OnDisable() override { active_ = false; }
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateArea();
    glm::vec4 area_{0.0f};
    bool active_ = false;
    Engine::Ref<Gui::Widget> listened_;
    Engine::Event<>::Token dimensionsToken_ = 0;
};

}  // namespace Quillory::UI
