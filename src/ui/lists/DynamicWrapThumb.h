#pragma once
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/DragDropItem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class DynamicWrapScrollBar;

// A thumb that moves itself along the track and tells its bar where it is.
class DynamicWrapThumb : public Gui::DragDropItem {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Transform> end;
    Engine::Ref<DynamicWrapScrollBar> scrollBar;
    bool hasFocus() const { return hasFocus_; }

    void Update() override;
    void OnApplicationFocus(bool focused) override { hasFocus_ = focused; }

protected:
    void OnDragDropMove(const glm::vec2& delta) override;
    void OnDragDropRelease(Engine::GameObject* surface) override;

private:
    bool hasFocus_ = true;
};

}  // namespace Quillory::UI
