/*
 * Gathers the registration of the input widgets in one place: RegisterTypes passes one registry to
 * each component class, and each class enters its own name and fields there. It also holds the
 * registration of ScrollDetectorBlockerComponent, which is one of the classes called from that
 * list.
 */
#include "ui/input/UiInputModule.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/input/CenterOnWidget.h"
#include "ui/input/DotsPanel.h"
#include "ui/input/DragGesture.h"
#include "ui/input/DragRotator.h"
#include "ui/input/DynamicMoverHandler.h"
#include "ui/input/GestureCamera.h"
#include "ui/input/PinchGesture.h"
#include "ui/input/RotateGesture.h"
#include "ui/input/ScrollDetector.h"
#include "ui/input/ScrollDetectorBlockerComponent.h"
#include "ui/input/ScrollDetectorIgnoreZone.h"
#include "ui/input/ScrollViewHelper.h"
#include "ui/input/Slide.h"
#include "ui/input/SlideContent.h"
#include "ui/input/SlideDot.h"
#include "ui/input/SlideDotContent.h"
#include "ui/input/SlideDotItem.h"
#include "ui/input/SlidesBlockWindow.h"
#include "ui/input/SlidesDotsController.h"
#include "ui/input/SlidesScrollController.h"
#include "ui/input/TapGesture.h"
#include "ui/input/UISlides.h"

namespace Quillory::UI {

// The list is kept in alphabetical order. A new component needs both its include above and a call
// here, since nothing in this function discovers classes by itself. Field names stay with the
// classes: TapGesture, for instance, adds its two limits in its own Register, so changing a field
// does not touch this list.
void UiInputModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CenterOnWidget::Register(registry);
    DotsPanel::Register(registry);
    DragGesture::Register(registry);
    DragRotator::Register(registry);
    DynamicMoverHandler::Register(registry);
    GestureCamera::Register(registry);
    PinchGesture::Register(registry);
    RotateGesture::Register(registry);
    ScrollDetector::Register(registry);
    ScrollDetectorBlockerComponent::Register(registry);
    ScrollDetectorIgnoreZone::Register(registry);
    ScrollViewHelper::Register(registry);
    Slide::Register(registry);
    SlideContent::Register(registry);
    SlideDot::Register(registry);
    SlideDotContent::Register(registry);
    SlideDotItem::Register(registry);
    SlidesBlockWindow::Register(registry);
    SlidesDotsController::Register(registry);
    SlidesScrollController::Register(registry);
    TapGesture::Register(registry);
    UISlides::Register(registry);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

// Registered by name alone, with no fields or references for a template to fill in.
void ScrollDetectorBlockerComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ScrollDetectorBlockerComponent>("ScrollDetectorBlockerComponent");
}

}  // namespace Quillory::UI
