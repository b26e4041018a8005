#pragma once
#include "platform/tween/UITweener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Tweening {

// Alpha of the widget on the same object, or of its panel when there is no widget.
class TweenAlpha : public UITweener {
public:
    float from = 1.0f, to = 1.0f;

protected:
    void OnUpdate(float t, bool) override {
        const float a = from + (to - from) * t;
        if (auto* w = GetComponent<Gui::Widget>()) w->SetAlpha(a);
        else if (auto* p = GetComponent<Gui::Panel>()) p->SetAlpha(a);
    }
};

}  // namespace Tweening
