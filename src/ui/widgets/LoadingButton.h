#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A button that turns into a loading indicator and locks itself while its operation runs; the
// owner releases it.
class LoadingButton : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    bool autoLock = true;
    Engine::Ref<Engine::GameObject> hideObject;
    Engine::Ref<Engine::GameObject> loadingObject;

    bool Pressed() const { return pressed_; }
    void SetPressed(bool pressed);
    // The toolkit button of this object, looked up on first use.
    Gui::Button* button();

    void Awake() override;

private:
    bool pressed_ = false;
    Engine::Ref<Gui::Button> button_;
    bool looked_ = false;
};

}  // namespace Quillory::UI
