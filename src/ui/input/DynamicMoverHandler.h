#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/DragDropItem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A draggable item that does not move itself: it reports drag steps and the drop to its owner.
class DynamicMoverHandler : public Gui::DragDropItem {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Transform> minCorner;
    Engine::Ref<Engine::Transform> maxCorner;
    Engine::Event<> OnDragEnd;
    Engine::Event<glm::vec2> OnDragMove;

    void SetBounds(Engine::Transform* first, Engine::Transform* second) {
        minCorner = first;
        maxCorner = second;
    }
    // x and y clamped between the corners' local positions; z the item's own.
    glm::vec3 ClampPosition(glm::vec3 position) const;
    bool hasFocus() const { return hasFocus_; }

    void Update() override;
    void OnApplicationFocus(bool focused) override { hasFocus_ = focused; }

protected:
    void OnDragDropMove(const glm::vec2& delta) override { OnDragMove.Raise(delta); }
    void OnDragDropRelease(Engine::GameObject*) override { OnDragEnd.Raise(); }

private:
    bool hasFocus_ = true;
};

}  // namespace Quillory::UI
