#pragma once
#include "platform/tween/UITweener.h"
#include "platform/ui/Color.h"
#include "platform/ui/Widget.h"

namespace Tweening {

// Colour of the widget on the same object.
class TweenColor : public UITweener {
public:
    Gui::Color from = Gui::Color::White(), to = Gui::Color::White();

protected:
    void OnUpdate(float t, bool) override {
        if (auto* w = GetComponent<Gui::Widget>()) w->SetColor(Gui::Color::Lerp(from, to, t));
    }
};

}  // namespace Tweening
