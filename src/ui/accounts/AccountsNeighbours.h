#pragma once
#include <functional>
#include <string>

#include "core/settings/Defs.h"

namespace Engine {
class Transform;
}

namespace Quillory::UI {

// What the accounts screens use of subsystems built elsewhere, per world: the local player, the
// progress choice and the windows they open. The composition root sets the entries; unset ones
// do nothing (no player id, no window).
class AccountsNeighbours {
public:
    static AccountsNeighbours& Current();

    std::function<std::string()> localPlayerId;
    std::function<std::string()> nickname;
    // The progress choice between the local player and the bound one; `chooseOther` switches to it.
    std::function<void(const std::string& localId, const std::string& otherId, std::function<void()> chooseOther)>
        startProgressChoice;
    // Windows by template path ("UI/AccountsInLobby/AccountProgressWarning" and the like).
    std::function<void(const std::string& templatePath)> openWindow;
    // Where the lobby's windows go (the lobby controller's transform); null outside the lobby.
    std::function<Engine::Transform*()> windowsParent;
    // The build's Android edition (a build constant; tests try the others).
    Core::Defs::RuntimeAndroidEdition edition = Core::Defs::AndroidEdition;

    std::string LocalPlayerId() const { return localPlayerId ? localPlayerId() : std::string(); }
    std::string Nickname() const { return nickname ? nickname() : std::string(); }
    void OpenWindow(const std::string& path) const {
        if (openWindow) openWindow(path);
    }
    Engine::Transform* WindowsParent() const { return windowsParent ? windowsParent() : nullptr; }
    bool IsAmazon() const { return edition == Core::Defs::RuntimeAndroidEdition::Amazon; }
};

}  // namespace Quillory::UI
