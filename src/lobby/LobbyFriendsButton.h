#pragma once
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The friends button: opens the friends window (none in a demo build). The online mark and the invite badge follow the friends services when they exist.
class LobbyFriendsButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Whether the screen it opens exists.
    static bool CanOpen();

    Engine::Ref<Engine::GameObject> markOnlineFriends;
    void U_CLick();
    bool InvokeClick(std::string_view method) override;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Quillory::Lobby
