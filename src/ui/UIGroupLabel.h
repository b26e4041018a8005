#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Shows one text on every label of its object and children (collected on the first text).
class UIGroupLabel : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<Engine::Ref<Gui::Label>> _labels;
    std::string _text;
    std::string _key;  // localisation key, empty for none

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);

    void OnEnable() override;
};

}  // namespace Quillory::UI
