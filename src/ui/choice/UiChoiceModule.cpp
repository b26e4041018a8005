#include "ui/choice/UiChoiceModule.h"

#include <string>
#include <unordered_map>
#include <utility>
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/choice/ProgressConflictResolver.h"

#include "ui/choice/ChooseProgressWindow.h"
#include "ui/choice/GameProgressView.h"
#include "ui/choice/ProgressChooseInLobby.h"

namespace Quillory {

void UiChoiceModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    ChooseProgressWindow::Register(registry);
    GameProgressView::Register(registry);
    ProgressChooseInLobby::Register(registry);
}

namespace {

namespace {

// The accounts windows opened in this world, by template path: each is created once and shown
// again later.
struct AccountsWindows {
    std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> byPath;
};

// The parent of the lobby's windows, as the lobby's own progress choice takes it: the lobby
// controller's transform once one is wired, else the object that polls the choice; null outside
// the lobby.
Engine::Transform* LobbyParent() {
    const auto& lobbyChoice = Quillory::ProgressChooseInLobby::S();
    if (lobbyChoice.parent) {
        if (auto* parent = lobbyChoice.parent()) return parent;
    }
    auto* lobby = Engine::World::Current().FindObjectOfType<Quillory::ProgressChooseInLobby>();
    return lobby ? lobby->transform() : nullptr;
}

}  // namespace

void ConnectAccounts() {
    auto& accounts = Quillory::UI::AccountsNeighbours::Current();
    // A platform account bound to another player: the player chooses between the two progresses;
    // keeping the local one changes nothing.
    accounts.startProgressChoice = [](const std::string& localId, const std::string& otherId,
                                      std::function<void()> chooseOther) {
        Quillory::ProgressConflictResolver::StartChoice(localId, otherId, nullptr, std::move(chooseOther),
                                                        Quillory::ProgressChoise::Game, LobbyParent());
    };
    accounts.windowsParent = [] { return LobbyParent(); };
    accounts.openWindow = [](const std::string& path) {
        auto& opened = Engine::World::Current().Get<AccountsWindows>().byPath;
        if (auto it = opened.find(path); it != opened.end() && it->second) {
            it->second.Get()->SetActive(true);
            return;
        }
        auto& resources = Engine::Resources::Current();
        const auto window = resources.LoadTemplate(path);
        if (!window) return;  // the reader has logged the missing template
        if (auto* go = resources.Instantiate(*window, LobbyParent())) opened[path] = go;
    };
}

}  // namespace

void UiChoiceModule::Wire(Engine::World&) {
    ConnectAccounts();
}

}  // namespace Quillory
