#include "ui/UILabelDublicator.h"

namespace Quillory::UI {

void UILabelDublicator::Awake() {
    if (Gui::Label* l = mainLabel.Get()) {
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
        if (Gui::Label* l = r.Get()) l->SetText(main->text());
    }
}

}  // namespace Quillory::UI
