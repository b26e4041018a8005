#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// While any of these is active, the joystick takes no input.
class JoyctickBlockWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        std::vector<Engine::Ref<const JoyctickBlockWindow>> open;
    };

    static bool IsAnyOpen();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Quillory::Match
