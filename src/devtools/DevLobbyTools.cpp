/*
 * Reacts to the lobby's start and to sign-in changes. Each lobby start turns logging and the log
 * window on, then asks for the bot panel and the debug button, which `InLobby` finds or makes.
 * Each sign-in change adds a timestamped line to the connection log.
 */
#include "devtools/DevLobbyTools.h"

#include <ctime>

#include "devtools/BotsSettingsUI.h"
#include "devtools/DebugWindow.h"
#include "devtools/DebugWindowButton.h"
#include "devtools/LogFiles.h"
#include "devtools/LogWindow.h"
#include "lobby/LobbyController.h"
#include "net/AuthorizationManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

void DevLobbyTools::Wire() {
    // The handlers live as long as the world's events.
    Lobby::LobbyController::LobbyStarted().Add([] { OnLobbyStarted(); }).Detach();
    AuthorizationManager::Authorized().Add([] { LogConnection("authorized"); }).Detach();
    AuthorizationManager::Deauthorized().Add([] { LogConnection("deauthorized"); }).Detach();
}

void DevLobbyTools::OnLobbyStarted() {
    // The sign-in turns the engine's log off when it ends; the console needs it.
    Engine::Debug::SetLogEnabled(true);
    LogWindow::SetEnabled(true);
    LogWindow::Get();
    BotsPanel();
    DebugButton();
}

template <class T>
T* DevLobbyTools::InLobby(const char* templatePath) {
    auto* lobby = Lobby::LobbyController::Instance();
    if (!lobby) return nullptr;
    // A copy made below is parented to the lobby, so the next lobby start finds it here and makes
    // no second one.
    if (auto* existing = lobby->gameObject()->GetComponentInChildren<T>(true)) return existing;
    auto t = DebugWindow::LoadPrefab(templatePath);
    if (!t) return nullptr;
    auto* go = Engine::Resources::Current().Instantiate(*t, lobby->transform());
    return go ? go->GetComponent<T>() : nullptr;
}

BotsSettingsUI* DevLobbyTools::BotsPanel() { return InLobby<BotsSettingsUI>(kBotsPanelPath); }

DebugWindowButton* DevLobbyTools::DebugButton() { return InLobby<DebugWindowButton>(DebugWindowButton::kTemplatePath); }

void DevLobbyTools::LogConnection(const char* state) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // UTC, to match the literal Z in the format below.
    gmtime_r(&now, &utc);
    // The format yields 20 characters for a four-digit year, plus the terminator, so 32 bytes hold
    // it.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // The state only: sign-in data stays out of the shared file.
    LogFiles::Instance().Append(std::string(stamp) + " " + state);
}

}  // namespace Quillory
