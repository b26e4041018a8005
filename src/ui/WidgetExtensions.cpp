/*
 * Applies text, panel depths and repositioning to widgets that may be null. A null target is
 * skipped, and for text it can also log a warning, depending on a flag kept in the current World's
 * statics.
 */
#include "ui/WidgetExtensions.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "ui/UIGroupLabel.h"
#include "ui/WidgetLayout.h"

namespace Quillory::UI {

void WidgetExtensions::SetDevelopmentWarnings(bool on) {
    Engine::World::Current().Statics<WidgetExtensions>().developmentWarnings = on;
}

void WidgetExtensions::WarnNullLabel() {
    if (Engine::World::Current().Statics<WidgetExtensions>().developmentWarnings)
        Engine::Debug::LogWarning("Oops. You're trying to set text to null label.");
}

// Shifts the panels found from this panel's object down, not just the panel itself.
void WidgetExtensions::ShiftPanelDepths(Gui::Panel* panel, int32_t delta) {
    if (panel) ShiftPanelDepths(panel->gameObject(), delta);
}

void WidgetExtensions::ShiftPanelDepths(Engine::GameObject* object, int32_t delta) {
    if (!object) return;
    // Adding the same delta keeps the panels' relative order: depths 3 and 5 shifted by 10 become
    // 13 and 15.
    for (Gui::Panel* p : object->GetComponentsInChildren<Gui::Panel>(true)) p->SetDepth(p->depth() + delta);
}

void WidgetExtensions::SetText(Gui::Label* label, const std::string& text) {
    if (!label) {
        WarnNullLabel();
        return;
    }
    label->SetText(text);
}

void WidgetExtensions::SetText(const std::vector<Gui::Label*>* labels, const std::string& text) {
    if (!labels) {
        WarnNullLabel();
        return;
    }
    // Null entries go through the single-label overload, so each one can warn and the rest still
    // get their text.
    for (Gui::Label* l : *labels) SetText(l, text);
}

void WidgetExtensions::SetText(UIGroupLabel* group, const std::string& text) {
    if (!group) {
        WarnNullLabel();
        return;
    }
    group->SetText(text);
}

void WidgetExtensions::RepositionAll(const std::vector<WidgetLayout*>* layouts) {
    if (!layouts) return;
    for (WidgetLayout* l : *layouts) {
        if (l) l->Reposition();
    }
}

}  // namespace Quillory::UI
