#pragma once
#include "matchbase/IDeveloperFire.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TouchReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// An on-screen button that makes the local player fire forward while it is held. It hides itself
// when made; being shown or hidden releases it, so a button hidden while held stops firing.
class DevFireButton : public Engine::Behaviour, public Gui::TouchReceiver {
public:
    struct Statics {
        Engine::Ref<DevFireButton> instance;
        bool isDevShooting = false;
    };
    // What the match reads of the button.
    class Fire : public Match::IDeveloperFire {
      public:
        bool IsDevShooting() const override;
    };
    static constexpr const char* kTemplatePath = "Debug/DevFireButton";
    static void Register(Engine::ComponentRegistry& registry);
    static DevFireButton* Instance();
    static bool IsDevShooting();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPress(bool pressed) override;
};

}  // namespace Quillory
