#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Shows the localised text of `key` in the label of its object, again whenever the language changes.
class UILocalize : public Engine::Behaviour {
public:
    std::string key;

    static void Register(Engine::ComponentRegistry& registry);
    void Refresh();

    void Start() override;
};

}  // namespace Quillory::UI
