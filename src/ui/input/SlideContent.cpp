/*
 * Fits a page's content to its frame and then tells listeners. The slide calls Setup on every
 * reposition, so the sizing and the events run again each time, not just once.
 */
#include "ui/input/SlideContent.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"
#include "ui/input/Slide.h"

namespace Quillory::UI {

Slide* SlideContent::slide() const { return slide_.Get(); }

bool SlideContent::IsSelected() const { return slide_ && slide_->IsSelected(); }

void SlideContent::Setup(Slide* slide) {
    slide_ = slide;
    Gui::Widget* frame = slide ? slide->widget.Get() : nullptr;
    if (widget) {
        // The height goes first so that the anchor updates below work from the new size.
        if (frame) widget->SetHeight(frame->height());
        widget->ResetAndUpdateAnchors();
        RefreshLayout();
        ContentSetUp.Raise();
    }
    // Raised even when this content has no widget. The argument is null when there is no slide or
    // the slide has no widget, so handlers must accept null.
    ContentSetUpForSlide.Raise(frame);
}

void SlideContent::RefreshLayout() {
    auto anchor = [this] {
        for (const auto& r : rectsToUpdate) {
            if (r) r->ResetAndUpdateAnchors();
        }
    };
    auto reset = [this] {
        for (const auto& s : scrollsToUpdate) {
            if (s) s->ResetPosition();
        }
    };
    anchor();
    // Without scroll views a single anchor pass is enough.
    if (scrollsToUpdate.empty()) return;
    // Twice: anchoring can change the content the scroll views measure, and back.
    reset();
    anchor();
    reset();
}

void SlideContent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SlideContent>("SlideContent")
        .Reference("widget", &SlideContent::widget)
        .Setter("scrollsToUpdate", RefList(&SlideContent::scrollsToUpdate))
        .Setter("rectsToUpdate", RefList(&SlideContent::rectsToUpdate));
}

}  // namespace Quillory::UI
