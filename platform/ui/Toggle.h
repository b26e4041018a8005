#pragma once
#include <cstdint>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Gui {

// A two-state button; toggles of one non-zero group behave as radio buttons.
class Toggle : public Button {
public:
    int32_t group = 0;
    bool optionCanBeNone = false;
    Engine::Ref<Widget> activeSprite;  // shown (alpha 1) while on

    bool value() const { return value_; }
    void Set(bool on, bool notify = true);
    Engine::Event<bool> onChange;

protected:
    void OnClicked() override { Set(!value_ || (group != 0 && !optionCanBeNone)); }

private:
    bool value_ = false;
};

}  // namespace Gui
