#pragma once
#include <cstdint>
#include <optional>

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

namespace Quillory {

// Whether the server synchronises progress by commands ("progress_status" "enabled": 0 off, 1 on,
// 2 on with a whole-slot upload asked for). Unset until the server answers, after every
// de-authorisation and at the start of every status request.
class ProgressSyncSwitch {
public:
    struct Statics {
        bool initialized = false;
        std::optional<bool> syncOff;
        bool replaceRequested = false;
        std::optional<int32_t> status;
        bool answered = false;
        Engine::Event<> SwitchedOn;
        Engine::Event<> SwitchedOff;
    };

    // Subscribes to the sign-in state and the server's answer (once per world).
    static void EnsureInitialized();
    static std::optional<bool> SyncOff();
    static bool ReplaceRequested();
    static std::optional<int32_t> Status();
    // The server has answered the last status request (with or without "enabled").
    static bool Answered();
    static bool CommandsAllowed() { return !SyncOff().value_or(false); }
    static Engine::Event<>& SwitchedOn();
    static Engine::Event<>& SwitchedOff();

    static void RequestStatus();
    static void OnStatusReply(const Engine::Json* message);
    static void ForceOff();
    static void Reset();

private:
    static Statics& S();
    static void Announce();
};

}  // namespace Quillory
