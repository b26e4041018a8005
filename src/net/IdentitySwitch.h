#pragma once
#include <optional>
#include <string>

namespace Quillory {

// A player id and its secret proposed by an earlier sign-in reply, and the one-shot request to start
// as a new player that the next HTTP sign-in takes.
class IdentitySwitch {
public:
    struct Statics {
        std::optional<std::string> playerId;
        std::optional<std::string> secret;
        bool requested = false;
    };

    static void Request();
    static bool IsRequested();
    // Returns the flag and clears it.
    static bool Take();
    static void SetProposed(std::optional<std::string> playerId, std::optional<std::string> secret);
    static const std::optional<std::string>& PlayerId();
    static const std::optional<std::string>& Secret();
    static bool HasProposed();

private:
    static Statics& S();
};

}  // namespace Quillory
