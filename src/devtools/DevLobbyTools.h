#pragma once

namespace Quillory {

class BotsSettingsUI;
class DebugWindowButton;

// What the developer build adds to the lobby: the log console, the test-bot settings panel, the
// debug window's button, and the connection log file.
class DevLobbyTools {
public:
    static constexpr const char* kBotsPanelPath = "Debug/BotsSettingsPanel";

    // Subscribes to the lobby's start and the sign-in's changes (developer builds).
    static void Wire();
    static void OnLobbyStarted();
    // The lobby's panel, made from its template when the lobby has none; null (logged) without a lobby.
    static BotsSettingsUI* BotsPanel();
    // The lobby's debug window button, made the same way.
    static DebugWindowButton* DebugButton();
    // One line of the connection log: the UTC time and the state.
    static void LogConnection(const char* state);

private:
    template <class T>
    static T* InLobby(const char* templatePath);
};

}  // namespace Quillory
