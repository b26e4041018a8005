#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "ui/WidgetLayout.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Re-lays out its layout whenever its object is shown or hidden.
class WidgetLayoutElement : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<WidgetLayout> widgetLayout;

    void OnEnable() override {
        if (WidgetLayout* l = widgetLayout.Get()) l->Reposition();
    }
    void OnDisable() override {
        if (WidgetLayout* l = widgetLayout.Get()) l->Reposition();
    }
};

}  // namespace Quillory::UI
