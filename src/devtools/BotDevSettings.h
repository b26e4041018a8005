#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Quillory {

// The developer bot settings: the characters bots may play when no band gives any, and the
// direct-hit switch of the bots' shots. One per world.
class BotDevSettings {
  public:
    static constexpr const char* kExcludedCharacter = "Vadive";

    struct Statics {
        std::vector<std::string> characters{"Archer", "Bomber", "Damager", "Sam", "Necro", "Rocat"};
        bool directHit = true;
        // The bots the local room owner spawns in a room of its own.
        int32_t myBotsCount = 0;
    };
    static Statics& S();

    // The enabled characters, never "Vadive".
    static std::vector<std::string> EnabledCharacters();
    static bool DirectHit() { return S().directHit; }
    static int32_t MyBotsCount() { return S().myBotsCount; }
    static void SetMyBotsCount(int32_t count) { S().myBotsCount = count; }
};

}  // namespace Quillory
