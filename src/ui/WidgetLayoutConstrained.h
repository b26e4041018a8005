#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "ui/WidgetLayout.h"

namespace Quillory::UI {

// Stretches a layout's widgets so that together they fill a widget along the layout's axis.
class WidgetLayoutConstrained : public Engine::Behaviour {
public:
    Engine::Ref<Gui::Widget> widget;
    Engine::Ref<WidgetLayout> widgetLayout;

    void Reposition();
};

}  // namespace Quillory::UI
