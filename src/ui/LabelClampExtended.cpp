/*
 * Watches the label's text each LateUpdate and, when it differs from the last text seen, sizes the
 * label again and raises onResize in this pass or the next.
 */
#include "ui/LabelClampExtended.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::UI {

void LabelClampExtended::LateUpdate() {
    // Stands before the unchanged-text return, otherwise a postponed event would wait for another
    // text change.
    if (raiseNextFrame_) {
        raiseNextFrame_ = false;
        onResize.Raise();
    }
    if (!label_) label_ = GetComponent<Gui::Label>();
    Gui::Label* label = label_.Get();
    if (!label || label->text() == lastText_) return;
    lastText_ = label->text();
    label->SetUseEllipsis(UseEllipsis);
    // The natural width has to be measured first: with a maximum of 100, a text 80 wide stays at
    // 80 and one 140 wide is set to 100.
    label->SetOverflowMethod(Gui::Overflow::ResizeFreely);
    label->ProcessText();
    label->ResetAndUpdateAnchors();
    if (label->width() > widgetMaxWidth) {
        label->SetOverflowMethod(shrink ? Gui::Overflow::ShrinkContent : Gui::Overflow::ClampContent);
        label->SetWidth(widgetMaxWidth);
        label->ProcessText();
        label->ResetAndUpdateAnchors();
    }
    if (NextFrameCallback) onResize.Raise();
    else raiseNextFrame_ = true;
}

void LabelClampExtended::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LabelClampExtended>("LabelClampExtended")
        .Field("widgetMaxWidth", &LabelClampExtended::widgetMaxWidth)
        .Field("UseEllipsis", &LabelClampExtended::UseEllipsis)
        .Field("shrink", &LabelClampExtended::shrink)
        .Field("NextFrameCallback", &LabelClampExtended::NextFrameCallback);
}

}  // namespace Quillory::UI
