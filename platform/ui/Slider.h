#pragma once
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TouchReceiver.h"

namespace Gui {

// A progress bar the player drags; the value follows the drag across the bar's widget.
class Slider : public ProgressBar, public TouchReceiver {
public:
    void OnDrag(const glm::vec2& delta) override {
        const Widget* w = GetComponent<Widget>();
        const float span = w ? static_cast<float>(w->width()) : 100.0f;
        SetValue(value() + delta.x / span);
    }
    bool HandlesDrag() const override { return true; }
};

}  // namespace Gui
