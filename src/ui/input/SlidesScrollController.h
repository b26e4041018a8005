/*
 * Holds the links and settings of a paged scroll view, with small accessors that keep no copy of
 * what they report. The swipe lock lives in the scroll detector, the selected and centred indices
 * in the centring component, and the page count in the scroll view's transform. Each accessor
 * checks its reference first and gives a fixed answer when that part is absent.
 */
#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/WidgetLayout.h"
#include "ui/input/CenterOnWidget.h"
#include "ui/input/ScrollDetector.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A short sequence of pages (the scroll view's children) swiped or stepped through, with the
// previous, next, back and OK buttons shown by position; stepping past either end closes it.
class SlidesScrollController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Event<int32_t> SlideCentered;
    Engine::Event<int32_t> SlideChanged;
    Engine::Event<> SlidesMoved;
    Engine::Ref<Gui::Panel> _scrollViewPanel;
    Engine::Ref<Gui::ScrollView> _scrollView;
    Engine::Ref<CenterOnWidget> _centerOnWidget;
    Engine::Ref<WidgetLayout> _slideLayout;
    Engine::Ref<ScrollDetector> scrollDetector;
    bool _needReturnFirstSlide = false;
    Engine::Ref<Engine::GameObject> _backButtonGo, _nextButtonGo, _prewButtonGo, _okButtonGo;
    bool _autoInit = false;
    bool isDragging = false;
    float maxDistance = 2.0f;
    bool useAlpha = true;

    void InitSlides(int32_t index);
    void CenterOnByIndex(int32_t index, bool immediate);
    void U_NextSlide();
    void U_PrewSlide();
    // The lock is stored inverted in the detector's scrollAllowed, so a call made while
    // scrollDetector is unset has no effect and is not remembered.
    void SetSwipeLocked(bool locked) {
        if (scrollDetector) scrollDetector->scrollAllowed = !locked;
    }
    // Without a detector this reads as unlocked, even after SetSwipeLocked(true).
    bool IsSwipeLocked() const { return scrollDetector && !scrollDetector->scrollAllowed; }
    // A missing centring component also gives -1, so test the result before using it as a page
    // index.
    int32_t SelectedIndex() const { return _centerOnWidget ? _centerOnWidget->GetSelectedIndex() : -1; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Every child of the scroll view's transform counts as a page.
    int32_t PageCount() const { return _scrollView ? _scrollView->transform()->childCount() : 0; }
    int32_t CenteredIndex() const { return _centerOnWidget ? _centerOnWidget->GetCenteredIndex() : -1; }
    void OnCentered();
    void UpdateNavigationButtons(int32_t i);
    void FadeByDistance();

    Engine::Ref<CenterOnWidget> subCenter_;
    Engine::Ref<Gui::ScrollView> subView_;
    uint64_t centerToken_ = 0, selectToken_ = 0, movedToken_ = 0, dragToken_ = 0, stopToken_ = 0;
};

}  // namespace Quillory::UI
