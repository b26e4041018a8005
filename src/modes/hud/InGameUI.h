#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UICamera.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Hud {

// The root of the in-match interface: its camera, the parent of a mode's own interface, and its
// transform, under which the reward window opens.
class InGameUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kTemplate = "InGameUI";

    struct Statics {
        Engine::Ref<InGameUI> instance;
    };
    static InGameUI* Instance();

    Engine::Ref<Gui::UICamera> uiCamera;
    Engine::Ref<Engine::Transform> parentForGameModeUI;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillory::Hud
