/*
 * Declares the carousel's links to its panel, layouts and centring component, the factories that
 * make its pages and dots, and the calls that add, remove and select slides. Slides holds the
 * pages in order, and SlidesSize is the scroll range derived from them. A selected slide and a
 * centred slide are asked for separately, because the centring component tracks the two apart.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Panel.h"
#include "ui/WidgetLayout.h"
#include "ui/input/CenterOnWidget.h"
#include "ui/input/DotsPanel.h"
#include "ui/input/Slide.h"
#include "ui/input/SlideContent.h"
#include "ui/input/SlideDot.h"
#include "ui/input/SlideDotContent.h"
#include "ui/input/SlideType.h"
#include "ui/screen/SafeAreaApplyer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The lobby's horizontal carousel, built at run time from the content objects handed over: one
// page frame and one dot per page, paged by a centring component.
class UISlides : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Stand for the page and dot templates: each makes a fresh copy under the given parent.
    using SlideFactory = std::function<Slide*(Engine::Transform* parent)>;
    using DotFactory = std::function<SlideDot*(Engine::Transform* parent)>;
    // Shared per world rather than per carousel; reached through SlideTypeChanged().
    struct Statics {
        Engine::Event<SlideType> slideTypeChanged;
    };
    static Engine::Event<SlideType>& SlideTypeChanged();

    // Raised for this carousel only, after the slide's own OnSelect.
    Engine::Event<Slide*> SlideChanged;
    Engine::Ref<Gui::Panel> slidesPanel;
    Engine::Ref<CenterOnWidget> _centerOnWidget;
    Engine::Ref<WidgetLayout> dotsLayout;
    Engine::Ref<DotsPanel> dotsPanel;
    Engine::Ref<SafeAreaApplyer> safeAreaApplyer;
    // Must be set, along with the dot factory, before AddSlide can make anything.
    SlideFactory _slideExample;
    DotFactory _slideDotExample;
    // Indices taken and returned by the methods below refer to this list.
    std::vector<Engine::Ref<Slide>> Slides;
    // How far the pages can scroll, not their full width. UpdateDots overwrites it, so a value
    // loaded from a template lasts only until then.
    float SlidesSize = 0.0f;
    int32_t DEBUG_count = 0;

    Slide* AddSlide(SlideContent* content, SlideDotContent* dotContent, SlideType type);
    bool RemoveSlide(Slide* slide);
    void RemoveAllSlides();
    // True only if there is a centring component and it accepts the slide's widget.
    bool SelectSlide(Slide* slide, bool smooth);
    Slide* GetSelectedSlide() const;
    int32_t GetSelectedIndex() const;
    Slide* GetCenteredSlide() const;
    int32_t GetCenteredIndex() const;
    Slide* GetSlideByIndex(int32_t index) const;
    float SlidesPosition() const;
    // Progress from 0 to 1, and 0 when there is nothing to scroll.
    float SlidesPosition01() const;
    void UpdateDots();
    void OnSafeAreaApply();

    void AddDebugSlide() { AddSlide(nullptr, nullptr, SlideType::None); }
    void AddDebugSlides();
    void RemoveFirstSlide() {
        if (!Slides.empty()) RemoveSlide(Slides.front().Get());
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    // The page layout is borrowed from the centring component, so without that component there is
    // no layout and AddSlide fails.
    WidgetLayout* PageLayout() const { return _centerOnWidget ? _centerOnWidget->widgetLayout.Get() : nullptr; }
    Slide* SlideOfWidget(const Gui::Widget* w) const;
    int32_t IndexOf(const Slide* s) const;
    void OnCentringSelect();

    // What OnEnable subscribed to, paired with the tokens below, so that OnDisable removes each
    // token from the event that issued it.
    Engine::Ref<CenterOnWidget> subCenter_;
    Engine::Ref<SafeAreaApplyer> subSafeArea_;
    uint64_t selectToken_ = 0, safeToken_ = 0;
};

}  // namespace Quillory::UI
