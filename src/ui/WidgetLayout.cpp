/*
 * Lines widgets up along one axis, each placed after the last active one before it. Reposition
 * rebuilds the whole row from the widget list, then Centre shifts it for the two centred layouts.
 * AddElement and RemoveElement change the list, reposition and then raise their events. Inactive
 * widgets stay in the list but take up no space.
 */
#include "ui/WidgetLayout.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/RefList.h"

namespace Quillory::UI {

namespace {
bool Active(const Gui::Widget* w) { return w && w->gameObject()->activeSelf(); }
}  // namespace

int32_t WidgetLayout::GetSize(const Gui::Widget* widget) const {
    if (!widget) return 0;
    return IsVertical() ? widget->height() : widget->width();
}

// Adds the active sizes and the gaps between them: three widgets of 100 with spacing 10 give 320.
// The lower bound of 0 stops an empty layout from counting a negative gap.
float WidgetLayout::GetSize() const {
    float total = 0.0f;
    int32_t active = 0;
    for (const auto& r : widgets) {
        if (!Active(r.Get())) continue;
        total += static_cast<float>(GetSize(r.Get()));
        ++active;
    }
    return total + spacing * static_cast<float>(std::max(0, active - 1));
}

int32_t WidgetLayout::GetCount() const {
    return static_cast<int32_t>(std::count_if(widgets.begin(), widgets.end(), [](const auto& r) { return Active(r.Get()); }));
}

// A null argument would match an empty reference, so callers check for null first.
bool WidgetLayout::Contains(const Gui::Widget* w) const {
    return std::any_of(widgets.begin(), widgets.end(), [w](const auto& r) { return r.Get() == w; });
}

// Works from the last active widget in the list, or gives the origin when there is none. With
// centred pivots the step is the spacing plus half of each size: a 40 high widget after a 60 high
// one with spacing 10 moves 20 + 30 + 10 = 60.
glm::vec3 WidgetLayout::NextPosition(const Gui::Widget* widget) const {
    const Gui::Widget* previous = nullptr;
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if (Active(it->Get())) {
            previous = it->Get();
            break;
        }
    }
    if (!previous) return glm::vec3(0.0f);
    glm::vec3 pos = previous->transform()->localPosition();
    const float d = spacing + static_cast<float>(elementPivotAtCenter ? GetSize(widget) / 2 + GetSize(previous) / 2
                                                                      : GetSize(previous));
    switch (layoutType) {
        case LayoutType::Top:
        case LayoutType::TopCenter: pos.y -= d; break;
        case LayoutType::Down: pos.y += d; break;
        case LayoutType::Left:
        case LayoutType::LeftCenter: pos.x += d; break;
        case LayoutType::Right: pos.x -= d; break;
    }
    return pos;
}

void WidgetLayout::Reposition() {
    // The list is emptied and refilled one by one because NextPosition looks at its end, which
    // must hold only widgets already placed.
    auto copy = std::move(widgets);
    widgets.clear();
    for (auto& r : copy) {
        Gui::Widget* w = r.Get();
        // Dropping dead references here is what lets Centre dereference the list unchecked.
        if (!w) continue;
        w->transform()->SetLocalPosition(NextPosition(w));
        widgets.push_back(r);
    }
    // Needs the finished row, since the shift depends on the total size.
    Centre();
    onReposition.Raise(nullptr);
}

// Moves the row back by about half its length. For LeftCenter with centred pivots, three active
// widgets of 100 and spacing 10 stand at 0, 110 and 220; the shift is 160 - 50 = 110, which puts
// them at -110, 0 and 110.
void WidgetLayout::Centre() {
    if (layoutType != LayoutType::TopCenter && layoutType != LayoutType::LeftCenter) return;
    const float h = GetSize() / 2.0f;
    const size_t count = widgets.size();
    float shift = count == 1 ? 0.0f : h;
    if (layoutType == LayoutType::TopCenter) {
        if (elementPivotAtCenter && count > 1) shift = h - static_cast<float>(widgets.front()->height()) / 2.0f;
    } else if (elementPivotAtCenter && count > 1) {
        shift = h;
        for (const auto& r : widgets) {
            if (Active(r.Get())) {
                shift = h - static_cast<float>(r->width()) / 2.0f;
                break;
            }
        }
    }
    for (const auto& r : widgets) {
        Engine::Transform* t = r->transform();
        glm::vec3 p = t->localPosition();
        if (layoutType == LayoutType::LeftCenter) p.x -= shift;
        else p.y += shift;
        t->SetLocalPosition(p);
    }
}

void WidgetLayout::AddElement(Gui::Widget* widget) {
    // Adding a widget twice changes nothing and raises no event.
    if (!widget || Contains(widget)) return;
    widget->transform()->SetParent(transform(), true);
    widget->transform()->SetLocalScale(glm::vec3(1.0f));
    widgets.emplace_back(widget);
    // Runs before the event, so listeners see final positions.
    Reposition();
    onAddElement.Raise(widget);
}

void WidgetLayout::AddElement(Engine::GameObject* object) {
    // An object without a widget gives null, which the widget overload ignores.
    if (object) AddElement(object->GetComponent<Gui::Widget>());
}

void WidgetLayout::AddElement(Engine::Component* component) {
    if (component) AddElement(component->gameObject());
}

void WidgetLayout::RemoveElement(Gui::Widget* widget, bool destroy) {
    if (!widget || !Contains(widget)) return;
    // Has to leave the list before Reposition, or its gap would remain.
    std::erase_if(widgets, [widget](const auto& r) { return r.Get() == widget; });
    if (destroy) world()->Destroy(widget->gameObject());
    Reposition();
    onRemoveElement.Raise(widget);
}

// Raises no event and does not reposition; without destroy, the objects stay where they are and
// are only forgotten.
void WidgetLayout::RemoveAll(bool destroy) {
    if (destroy) {
        for (auto& r : widgets) {
            if (Gui::Widget* w = r.Get()) world()->Destroy(w->gameObject());
        }
    }
    widgets.clear();
}

// Replaces the list with the active children in child order, and moves nothing until Reposition is
// called.
void WidgetLayout::CollectWidgets() {
    widgets.clear();
    for (Engine::Transform* child : transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* w = child->gameObject()->GetComponent<Gui::Widget>()) widgets.emplace_back(w);
    }
}

void WidgetLayout::Register(Engine::ComponentRegistry& registry) {
    // The widgets arrive through RefList, so the list fills only when their paths are resolved.
    registry.Register<WidgetLayout>("WidgetLayout")
        .Field("layoutType", &WidgetLayout::layoutType)
        .Field("spacing", &WidgetLayout::spacing)
        .Field("elementPivotAtCenter", &WidgetLayout::elementPivotAtCenter)
        .Setter("widgets", RefList(&WidgetLayout::widgets));
}

}  // namespace Quillory::UI
