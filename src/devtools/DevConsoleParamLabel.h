#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Gui {
class Label;
}

namespace Quillory {

// A numbered line of the developer console.
class DevConsoleParamLabel : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    Engine::Ref<Gui::Label> label;

    // Prefixes the label's text with "<index>. "; the object's own label when none is set, else nothing.
    void Number(int index);
};

}  // namespace Quillory
