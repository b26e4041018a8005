#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace Quillory::UI {

// Puts its object (and, when asked, every descendant, active or not) on a named layer.
class SetLayer : public Engine::Behaviour {
public:
    std::string layerName;
    bool setChildren = false;

    void Start() override;
};

}  // namespace Quillory::UI
