#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "ui/WidgetLayout.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Stretches a layout's widgets so that together they fill a widget along the layout's axis.
class WidgetLayoutConstrained : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Widget> widget;
    Engine::Ref<WidgetLayout> widgetLayout;

    void Reposition();
};

}  // namespace Quillory::UI
