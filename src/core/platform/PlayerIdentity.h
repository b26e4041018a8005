#pragma once
#include <functional>
#include <string>

namespace Core {

// The own player id, read from the local player information once that subsystem registers it.
class PlayerIdentity {
public:
    struct Statics {
        std::function<std::string()> source;
    };
    static std::string PlayerId();
    static bool TryGetPlayerId(std::string& id);
    static void SetSource(std::function<std::string()> source);
};

}  // namespace Core
