#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Label;
}

namespace Quillory {

// A text entry of a debug window; a colour other than all 0 colours the text.
class DebugLabelComponent : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    Engine::Ref<Gui::Label> label;
    DebugLabelComponent& Setup(const std::string& text, const Gui::Color& colour);
};

}  // namespace Quillory
