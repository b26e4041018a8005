/*
 * Holds an ordered, public list of widget references plus the settings that decide their spacing
 * and axis. Other code can work on the listed widgets directly and then call Reposition, as
 * WidgetLayoutConstrained does after CollectWidgets. Three events carry additions, removals and
 * repositioning to outside code, whose handlers are tied to them by tokens.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

enum class LayoutType : int32_t { Top = 0, Down = 1, Left = 2, Right = 3, LeftCenter = 4, TopCenter = 5 };

// Lines widgets up along one axis in list order with a fixed spacing, optionally centring the
// row or column on the layout's origin. Inactive widgets are placed but take no room.
class WidgetLayout : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using WidgetHandler = std::function<void(Gui::Widget*)>;

    Engine::Event<Gui::Widget*> onAddElement;
    Engine::Event<Gui::Widget*> onRemoveElement;
    // Handlers must not dereference their argument.
    Engine::Event<Gui::Widget*> onReposition;  // raised with null
    LayoutType layoutType = LayoutType::Top;
    float spacing = 0.0f;
    bool elementPivotAtCenter = true;
    // An entry can resolve to null, so test Get() before using it.
    std::vector<Engine::Ref<Gui::Widget>> widgets;

    // Decides the axis from the value alone: TopCenter gives true, while LeftCenter, like Left and
    // Right, falls through to horizontal.
    static bool IsVertical(LayoutType t) {
        return t == LayoutType::Top || t == LayoutType::Down || t == LayoutType::TopCenter;
    }
    bool IsVertical() const { return IsVertical(layoutType); }

    void AddElement(Gui::Widget* widget);
    void AddElement(Engine::GameObject* object);
    void AddElement(Engine::Component* component);
    void RemoveElement(Gui::Widget* widget, bool destroy);
    void RemoveAll(bool destroy);
    // Only empties the list: no widget is destroyed, onRemoveElement is not raised and nothing is
    // repositioned.
    void Clear() { widgets.clear(); }
    void CollectWidgets();
    void Reposition();

    float GetSize() const;
    int32_t GetSize(const Gui::Widget* widget) const;
    int32_t GetCount() const;

    // The connection is detached, so the handler stays until its token goes to the matching Remove
    // method; a handler that captures an object must be removed before that object dies.
    Engine::Event<Gui::Widget*>::Token AddOnAddElementHandler(WidgetHandler h) { return onAddElement.Add(std::move(h)).Detach(); }
    void RemoveOnAddElementHandler(Engine::Event<Gui::Widget*>::Token t) { onAddElement.Remove(t); }
    Engine::Event<Gui::Widget*>::Token AddOnRemoveElementHandler(WidgetHandler h) {
        return onRemoveElement.Add(std::move(h)).Detach();
    }
    void RemoveOnRemoveElementHandler(Engine::Event<Gui::Widget*>::Token t) { onRemoveElement.Remove(t); }
    Engine::Event<Gui::Widget*>::Token AddOnRepositionHandler(WidgetHandler h) { return onReposition.Add(std::move(h)).Detach(); }
    void RemoveOnRepositionHandler(Engine::Event<Gui::Widget*>::Token t) { onReposition.Remove(t); }

private:
    glm::vec3 NextPosition(const Gui::Widget* widget) const;
    void Centre();
    bool Contains(const Gui::Widget* w) const;
};

}  // namespace Quillory::UI
