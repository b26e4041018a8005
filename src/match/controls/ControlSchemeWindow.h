/*
 * Declares the layout editor's scene references, its button actions and its selection state. The
 * references are filled through Register and may be unset, so the methods test them before use.
 */
#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickTarget.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class UIDraggableElement;
class UISchemeControlElement;

// Lets the player move and resize the joystick and the ability button, and stores the layout.
class ControlSchemeWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Limits of the square ability button's side while the slider resizes it. The maximum is also
    // what a slider value of 1 stands for, so changing it alters the meaning of slider positions.
    static constexpr int32_t MinAbilitySize = 100;
    static constexpr int32_t MaxAbilitySize = 500;

    Engine::Ref<Gui::Widget> content;
    Engine::Ref<Gui::Button> backgroundButton;
    Engine::Ref<Gui::Slider> scaleProgressBar;
    Engine::Ref<Engine::GameObject> defaultHelpLabel;
    std::vector<Engine::Ref<UISchemeControlElement>> draggableElements;

    void U_Show();
    void U_Hide();
    void SaveChanges();
    void ScaleValueChanged();
    void LoadLayout();
    void SelectElement(UIDraggableElement* element);
    void Deselect();
    UISchemeControlElement* Selected() const { return selected.Get(); }

    // The window's buttons: "U_Show", "U_Hide", "SaveChanges", "ScaleValueChanged".
    bool InvokeClick(std::string_view method) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The control that the slider resizes; empty when nothing is picked.
    Engine::Ref<UISchemeControlElement> selected;
    // True only while SelectElement sets the slider, so that its change handler ignores that
    // event.
    bool settingSlider_ = false;
};

}  // namespace Quillory::UI
