#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Puts its object (and, when asked, every descendant, active or not) on a named layer.
class SetLayer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string layerName;
    bool setChildren = false;

    void Start() override;
};

}  // namespace Quillory::UI
