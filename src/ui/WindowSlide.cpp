#include "ui/WindowSlide.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void WindowSlide::Created() {
    WindowBase::Created();
    if (slideContent) {
        setUpToken_ = slideContent->ContentSetUpForSlide.Add([this](Gui::Widget* w) { OnSlideSetUp(w); });
        setUpSubscribed_ = true;
    }
    RefreshPushed();
}

void WindowSlide::OnSlideSetUp(Gui::Widget* slide) {
    if (slideContent && setUpSubscribed_) slideContent->ContentSetUpForSlide.Remove(setUpToken_);
    setUpSubscribed_ = false;
    slideWidget = slide;
}

void WindowSlide::RefreshPushed() {
    Gui::Widget* selected = centerOnWidget ? centerOnWidget->SelectedWidget() : nullptr;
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
    if (centerOnWidget && !selectSubscribed_) {
        selectToken_ = centerOnWidget->onSelect.Add([this] { RefreshPushed(); });
        selectSubscribed_ = true;
    }
    RefreshPushed();
}

void WindowSlide::Deactivated() {
    WindowBase::Deactivated();
    if (centerOnWidget && selectSubscribed_) centerOnWidget->onSelect.Remove(selectToken_);
    selectSubscribed_ = false;
    Stack().Remove(this);
    isPushed = false;
}

void WindowSlide::Destroyed() {
    if (slideContent && setUpSubscribed_) slideContent->ContentSetUpForSlide.Remove(setUpToken_);
    setUpSubscribed_ = false;
    WindowBase::Destroyed();
}

void WindowSlide::Register(Engine::ComponentRegistry& registry) {
    WindowBase::BindFields(registry.Register<WindowSlide>("WindowSlide"))
        .Reference("slideWidget", &WindowSlide::slideWidget);
}

}  // namespace Quillory::UI
