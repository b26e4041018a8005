#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Gives its object's camera a replacement shader for the tag "RenderType" when enabled.
class CameraReplaceShader : public Engine::Behaviour {
public:
    std::string replaceShader;

    static void Register(Engine::ComponentRegistry& registry);
    void OnEnable() override;
};

}  // namespace Quillory
