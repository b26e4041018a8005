#pragma once
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/Widget.h"

namespace Quillory::UI {

// A drag-and-drop item that stays inside a border widget and tells the world when it is pressed.
class UIDraggableElement : public Gui::DragDropItem {
public:
    struct Statics {
        Engine::Event<UIDraggableElement*> Pressed;
    };
    static Engine::Event<UIDraggableElement*>& Pressed();

    Engine::Ref<Engine::GameObject> directionHelper;
    Engine::Ref<Gui::Widget> widget;
    Engine::Ref<Gui::Widget> widgetBorder;
    bool includeOffset = true;

    // The fields every draggable element of the control layout editor carries.
    template <class T>
    static Engine::ComponentRegistry::Builder<T>& BindFields(
        Engine::ComponentRegistry::Builder<T>&& builder) {
        return builder.Field("includeOffset", static_cast<bool T::*>(&UIDraggableElement::includeOffset))
            .Reference("directionHelper", static_cast<Engine::Ref<Engine::GameObject> T::*>(
                                              &UIDraggableElement::directionHelper))
            .Reference("widget", static_cast<Engine::Ref<Gui::Widget> T::*>(&UIDraggableElement::widget))
            .Reference("widgetBorder",
                       static_cast<Engine::Ref<Gui::Widget> T::*>(&UIDraggableElement::widgetBorder));
    }

    void OnPress(bool down) override;
    void OnEnable() override;
    // Keeps the element's edges inside the border.
    void ClampToBorder();

protected:
    void OnDragDropMove(const glm::vec2& delta) override;
    // The element stays where it was dropped.
    void OnDragDropRelease(Engine::GameObject*) override {}
};

}  // namespace Quillory::UI
