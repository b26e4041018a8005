/*
 * Keeps a carousel page on its window stack while the selector's chosen widget is the page's own.
 * Selection events and activation both lead to RefreshPushed, which compares the two and pushes or
 * removes the page.
 */
#include "ui/WindowSlide.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void WindowSlide::Created() {
    WindowBase::Created();
    if (slideContent) setUp_ = slideContent->ContentSetUpForSlide.Add([this](Gui::Widget* w) { OnSlideSetUp(w); });
    RefreshPushed();
}

void WindowSlide::OnSlideSetUp(Gui::Widget* slide) {
    // One-shot: the first set-up event fixes the widget and later ones are ignored.
    setUp_.Disconnect();
    slideWidget = slide;
}

void WindowSlide::RefreshPushed() {
    Gui::Widget* selected = centerOnWidget ? centerOnWidget->SelectedWidget() : nullptr;
    // Without the isPushed test, a repeated selection would add a second entry for the same
    // window.
    if (selected == slideWidget.Get() && !isPushed) {
        Stack().Push(this);
        isPushed = true;
    }
    if (selected != slideWidget.Get() && isPushed) {
        Stack().Remove(this);
        isPushed = false;
    }
}

void WindowSlide::Activated() {
    WindowBase::Activated();
    // The Connected test prevents a double subscription; the refresh below catches a selection
    // made while the page was inactive.
    if (centerOnWidget && !select_.Connected()) select_ = centerOnWidget->onSelect.Add([this] { RefreshPushed(); });
    RefreshPushed();
}

void WindowSlide::Deactivated() {
    WindowBase::Deactivated();
    select_.Disconnect();
    Stack().Remove(this);
    // Lets the next activation push the page again.
    isPushed = false;
}

void WindowSlide::Destroyed() {
    setUp_.Disconnect();
    WindowBase::Destroyed();
}

void WindowSlide::Register(Engine::ComponentRegistry& registry) {
    WindowBase::BindFields(registry.Register<WindowSlide>("WindowSlide"))
        .Reference("slideWidget", &WindowSlide::slideWidget);
}

}  // namespace Quillory::UI
