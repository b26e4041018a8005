#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class BackHandler;

// A window that the back key hides while it is active; its ok button is wired to Hide.
class WindowWithOkButton : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void Hide();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<BackHandler> backRegistration_;
};

}  // namespace Quillory::UI
