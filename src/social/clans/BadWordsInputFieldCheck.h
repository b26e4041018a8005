#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Clans {

// Put on a text input whose text others will read: when the input is submitted, CheckInputField
// replaces its text by the filtered form.
class BadWordsInputFieldCheck : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::InputField> _inputField;

    void CheckInputField();

    void Start() override;
    void OnDestroy() override;

private:
    uint64_t submitToken_ = 0;
    Engine::Ref<Gui::InputField> subscribed_;
};

}  // namespace Quillory::Clans
