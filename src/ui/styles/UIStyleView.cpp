/*
 * Hands a style's values out to the components listed in a view, matching them by component name.
 * A null or empty style resets them all, and a missing reference is logged without stopping the
 * rest.
 */
#include "ui/styles/UIStyleView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/RefList.h"
#include "ui/styles/UIStyleSystem.h"

namespace UIStyleSystem {

void UIStyleView::Apply(const UIStyle* style) {
    if (!style || style->empty()) {
        ResetAll();
        return;
    }
    if (components.empty()) {
        UIStyleSystem::Logger().LogError("Empty components list in view " + gameObject()->name() + "!");
        return;
    }
    for (const auto& ref : components) {
        UIStyleComponent* c = ref.Get();
        if (!c) {
            UIStyleSystem::Logger().LogError("Missed component reference in view's list on " + gameObject()->name());
            continue;
        }
        // A component left out of the new style is reset, so switching from a style with "title"
        // and "icon" to one with only "icon" does not leave the old title look behind.
        auto it = style->find(c->componentName);
        if (it != style->end()) {
            c->Apply(it->second);
        } else {
            c->Reset();
        }
    }
}

void UIStyleView::ResetAll() {
    for (const auto& ref : components) {
        if (auto* c = ref.Get()) c->Reset();
    }
}

void UIStyleView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UIStyleView>("UIStyleView")
        .Setter("components", Quillory::UI::RefList(&UIStyleView::components));
}

}  // namespace UIStyleSystem
