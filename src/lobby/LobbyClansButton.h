#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The clans button: opens the clans main window (none in a demo build).
class LobbyClansButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Whether the screen it opens exists.
    static bool CanOpen();
    void U_Click();
    bool InvokeClick(std::string_view method) override;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Quillory::Lobby
