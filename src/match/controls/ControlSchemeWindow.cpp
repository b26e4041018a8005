/*
 * Edits the on-screen layout of the joystick and the ability button and keeps it in the settings.
 * Showing the window loads the stored layout into the controls; pressing a control selects it, and
 * the slider then resizes it. Nothing reaches the settings before SaveChanges, so hiding the
 * window without saving drops the edits at the next U_Show. Each control's tag decides how its
 * size is read and written.
 */
#include "match/controls/ControlSchemeWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings/Settings.h"
#include "match/controls/UISchemeControlElement.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "ui/RefList.h"

namespace Quillory::UI {

namespace {

// Compares without regard to case. The cast to unsigned char matters because tolower is undefined
// for negative char values.
bool TagIs(const UISchemeControlElement& e, const char* tag) {
    const std::string& a = e.elementTag;
    const std::string b = tag;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void ControlSchemeWindow::OnEnable() {
    // The key is made from this window, so OnDisable can build it again and remove just these
    // handlers.
    const Engine::EventKey key = Engine::EventKey::Of(this);
    // The event is shared by all draggable elements, also those of no interest here; SelectElement
    // filters them.
    UIDraggableElement::Pressed().AddHandler(key, [this](UIDraggableElement* e) { SelectElement(e); });
    if (auto* button = backgroundButton.Get()) button->onClick.AddHandler(key, [this] { Deselect(); });
    // The slider's own drag sizes the picked control.
    if (auto* slider = scaleProgressBar.Get()) slider->onChange.AddHandler(key, [this](float) {
            // Skips changes that SelectElement makes itself while it shows the current size.
            if (!settingSlider_) ScaleValueChanged();
        });
}

bool ControlSchemeWindow::InvokeClick(std::string_view method) {
    if (method == "U_Show") U_Show();
    else if (method == "U_Hide") U_Hide();
    else if (method == "SaveChanges") SaveChanges();
    else if (method == "ScaleValueChanged") ScaleValueChanged();
    else return false;
    return true;
}

void ControlSchemeWindow::OnDisable() {
    const Engine::EventKey key = Engine::EventKey::Of(this);
    UIDraggableElement::Pressed().Remove(key);
    if (auto* button = backgroundButton.Get()) button->onClick.Remove(key);
    if (auto* slider = scaleProgressBar.Get()) slider->onChange.Remove(key);
}

void ControlSchemeWindow::U_Show() {
    if (auto* c = content.Get()) c->gameObject()->SetActive(true);
    Deselect();
    // Reads the settings again on each showing, which undoes moves and sizes that were not saved.
    LoadLayout();
}

void ControlSchemeWindow::U_Hide() {
    if (auto* c = content.Get()) c->gameObject()->SetActive(false);
}

void ControlSchemeWindow::LoadLayout() {
    for (const auto& ref : draggableElements) {
        UISchemeControlElement* e = ref.Get();
        if (!e) continue;
        Gui::Widget* w = e->widget.Get();
        if (TagIs(*e, "joystick")) {
            e->transform()->SetLocalPosition(
                {Core::Settings::JoystickX().Value(), Core::Settings::JoystickY().Value(), 0.0f});
            // The setting holds only the difference from the base scale, so a stored 0 means the
            // base size.
            const float s = Core::Settings::JoystickBaseScale + Core::Settings::JoystickScale().Value();
            if (w) w->transform()->SetLocalScale(glm::vec3(s));
        } else if (TagIs(*e, "ability")) {
            e->transform()->SetLocalPosition(
                {Core::Settings::AttackButtonX().Value(), Core::Settings::AttackButtonY().Value(), 0.0f});
            // Despite its name, this setting is a side length in widget units, not a factor.
            const auto size = static_cast<int32_t>(std::lround(Core::Settings::AttackButtonScale().Value()));
            if (w) w->SetDimensions(size, size);
        }
    }
}

void ControlSchemeWindow::SelectElement(UIDraggableElement* element) {
    auto* e = dynamic_cast<UISchemeControlElement*>(element);
    if (!e || e->elementTag == "AutoRunValue") return;
    // Must come before the new selection is stored, as it clears the selected control and hides
    // every helper. It also shows the default help again, which the next line hides.
    Deselect();
    SetActive(defaultHelpLabel.Get(), false);
    selected = e;
    if (auto* helper = e->directionHelper.Get()) helper->SetActive(true);
    Gui::Slider* slider = scaleProgressBar.Get();
    if (!slider) return;
    Gui::Widget* w = e->widget.Get();
    if (w) {
        // A joystick shows its scale above the base; an ability shows its share of the largest
        // size, so a width of 250 gives 0.5.
        const float v = e->elementTag == "joystick" ? w->transform()->localScale().x - Core::Settings::JoystickBaseScale
                                                    : static_cast<float>(w->width()) / MaxAbilitySize;
        // Showing the picked control's size is no change of it.
        settingSlider_ = true;
        slider->SetValue(v);
        settingSlider_ = false;
    }
    slider->gameObject()->SetActive(true);
}

void ControlSchemeWindow::Deselect() {
    if (auto* slider = scaleProgressBar.Get()) slider->gameObject()->SetActive(false);
    for (const auto& ref : draggableElements) {
        if (UISchemeControlElement* e = ref.Get()) SetActive(e->directionHelper.Get(), false);
    }
    SetActive(defaultHelpLabel.Get(), true);
    // Without a selection ScaleValueChanged does nothing, so later slider events cannot resize the
    // former control.
    selected.Reset();
}

void ControlSchemeWindow::ScaleValueChanged() {
    UISchemeControlElement* e = selected.Get();
    Gui::Slider* slider = scaleProgressBar.Get();
    if (!e || !slider) return;
    Gui::Widget* w = e->widget.Get();
    if (!w) return;
    const float v = slider->value();
    if (TagIs(*e, "joystick")) {
        w->transform()->SetLocalScale(glm::vec3(Core::Settings::JoystickBaseScale + v));
    } else {
        // A slider value of 0.5 gives 250; 0.1 would give 50 and is raised to the minimum of 100.
        const auto size = std::clamp(static_cast<int32_t>(std::lround(v * MaxAbilitySize)), MinAbilitySize,
                                     MaxAbilitySize);
        w->SetDimensions(size, size);
    }
    // Runs after the resize, so that the listed rects take their anchors from the new size.
    for (const auto& r : e->rectsForUpdate) {
        if (auto* rect = r.Get()) rect->ResetAndUpdateAnchors();
    }
}

// The reverse of LoadLayout: it reads the controls as they stand, so both must agree on tags and
// units.
void ControlSchemeWindow::SaveChanges() {
    for (const auto& ref : draggableElements) {
        UISchemeControlElement* e = ref.Get();
        if (!e) continue;
        const glm::vec3 p = e->transform()->localPosition();
        Gui::Widget* w = e->widget.Get();
        if (TagIs(*e, "joystick")) {
            Core::Settings::JoystickX().SetValue(p.x);
            Core::Settings::JoystickY().SetValue(p.y);
            // Takes off the base scale that LoadLayout adds. The scale is uniform, so x is enough.
            if (w) Core::Settings::JoystickScale().SetValue(w->transform()->localScale().x - Core::Settings::JoystickBaseScale);
        } else if (TagIs(*e, "ability")) {
            // Cuts the fraction toward zero: -120.7 is stored as -120.
            Core::Settings::AttackButtonX().SetValue(std::trunc(p.x));
            Core::Settings::AttackButtonY().SetValue(std::trunc(p.y));
            if (w) Core::Settings::AttackButtonScale().SetValue(static_cast<float>(w->width()));
        }
    }
    U_Hide();
}

void ControlSchemeWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ControlSchemeWindow>("ControlSchemeWindow")
        .Reference("content", &ControlSchemeWindow::content)
        .Reference("backgroundButton", &ControlSchemeWindow::backgroundButton)
        .Reference("scaleProgressBar", &ControlSchemeWindow::scaleProgressBar)
        .Reference("defaultHelpLabel", &ControlSchemeWindow::defaultHelpLabel)
        .Setter("draggableElements", RefList(&ControlSchemeWindow::draggableElements));
}

}  // namespace Quillory::UI
