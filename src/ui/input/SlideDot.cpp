/*
 * Moves a dot's content separately from the dot itself. Setup links the two and snaps the content
 * into place; from then on Update eases it toward ContentTargetPosition, which is raised while the
 * dot's page is the centred one.
 */
#include "ui/input/SlideDot.h"

#include <algorithm>

#include "core/tools/QuilTools.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "ui/RefList.h"
#include "ui/input/Slide.h"
#include "ui/input/SlideDotContent.h"
#include "ui/input/UISlides.h"

namespace Quillory::UI {

UISlides* SlideDot::slides() const { return slides_.Get(); }
Slide* SlideDot::slide() const { return slide_.Get(); }
SlideDotContent* SlideDot::dotContent() const { return content_.Get(); }

void SlideDot::Setup(UISlides* slides, Slide* slide, SlideDotContent* dotContent) {
    slides_ = slides;
    slide_ = slide;
    content_ = dotContent;
    if (dotContent) {
        // The content becomes a sibling of the dot, not its child, so it would not go away with
        // the dot; OnDestroy removes it explicitly.
        dotContent->transform()->SetParent(transform()->parent(), false);
        Core::QuilTools::ResetLocal(dotContent->transform());
        dotContent->gameObject()->SetActive(true);
        dotContent->Setup(this);
    }
    // Snaps to the target, so that the content does not glide in from the position ResetLocal gave
    // it.
    ResetContenet();
    SetHighlighted(false);
}

glm::vec3 SlideDot::ContentTargetPosition() const {
    glm::vec3 p = transform()->position();
    if (slide_ && slides_ && slides_->GetCenteredSlide() == slide_.Get()) {
        const Engine::Transform* root = transform();
        while (root->parent()) root = root->parent();
        // The position is in world space, so the offset is scaled by the topmost parent: 1.5 under
        // a root scale of 0.01 lifts by 0.015.
        p.y += selecetedUpOffset * root->localScale().x;
    }
    return p;
}

void SlideDot::ResetContenet() {
    if (content_) content_->transform()->SetPosition(ContentTargetPosition());
}

void SlideDot::Update() {
    SlideDotContent* content = content_.Get();
    if (!content) return;
    // Capped at 1 so that a long frame lands on the target instead of passing it: with lerpParam
    // 7, a 0.1 s frame covers 0.7 of the gap, while 0.2 s would give 1.4.
    const float t = std::min(Engine::Time::deltaTime() * lerpParam, 1.0f);
    content->transform()->SetPosition(glm::mix(content->transform()->position(), ContentTargetPosition(), t));
}

void SlideDot::UpdateRects() {
    for (const auto& r : rectsToUpdate) {
        if (r) r->ResetAndUpdateAnchors();
    }
    SlideDotContent* content = content_.Get();
    if (content && content->widget && widget) {
        // The content takes the dot's size before its own rects are anchored, so they follow the
        // new size.
        content->widget->SetDimensions(widget->width(), widget->height());
        content->UpdateRects();
    }
}

void SlideDot::SetHighlighted(bool on) {
    if (_highlighted) _highlighted->SetActive(on);
}

void SlideDot::U_Select() {
    if (enabled() && slides_) slides_->SelectSlide(slide_.Get(), true);
}

void SlideDot::OnDestroy() {
    if (SlideDotContent* content = content_.Get()) world()->Destroy(content->gameObject());
}

void SlideDot::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SlideDot>("SlideDot")
        .Reference("widget", &SlideDot::widget)
        .Setter("rectsToUpdate", RefList(&SlideDot::rectsToUpdate))
        .Reference("_highlighted", &SlideDot::_highlighted)
        .Field("selecetedUpOffset", &SlideDot::selecetedUpOffset)
        .Field("lerpParam", &SlideDot::lerpParam);
}

}  // namespace Quillory::UI
