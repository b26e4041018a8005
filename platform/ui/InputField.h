#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchReceiver.h"

namespace Gui {

// A text input: a tap selects it; while selected, the text typed each frame edits its value (a
// backspace erases the last character, other control characters are dropped) and the end of a
// line submits it and lets go of the selection. Losing the selection otherwise submits it when
// submitOnUnselect is set. The label shows the value.
class InputField : public Engine::Behaviour, public TouchReceiver {
public:
    Engine::Ref<Label> label;
    int32_t characterLimit = 0;  // code points; 0: no limit
    bool submitOnUnselect = true;

    const std::string& value() const { return value_; }
    // Sets the value (cut to the limit) and shows it; notifies the change handlers when it differs.
    void SetValue(const std::string& text, bool notify = true);
    bool isSelected() const { return selected_; }
    void Select();
    // Submits when it was selected and submitOnUnselect is set.
    void Unselect();
    void Submit();

    Engine::Event<const std::string&> onChange;
    Engine::Event<const std::string&> onSubmit;

    // Applies typed text as a keyboard's input does.
    void Type(const std::string& typed);

    void OnClick() override { Select(); }
    void OnDisable() override { selected_ = false; }
    void Update() override;

private:
    std::string value_;
    bool selected_ = false;
};

}  // namespace Gui
