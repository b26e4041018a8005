#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The header's profile button: opens the player's own profile window.
class ProfileButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Whether the screen it opens exists.
    static bool CanOpen();
    void ProfileButtonClick();
    bool InvokeClick(std::string_view method) override;
};

}  // namespace Quillory::Lobby
