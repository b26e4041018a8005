#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The lobby's settings panel: opened and closed by its buttons; opens the leaderboards or the
// accounts menu and closes itself.
class SettingsPanelController : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void Show();
    void CloseClick();
    void ShowLeaderboards();
    void ShowAccounts();
    bool IsShown() const;
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory::Lobby
