#pragma once
#include "tween/UITweener.h"
#include "ui/Color.h"
#include "ui/Widget.h"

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
