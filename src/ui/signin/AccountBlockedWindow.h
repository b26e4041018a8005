#pragma once
#include <functional>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The window shown to a blocked account, with its contact-us and start-new-game actions.
class AccountBlockedWindow : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using Action = std::function<void()>;

    void Bind(Action contactUs, Action startNewGame);
    void U_ContactUsClicked();
    void U_StartNewGameClicked();
    bool InvokeClick(std::string_view method) override;

private:
    Action contactUs_;
    Action startNewGame_;
};

}  // namespace Quillory::UI
