/*
 * Keeps a pool of dots in step with the records it is shown and links them both ways with a scroll
 * controller. The controller's SlideChanged lights the matching dot, while a dot click only asks
 * the controller to centre that page. While isLocked is set, neither direction has an effect.
 */
#include "ui/input/SlidesDotsController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "ui/RefList.h"

namespace Quillory::UI {

void SlidesDotsController::Awake() {
    if (_holder) _holder->SetActive(false);
    if (_slideDotPrefab) _slideDotPrefab->gameObject()->SetActive(false);
}

// Unbinding removes the SlideChanged handler, which captures this and must not be called after
// destruction.
void SlidesDotsController::OnDestroy() { BindScrollController(nullptr); }

void SlidesDotsController::BindScrollController(SlidesScrollController* controller) {
    // Binding the same controller again changes nothing, so its handler is not added twice.
    if (controller_.Get() == controller) return;
    // The token belongs to the old controller, so it has to be used before the new subscription
    // overwrites it.
    if (SlidesScrollController* old = controller_.Get()) old->SlideChanged.Remove(changedToken_);
    controller_ = controller;
    if (controller) changedToken_ = controller->SlideChanged.Add([this](int32_t i) { HighlightDot(i); }).Detach();
}

void SlidesDotsController::ShowDots(const std::vector<const SlideDotData*>* list) {
    // Null and empty lists both hide the holder; the dots keep their earlier data.
    if (!list || list->empty()) {
        if (_holder) _holder->SetActive(false);
        return;
    }
    if (_holder) _holder->SetActive(true);
    BuildDots(*list);
}

void SlidesDotsController::BuildDots(const std::vector<const SlideDotData*>& list) {
    EnsureDotCount(list.size());
    // Checked against both sizes because EnsureDotCount can stop short when no dot can be made.
    for (size_t i = 0; i < list.size() && i < dots.size(); ++i) {
        SlideDotItem* dot = dots[i].Get();
        if (!list[i] || !dot) continue;
        dot->gameObject()->SetActive(true);
        dot->ApplyDotData(*list[i]);
    }
    if (_widgetLayout) {
        _widgetLayout->CollectWidgets();
        _widgetLayout->Reposition();
    }
}

void SlidesDotsController::EnsureDotCount(size_t n) {
    // With 5 dots and n = 3, dots 3 and 4 are hidden and none are made; with n = 7, nothing is
    // hidden and two are added.
    for (size_t i = n; i < dots.size(); ++i) {
        if (dots[i]) dots[i]->gameObject()->SetActive(false);
    }
    bool created = false;
    while (dots.size() < n) {
        Engine::Transform* parent = _widgetLayout ? _widgetLayout->transform() : transform();
        SlideDotItem* dot = dotFactory ? dotFactory(parent) : nullptr;
        if (!dot) {
            Engine::Debug::LogError("SlidesDotsController: no dot template to copy", this);
            // Without a new dot the list would not grow and the loop would never end.
            break;
        }
        dot->transform()->SetParent(parent, false);
        dot->transform()->SetLocalPosition(glm::vec3(0.0f));
        dot->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        dot->Clicked.Add([this](SlideDotItem* d) { OnDotClicked(d); }).Detach();
        dot->gameObject()->SetActive(true);
        dots.emplace_back(dot);
        if (_widgetLayout) _widgetLayout->AddElement(dot->widget());
        created = true;
    }
    if (created && _widgetLayout) _widgetLayout->Reposition();
}

void SlidesDotsController::HighlightDot(int32_t index) {
    if (isLocked) return;
    if (dots.size() == 1) gameObject()->SetActive(false);  // a single page shows no dots
    // The old dot is cleared before the search, so that choosing the same page again still ends
    // with its dot Selected.
    if (SlideDotItem* previous = selectedDot_.Get()) previous->SetState(SlideDotState::NotSelected);
    for (const auto& ref : dots) {
        SlideDotItem* dot = ref.Get();
        if (dot && dot->SlideIndex() == index) {
            dot->SetState(SlideDotState::Selected);
            selectedDot_ = dot;
        }
    }
}

void SlidesDotsController::OnDotClicked(SlideDotItem* dot) {
    SlidesScrollController* controller = controller_.Get();
    if (isLocked || !dot || !controller || controller->IsSwipeLocked()) return;
    // False asks for a move that is not immediate.
    controller->CenterOnByIndex(dot->SlideIndex(), false);
}

void SlidesDotsController::SetDotsLocked(bool locked) {
    // Set before the call below: when unlocking, HighlightDot catches up with the page changes
    // ignored meanwhile; when locking, it returns at once.
    isLocked = locked;
    if (SlidesScrollController* controller = controller_.Get()) HighlightDot(controller->SelectedIndex());
}

void SlidesDotsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SlidesDotsController>("SlidesDotsController")
        .Reference("_holder", &SlidesDotsController::_holder)
        .Reference("_slideDotPrefab", &SlidesDotsController::_slideDotPrefab)
        .Reference("_widgetLayout", &SlidesDotsController::_widgetLayout)
        .Setter("dots", RefList(&SlidesDotsController::dots))
        .Field("isLocked", &SlidesDotsController::isLocked);
}

}  // namespace Quillory::UI
