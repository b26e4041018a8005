#pragma once
#include <functional>
#include <string>

#include "platform/engine/Routine.h"

namespace Quillory {

// Developer actions on the player's account: clearing the local preferences and the server
// progress so that the next start behaves like a first start.
class DevTools {
public:
    static constexpr const char* kNameToRestoreKey = "player_name_to_restore";
    static constexpr const char* kResetToPlaytestKey = "tutorial_reset_to_playtest";
    static constexpr const char* kDevOpenMetaKey = "dev_open_meta";
    static constexpr float kAllowanceSeconds = 15.0f;

    struct Statics {
        Engine::RoutineHandle routine;
    };

    // Replaces a running clear. Once signed in (and the account binding settled) it asks the server
    // to clear first; only a reply without "err_code" wipes the local preferences, writes the flags
    // and quits, so a refusal leaves both sides as they were.
    static void ClearProgress(bool skipTutorials, bool playtest);
    static bool IsClearing();

    // Deletes every entry of the encrypted storage and of the plain store, and saves the plain store.
    static void ClearPlayerPrefsCore();
    // Sends "_clear_progress"; `onCleared` runs on a reply without "err_code", `onRefused` on any
    // other reply (with its code). False when the socket refused to send.
    static bool ClearServerProgress(std::function<void()> onCleared, std::function<void(int)> onRefused = {});
    // Quits: nothing restarts the application.
    static void ReopenApplication();

    static bool IsTutorialResetToPlaytest();
    static bool IsDevOpenMeta();

private:
    static Statics& S();
    static Engine::Routine ClearRoutine(bool skipTutorials, bool playtest);
    static void ClearNow(bool skipTutorials, bool playtest);
};

}  // namespace Quillory
