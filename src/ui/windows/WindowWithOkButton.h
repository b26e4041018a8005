#pragma once
#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class BackHandler;

// A window that the back key hides while it is active; its ok button is wired to Hide.
class WindowWithOkButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void Hide();
    bool InvokeClick(std::string_view method) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<BackHandler> backRegistration_;
};

}  // namespace Quillory::UI
