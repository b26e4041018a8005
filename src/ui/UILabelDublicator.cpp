/*
 * Subscribes to the main label on Awake and writes its text to the listed labels at each change.
 */
#include "ui/UILabelDublicator.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"

namespace Quillory::UI {

void UILabelDublicator::Awake() {
    if (Gui::Label* l = mainLabel.Get()) {
        // Nothing is copied at this point, so the other labels keep their own text until the main
        // one changes.
        token_ = l->AddTextChangedHandler([this] { Copy(); });
        subscribed_ = l;
    }
}

void UILabelDublicator::OnDestroy() {
    if (Gui::Label* l = subscribed_.Get()) l->RemoveTextChangedHandler(token_);
}

void UILabelDublicator::Copy() {
    Gui::Label* main = mainLabel.Get();
    if (!main) return;
    for (auto& r : listLabelsForDuplicate) {
        // Empty references in the list are passed over.
        if (Gui::Label* l = r.Get()) l->SetText(main->text());
    }
}

void UILabelDublicator::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UILabelDublicator>("UILabelDublicator")
        .Reference("mainLabel", &UILabelDublicator::mainLabel)
        .Setter("listLabelsForDuplicate", RefList(&UILabelDublicator::listLabelsForDuplicate));
}

}  // namespace Quillory::UI
