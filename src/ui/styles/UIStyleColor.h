#pragma once
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/Widget.h"
#include "ui/styles/UIStyleComponent.h"

namespace Engine {
class ComponentRegistry;
}

namespace UIStyleSystem {

// Colours a widget: "colour", or "colour;top;bottom" to switch a sprite's gradient on.
class UIStyleColor : public UIStyleComponent {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Widget> widget;

protected:
    bool ApplyValue(const std::string& value) override;
    void RestoreUnstyled() override;
    void SaveUnstyled() override;

private:
    Gui::Color color_;
    bool gradient_ = false;
    Gui::Color top_, bottom_;
};

}  // namespace UIStyleSystem
