/*
 * Subscribes to a label's text changes on Start and re-anchors the listed widgets at each one.
 */
#include "ui/UILabelAnchorsUpdater.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"

namespace Quillory::UI {

void UILabelAnchorsUpdater::Start() {
    if (Gui::Label* l = label.Get()) {
        token_ = l->AddTextChangedHandler([this] { Run(); });
        // Remembers which label holds the handler, as the public label field may point elsewhere
        // by OnDestroy.
        subscribed_ = l;
    }
    // Covers the text already present, which raises no change.
    Run();
}

void UILabelAnchorsUpdater::OnDestroy() {
    if (Gui::Label* l = subscribed_.Get()) l->RemoveTextChangedHandler(token_);
}

void UILabelAnchorsUpdater::Run() {
    for (auto& r : rectsToUpdate) {
        if (Gui::Widget* w = r.Get()) w->ResetAndUpdateAnchors();
    }
}

void UILabelAnchorsUpdater::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UILabelAnchorsUpdater>("UILabelAnchorsUpdater")
        .Reference("label", &UILabelAnchorsUpdater::label)
        .Setter("rectsToUpdate", RefList(&UILabelAnchorsUpdater::rectsToUpdate));
}

}  // namespace Quillory::UI
