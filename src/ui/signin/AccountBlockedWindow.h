#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The window shown to a blocked account, with its contact-us and start-new-game actions.
class AccountBlockedWindow : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using Action = std::function<void()>;

    void Bind(Action contactUs, Action startNewGame);
    void U_ContactUsClicked();
    void U_StartNewGameClicked();

private:
    Action contactUs_;
    Action startNewGame_;
};

}  // namespace Quillory::UI
