#pragma once
#include "ui/input/BaseGesture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// One or more fingers down; the pointer's movement per frame in interface world units.
class DragGesture : public BaseGesture {
public:
    static void Register(Engine::ComponentRegistry& registry);

    glm::vec2 Delta() const { return glm::vec2(delta_); }
    glm::vec2 Position() const { return position_; }
    glm::vec2 LastPosition() const { return lastPosition_; }

protected:
    void OnTouchBegan(const Platform::Touch& touch) override;
    void OnTouchEnded(const Platform::Touch& touch) override;
    void UpdateGesture() override;

private:
    void Reset();
    glm::vec3 delta_{0.0f};
    glm::vec2 position_{0.0f};
    glm::vec2 lastPosition_{0.0f};
};

}  // namespace Quillory::UI
