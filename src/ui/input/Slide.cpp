/*
 * Places a page's content inside its frame and passes selection on to it. Setup stores the links
 * and parents the content, then RepositionContent fits and centres it. Whether the slide is
 * selected or centred is not stored here but asked of the carousel on every call.
 */
#include "ui/input/Slide.h"

#include "core/tools/QuilTools.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/input/SlideContent.h"
#include "ui/input/SlideDot.h"
#include "ui/input/UISlides.h"

namespace Quillory::UI {

UISlides* Slide::slides() const { return slides_.Get(); }
SlideDot* Slide::dot() const { return dot_.Get(); }
SlideContent* Slide::content() const { return content_.Get(); }

void Slide::Setup(UISlides* slides, SlideDot* dot, SlideContent* content) {
    slides_ = slides;
    dot_ = dot;
    content_ = content;
    if (widget) widget->ResetAndUpdateAnchors();
    if (!content) return;
    content->transform()->SetParent(transform(), false);
    Core::QuilTools::ResetLocal(content->transform());
    content->gameObject()->SetActive(true);
    RepositionContent();
}

void Slide::RepositionContent() {
    if (!widget) return;
    widget->ResetAndUpdateAnchors();
    SlideContent* content = content_.Get();
    if (!content) return;
    content->Setup(this);
    // Read only after content->Setup, which can change the height; content without a widget counts
    // as 0 high.
    const float contentHeight = content->widget ? static_cast<float>(content->widget->height()) : 0.0f;
    // The offset is half the height left over: a frame 800 high with content 600 high gives y =
    // 100, and equal heights give 0.
    content->transform()->SetLocalPosition({0, (static_cast<float>(widget->height()) - contentHeight) * 0.5f, 0});
}

void Slide::OnSelect() {
    // Selection can arrive while the page has no content, and is then dropped.
    if (content_) content_->OnSelect();
}

bool Slide::IsSelected() const { return slides_ && slides_->GetSelectedSlide() == this; }
bool Slide::IsCentered() const { return slides_ && slides_->GetCenteredSlide() == this; }

void Slide::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Slide>("Slide")
        .Reference("widget", &Slide::widget)
        // "type" is also the key that names the component: only a number sets the slide type.
        .Setter("type", [](Slide& s, const Engine::Json& j) {
            if (j.is_number_integer()) s.type = static_cast<SlideType>(j.get<int32_t>());
        });
}

}  // namespace Quillory::UI
