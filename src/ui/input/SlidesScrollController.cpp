/*
 * Runs a paged scroll view: it lays out the pages, moves to one by index and passes the centring
 * widget's events on as its own. Requests go through CenterOnByIndex, and the widget's callbacks
 * then raise the slide events and refresh the buttons. The scroll view's callbacks set and clear
 * isDragging, which makes the next and previous handlers skip their step.
 */
#include "ui/input/SlidesScrollController.h"

#include <algorithm>
#include <vector>

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void SlidesScrollController::Awake() {
    if (CenterOnWidget* c = _centerOnWidget.Get()) {
        centerToken_ = c->onCenter.Add([this] { OnCentered(); }).Detach();
        selectToken_ = c->onSelect.Add([this] { SlideChanged.Raise(SelectedIndex()); }).Detach();
        movedToken_ = c->onMoved.Add([this] { SlidesMoved.Raise(); }).Detach();
        // Kept apart from _centerOnWidget so that OnDestroy removes the tokens from the object
        // they came from, even if that field has changed since; subView_ does the same for the
        // scroll view.
        subCenter_ = c;
    }
    if (Gui::ScrollView* v = _scrollView.Get()) {
        dragToken_ = v->onDragStarted.Add([this] { isDragging = true; }).Detach();
        stopToken_ = v->onStoppedMoving.Add([this] { isDragging = false; }).Detach();
        subView_ = v;
    }
    // Comes last, so that events raised by the first selection already reach the handlers added
    // above.
    if (_autoInit) InitSlides(0);
}

void SlidesScrollController::OnEnable() {
    // Whether the pages should also move back is left open; only the event is raised.
    if (_needReturnFirstSlide) SlideCentered.Raise(1);
}

void SlidesScrollController::OnDestroy() {
    if (CenterOnWidget* c = subCenter_.Get()) {
        c->onCenter.Remove(centerToken_);
        c->onSelect.Remove(selectToken_);
        c->onMoved.Remove(movedToken_);
    }
    if (Gui::ScrollView* v = subView_.Get()) {
        v->onDragStarted.Remove(dragToken_);
        v->onStoppedMoving.Remove(stopToken_);
    }
}

void SlidesScrollController::InitSlides(int32_t index) {
    if (!_slideLayout) return;
    _slideLayout->Clear();
    if (_scrollView) {
        // A separate list, so adding elements to the layout cannot disturb the loop. Only direct
        // children are looked at, and those without a Widget are left out.
        const std::vector<Engine::Transform*> children = _scrollView->transform()->children();
        for (Engine::Transform* child : children) {
            if (auto* w = child->gameObject()->GetComponent<Gui::Widget>()) _slideLayout->AddElement(w);
        }
    }
    _slideLayout->Reposition();
    if (_scrollView) _scrollView->ResetPosition();
    // Needs the pages laid out and the scroll position reset first; immediate, so the view opens
    // on the page without gliding to it.
    CenterOnByIndex(index, true);
}

void SlidesScrollController::CenterOnByIndex(int32_t index, bool immediate) {
    // An index at or past the page count is ignored: with 3 pages, 3 does nothing. Callers keep it
    // from going below 0, as U_PrewSlide does.
    if (!_centerOnWidget || index >= PageCount()) return;
    _centerOnWidget->SelectIndex(index, !immediate);
}

void SlidesScrollController::OnCentered() {
    const int32_t i = CenteredIndex();
    // Buttons change before the event, so handlers of SlideCentered find them already updated.
    UpdateNavigationButtons(i);
    SlideCentered.Raise(i);
}

void SlidesScrollController::UpdateNavigationButtons(int32_t i) {
    auto show = [](const Engine::Ref<Engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    if (!_scrollView) {
        for (auto* go : {&_prewButtonGo, &_nextButtonGo, &_backButtonGo, &_okButtonGo}) show(*go, false);
        return;
    }
    // With 3 pages, page 0 shows next and back, page 1 shows previous and next, and page 2 shows
    // previous and ok. A single page shows back and ok.
    const int32_t n = PageCount();
    show(_prewButtonGo, i != 0);
    show(_nextButtonGo, n != i + 1);
    show(_backButtonGo, i == 0);
    show(_okButtonGo, n == i + 1);
}

// Going past the last page switches the whole object off instead of wrapping round: with 3 pages
// and k = 2, k + 1 is no longer below 3.
void SlidesScrollController::U_NextSlide() {
    if (!isDragging) {
        const int32_t k = CenteredIndex();
        if (k + 1 < PageCount()) CenterOnByIndex(k + 1, false);
        else gameObject()->SetActive(false);
    }
    // Cleared even when the step was skipped, so a drag swallows one press and the next one works
    // unless a new drag has begun.
    isDragging = false;
}

void SlidesScrollController::U_PrewSlide() {
    if (!isDragging) {
        const int32_t k = CenteredIndex();
        // On page 0 this switches the object off, as U_NextSlide does on the last page.
        if (k - 1 < 0) gameObject()->SetActive(false);
        else CenterOnByIndex(k - 1, false);
    }
    isDragging = false;
}

void SlidesScrollController::Update() {
    if (useAlpha) FadeByDistance();
}

void SlidesScrollController::FadeByDistance() {
    // A maxDistance of 0 would otherwise be a divisor below.
    if (!_slideLayout || maxDistance <= 0.0f) return;
    const glm::vec3 here = transform()->position();
    for (const auto& ref : _slideLayout->widgets) {
        Gui::Widget* w = ref.Get();
        if (!w) continue;
        const float d = glm::distance(w->transform()->position(), here);
        // Alpha falls evenly with distance from this object: with maxDistance 200, a page 50 away
        // gets 0.75, and one 200 or more away gets 0.
        w->SetAlpha(1.0f - std::min(d, maxDistance) / maxDistance);
    }
}

void SlidesScrollController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SlidesScrollController>("SlidesScrollController")
        .Reference("_scrollViewPanel", &SlidesScrollController::_scrollViewPanel)
        .Reference("_scrollView", &SlidesScrollController::_scrollView)
        .Reference("_centerOnWidget", &SlidesScrollController::_centerOnWidget)
        .Reference("_slideLayout", &SlidesScrollController::_slideLayout)
        .Reference("scrollDetector", &SlidesScrollController::scrollDetector)
        .Field("_needReturnFirstSlide", &SlidesScrollController::_needReturnFirstSlide)
        .Reference("_backButtonGo", &SlidesScrollController::_backButtonGo)
        .Reference("_nextButtonGo", &SlidesScrollController::_nextButtonGo)
        .Reference("_prewButtonGo", &SlidesScrollController::_prewButtonGo)
        .Reference("_okButtonGo", &SlidesScrollController::_okButtonGo)
        .Field("_autoInit", &SlidesScrollController::_autoInit)
        .Field("isDragging", &SlidesScrollController::isDragging)
        .Field("maxDistance", &SlidesScrollController::maxDistance)
        .Field("useAlpha", &SlidesScrollController::useAlpha);
}

}  // namespace Quillory::UI
