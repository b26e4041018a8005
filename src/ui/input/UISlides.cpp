/*
 * Builds and drives the carousel. AddSlide makes a page and a dot from the two templates, ties
 * them to each other and records the page in Slides, the list that the widget and index lookups
 * search. Moving between pages is left to the centring component, whose onSelect event comes back
 * through OnCentringSelect to the slide and then to the listeners. Adding or removing pages and
 * applying the safe area all end in UpdateDots, which measures the scroll range again and sets up
 * the dots panel.
 */
#include "ui/input/UISlides.h"

#include <algorithm>

#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "core/tools/QuilTools.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/RefList.h"

namespace Quillory::UI {

// The event is kept in the current world's statics, so all carousels of one world raise the same
// event.
Engine::Event<SlideType>& UISlides::SlideTypeChanged() {
    return Engine::World::Current().Statics<UISlides>().slideTypeChanged;
}

// Both layouts and both templates must be set; otherwise nothing is made and null is returned. The
// content and dot content may be null, as they are for debug slides.
Slide* UISlides::AddSlide(SlideContent* content, SlideDotContent* dotContent, SlideType type) {
    WidgetLayout* pages = PageLayout();
    if (!pages || !dotsLayout || !_slideExample || !_slideDotExample) {
        Engine::Debug::LogError("UISlides: the page layout, the dot layout or a template is missing", this);
        return nullptr;
    }
    // Active content is only reported; the slide is still built with it.
    if (content && content->gameObject()->activeSelf()) {
        Engine::Debug::LogError("ВСЕ СЛАЙДЫ ДОЛЖНЫ БЫТЬ ВЫКЛЮЧЕНЫ В LobbyUI!!! ВЫКЛЮЧИ " + content->gameObject()->name() + "!",
                                this);
    }
    Slide* slide = _slideExample(pages->transform()->parent());
    SlideDot* dot = _slideDotExample(dotsLayout->transform()->parent());
    if (!slide || !dot) {
        Engine::Debug::LogError("UISlides: a template made nothing", this);
        return nullptr;
    }
    Core::QuilTools::ResetLocal(slide->transform());
    slide->gameObject()->SetActive(true);
    pages->AddElement(slide->widget.Get());
    // Slide and dot are handed to each other, so both copies must exist before either Setup runs.
    slide->Setup(this, dot, content);
    slide->type = type;

    Core::QuilTools::ResetLocal(dot->transform());
    dot->gameObject()->SetActive(true);
    dotsLayout->AddElement(dot->widget.Get());
    dot->Setup(this, slide, dotContent);

    Slides.emplace_back(slide);
    // Runs after the page has joined the layout and the list, so the new range includes it.
    UpdateDots();
    return slide;
}

// Returns false and changes nothing for null or for a slide that is not in this carousel's list.
bool UISlides::RemoveSlide(Slide* slide) {
    const int32_t i = IndexOf(slide);
    if (i < 0) return false;
    Slides.erase(Slides.begin() + i);
    if (dotsLayout && slide->dot()) dotsLayout->RemoveElement(slide->dot()->widget.Get(), true);
    if (WidgetLayout* pages = PageLayout()) pages->RemoveElement(slide->widget.Get(), true);
    // The removed page may have been the centred one, so centring is redone once the layout no
    // longer holds it.
    if (_centerOnWidget) _centerOnWidget->Recenter(true);
    UpdateDots();
    return true;
}

void UISlides::RemoveAllSlides() {
    WidgetLayout* pages = PageLayout();
    if (dotsLayout) dotsLayout->RemoveAll(true);
    if (pages) pages->RemoveAll(true);
    if (_centerOnWidget) _centerOnWidget->ResetPosition();
    // The list is walked before it is cleared because it is what leads to the page objects;
    // entries that no longer point to a slide are skipped.
    for (const auto& s : Slides) {
        if (s) world()->Destroy(s->gameObject());
    }
    Slides.clear();
    if (_centerOnWidget) _centerOnWidget->ResetPosition();
    UpdateDots();
}

// The type event goes out before the move, so listeners hear it even if the centring component is
// missing and the result is false. Only a smooth move plays the swipe sound.
bool UISlides::SelectSlide(Slide* slide, bool smooth) {
    if (!slide) return false;
    SlideTypeChanged().Raise(slide->type);
    if (smooth) {
        if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlaySlidesSwipe();
    }
    return _centerOnWidget && _centerOnWidget->Select(slide->widget.Get(), smooth);
}

// Turns the centring component's widget back into a slide; a widget that belongs to no listed
// slide gives null.
Slide* UISlides::SlideOfWidget(const Gui::Widget* w) const {
    if (!w) return nullptr;
    for (const auto& s : Slides) {
        if (s && s->widget.Get() == w) return s.Get();
    }
    return nullptr;
}

// The index is the place in Slides, the order in which pages were added, and -1 means not found.
int32_t UISlides::IndexOf(const Slide* slide) const {
    if (!slide) return -1;
    for (size_t i = 0; i < Slides.size(); ++i) {
        if (Slides[i].Get() == slide) return static_cast<int32_t>(i);
    }
    return -1;
}

Slide* UISlides::GetSelectedSlide() const {
    return _centerOnWidget ? SlideOfWidget(_centerOnWidget->SelectedWidget()) : nullptr;
}
int32_t UISlides::GetSelectedIndex() const { return IndexOf(GetSelectedSlide()); }
Slide* UISlides::GetCenteredSlide() const {
    return _centerOnWidget ? SlideOfWidget(_centerOnWidget->CenteredWidget()) : nullptr;
}
int32_t UISlides::GetCenteredIndex() const { return IndexOf(GetCenteredSlide()); }

// Accepts any index, so the -1 of the lookups above can be passed straight in and gives null.
Slide* UISlides::GetSlideByIndex(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(Slides.size())) return nullptr;
    return Slides[static_cast<size_t>(index)].Get();
}

// The page layout moves left as the carousel advances, hence the minus sign. With SlidesSize 1500,
// an x of -600 gives 600, an x of 40 gives 0 and an x of -1700 gives 1500. The inner max keeps the
// upper bound from dropping below the lower one, which std::clamp does not allow.
float UISlides::SlidesPosition() const {
    WidgetLayout* pages = PageLayout();
    if (!pages) return 0.0f;
    return std::clamp(-pages->transform()->localPosition().x, 0.0f, std::max(SlidesSize, 0.0f));
}

// A position of 600 in a range of 1500 gives 0.4; the check avoids dividing by zero when all pages
// fit in the view.
float UISlides::SlidesPosition01() const { return SlidesSize <= 0.0f ? 0.0f : SlidesPosition() / SlidesSize; }

// The scroll range is the layout's size less the visible width: a layout of 2250 in a view of 750
// leaves 1500. It can be zero or negative when the pages fit. It is stored before the dots panel
// is set up, since the panel is handed this object.
void UISlides::UpdateDots() {
    WidgetLayout* pages = PageLayout();
    SlidesSize = (pages ? pages->GetSize() : 0.0f) - (slidesPanel ? slidesPanel->GetViewSize().x : 0.0f);
    if (dotsPanel) dotsPanel->Setup(this);
}

void UISlides::OnSafeAreaApply() {
    for (const auto& s : Slides) {
        if (s) s->RepositionContent();
    }
    UpdateDots();
}

void UISlides::AddDebugSlides() {
    Engine::Debug::LogError("------ Add gebug slides ------", this);
    for (int32_t i = 0; i < DEBUG_count; ++i) AddDebugSlide();
}

// A selection that matches no listed slide is dropped; otherwise the slide itself reacts before
// any listener does.
void UISlides::OnCentringSelect() {
    Slide* slide = GetSelectedSlide();
    if (!slide) return;
    slide->OnSelect();
    SlideChanged.Raise(slide);
    SlideTypeChanged().Raise(slide->type);
}

void UISlides::OnEnable() {
    if (CenterOnWidget* c = _centerOnWidget.Get()) {
        selectToken_ = c->onSelect.Add([this] { OnCentringSelect(); }).Detach();
        // Remembers which component the token belongs to, as the public reference may be changed
        // before OnDisable.
        subCenter_ = c;
    }
    if (SafeAreaApplyer* s = safeAreaApplyer.Get()) {
        safeToken_ = s->onSafeAreaApply.Add([this] { OnSafeAreaApply(); }).Detach();
        subSafeArea_ = s;
    }
    // Changes of the safe area are not heard while disabled, so the present one is applied at
    // once.
    OnSafeAreaApply();
}

// Unsubscribes from the remembered sources, skipping one that is gone. Clearing the references
// makes a second call harmless.
void UISlides::OnDisable() {
    if (CenterOnWidget* c = subCenter_.Get()) c->onSelect.Remove(selectToken_);
    if (SafeAreaApplyer* s = subSafeArea_.Get()) s->onSafeAreaApply.Remove(safeToken_);
    subCenter_ = nullptr;
    subSafeArea_ = nullptr;
}

void UISlides::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UISlides>("UISlides")
        .Reference("slidesPanel", &UISlides::slidesPanel)
        .Reference("_centerOnWidget", &UISlides::_centerOnWidget)
        .Reference("dotsLayout", &UISlides::dotsLayout)
        .Reference("dotsPanel", &UISlides::dotsPanel)
        .Reference("safeAreaApplyer", &UISlides::safeAreaApplyer)
        .Setter("Slides", RefList(&UISlides::Slides))
        // The page and dot templates, by resource path: each call makes a fresh copy.
        .Setter("_slideExample",
                [](UISlides& s, const Engine::Json& j) {
                    const std::string path = j.get<std::string>();
                    // The path is captured by value because the factory outlives the JSON it was
                    // read from. The template is looked up on each call, and null comes back if it
                    // is missing or its copy has no Slide component.
                    s._slideExample = [path](Engine::Transform* parent) -> Slide* {
                        auto t = Engine::Resources::Current().LoadTemplate(path);
                        Engine::GameObject* go = t ? Engine::Resources::Current().Instantiate(*t, parent) : nullptr;
                        return go ? go->GetComponent<Slide>() : nullptr;
                    };
                })
        .Setter("_slideDotExample",
                [](UISlides& s, const Engine::Json& j) {
                    const std::string path = j.get<std::string>();
                    s._slideDotExample = [path](Engine::Transform* parent) -> SlideDot* {
                        auto t = Engine::Resources::Current().LoadTemplate(path);
                        Engine::GameObject* go = t ? Engine::Resources::Current().Instantiate(*t, parent) : nullptr;
                        return go ? go->GetComponent<SlideDot>() : nullptr;
                    };
                })
        .Field("SlidesSize", &UISlides::SlidesSize)
        .Field("DEBUG_count", &UISlides::DEBUG_count);
}

}  // namespace Quillory::UI
