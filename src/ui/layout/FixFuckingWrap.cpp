/*
 * Ties a scroll view's reset to the content's ContentSetUp event, from Awake until OnDestroy.
 */
#include "ui/layout/FixFuckingWrap.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void FixFuckingWrap::Awake() {
    SlideContent* content = slide.Get();
    if (!content) return;
    // Kept apart from slide, so that the token is removed from the right event even if slide is
    // changed later.
    subscribed_ = content;
    token_ = content->ContentSetUp.Add([this] {
        // Looked up at each event, so a changed ScrollView is followed.
        if (auto* view = ScrollView.Get()) view->ResetPosition();
    }).Detach();
}

void FixFuckingWrap::OnDestroy() {
    if (auto* content = subscribed_.Get()) content->ContentSetUp.Remove(token_);
    subscribed_.Reset();
}

void FixFuckingWrap::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FixFuckingWrap>("FixFuckingWrap")
        .Reference("ScrollView", &FixFuckingWrap::ScrollView)
        .Reference("slide", &FixFuckingWrap::slide);
}

}  // namespace Quillory::UI
