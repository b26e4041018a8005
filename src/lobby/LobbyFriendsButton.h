#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The friends button: opens the friends window (none in a demo build). Its badge counts the
// incoming invitations and its mark shows that a friend is online; once the friends list has
// friends it watches them and looks again after a short wait for their statuses.
class LobbyFriendsButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Whether the screen it opens exists.
    static bool CanOpen();

    Engine::Ref<Engine::GameObject> markOnlineFriends;
    void U_CLick();
    bool InvokeClick(std::string_view method) override;

    // The invitations badge and the online mark, from the friends as they stand.
    void RefreshMark();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Routine CheckFriends();

    Engine::Connection changes_;
};

}  // namespace Quillory::Lobby
