#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Sprite.h"

namespace Gui {

// A value 0..1 shown as the fill of its foreground sprite (or the width of a plain widget).
class ProgressBar : public Engine::Behaviour {
public:
    Engine::Ref<Widget> foregroundWidget;
    int32_t numberOfSteps = 0;  // 0 or 1: continuous

    float value() const { return value_; }
    void SetValue(float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
        if (v == value_) return;
        value_ = v;
        if (auto* s = dynamic_cast<Sprite*>(foregroundWidget.Get())) s->SetFillAmount(v);
        onChange.Raise(v);
    }
    Engine::Event<float> onChange;

private:
    float value_ = 1.0f;
};

}  // namespace Gui
