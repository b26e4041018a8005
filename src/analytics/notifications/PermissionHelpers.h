#pragma once
#include <optional>

#include "platform/engine/Routine.h"

namespace Infrastructure {

// Remembers, in the plain preference store, that the player was asked for notification permission.
class PermissionHelpers {
public:
    static constexpr const char* RequestedKey = "PermissionHelpers.NotificationPermissionRequested";

    struct Statics {
        std::optional<bool> requested;
    };
    static bool IsNotificationPermissionRequested();
    static void MarkNotificationPermissionRequested();
    // The lobby's iOS routine: marks the flag; it asks the platform for nothing.
    static Engine::Routine EnsureNotificationPermissionRequested();
    static bool IsPushSupported() { return true; }
};

}  // namespace Infrastructure
