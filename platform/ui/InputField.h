#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchReceiver.h"

namespace Gui {

// A text input: a tap selects it, typing changes its value, and losing the selection submits it
// (when submitOnUnselect is set). The label shows the value.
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

    void OnClick() override { Select(); }
    void OnDisable() override { selected_ = false; }

private:
    std::string value_;
    bool selected_ = false;
};

}  // namespace Gui
