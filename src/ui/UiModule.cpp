/*
 * Hands one registry to the interface components so that each adds its class name and serialised
 * fields. RegisterTypes is the entry point, and the Register bodies of four of those types follow
 * it. The window types among them share their field lists through BindFields, which works on the
 * registration just made.
 */
#include "ui/UiModule.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/LabelClampExtended.h"
#include "ui/LoadingUi.h"
#include "ui/RefList.h"
#include "ui/UIGroupLabel.h"
#include "ui/UILabelAnchorsUpdater.h"
#include "ui/UILabelDublicator.h"
#include "ui/UILocalize.h"
#include "ui/WidgetLayout.h"
#include "ui/WidgetLayoutConstrained.h"
#include "ui/WidgetLayoutElement.h"
#include "ui/WindowBase.h"
#include "ui/WindowComponent.h"
#include "ui/WindowComponentItemsObtainingIndication.h"
#include "ui/WindowDialog.h"
#include "ui/WindowSlide.h"

namespace Quillory::UI {

// A new template component needs its own call here to be registered by this module.
void UiModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    LoadingUi::Register(registry);
    UILocalize::Register(registry);
    LabelClampExtended::Register(registry);
    UIGroupLabel::Register(registry);
    UILabelAnchorsUpdater::Register(registry);
    UILabelDublicator::Register(registry);
    WidgetLayout::Register(registry);
    WidgetLayoutConstrained::Register(registry);
    WidgetLayoutElement::Register(registry);
    WindowBase::Register(registry);
    WindowComponent::Register(registry);
    WindowComponentItemsObtainingIndication::Register(registry);
    WindowDialog::Register(registry);
    WindowSlide::Register(registry);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void WidgetLayoutElement::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WidgetLayoutElement>("WidgetLayoutElement")
        .Reference("widgetLayout", &WidgetLayoutElement::widgetLayout);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

// The fields are bound by a separate function so that other component types can reuse the same
// list.
void WindowComponent::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<WindowComponent>("WindowComponent"));
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void WindowComponentItemsObtainingIndication::Register(Engine::ComponentRegistry& registry) {
    // BindFields hands the registration back, which lets this type add its own indicationPoints
    // after the shared WindowComponent fields.
    WindowComponent::BindFields(
        registry.Register<WindowComponentItemsObtainingIndication>("WindowComponentItemsObtainingIndication"))
        .Setter("indicationPoints", RefList(&WindowComponentItemsObtainingIndication::indicationPoints));
}

}  // namespace Quillory::UI

namespace Quillory::UI {

// Adds no fields of its own: a dialog is serialised with those of WindowBase.
void WindowDialog::Register(Engine::ComponentRegistry& registry) {
    WindowBase::BindFields(registry.Register<WindowDialog>("WindowDialog"));
}

}  // namespace Quillory::UI
