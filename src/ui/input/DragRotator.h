#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Turns a model about its vertical axis while the player drags across it.
class DragRotator : public Engine::Behaviour, public Gui::TouchReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Transform> rotaionPoint;
    float sensitivity = 0.7f;

    void OnDrag(const glm::vec2& delta) override;
    bool HandlesDrag() const override { return true; }
};

}  // namespace Quillory::UI
