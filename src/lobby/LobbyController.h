#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Lobby {

// The lobby's services that other subsystems call. Nothing is drawn: the window shown is kept.
class LobbyController {
  public:
    struct Confirmation {
        std::string title;
        std::string text;
        std::string confirmText;
        std::function<void()> action;
        bool showCancel = false;
    };
    struct Statics {
        std::optional<Confirmation> shown;
        int32_t shownCount = 0;
    };

    // The confirm button only with a confirm text; the cancel button only when asked.
    static void ShowConfirmation(std::string title, std::string text, std::string confirmText,
                                 std::function<void()> action, bool showCancel);
    static const std::optional<Confirmation>& ShownConfirmation();
    static int32_t ShownCount();
};

}  // namespace Lobby
