#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Quillory {

// The developer bot settings: the test-bot counts, the characters bots may play when no band gives
// any, and the switch that stops bots firing. One per world; the counts and characters are stored
// encrypted under "BotDevSetting".
class BotDevSettings {
  public:
    static constexpr const char* kExcludedCharacter = "Vadive";
    static constexpr const char* kFallbackCharacter = "Archer";
    static constexpr const char* kStoreKey = "BotDevSetting";
    static constexpr int32_t kDefaultAllied = 2;
    static constexpr int32_t kDefaultEnemy = 3;
    static constexpr int32_t kMaxAllied = 2;
    static constexpr int32_t kMaxEnemy = 10;

    // Character id → enabled, in insertion order.
    using EnableStates = std::vector<std::pair<std::string, bool>>;
    static const EnableStates& InitialStates();

    struct Statics {
        EnableStates states = InitialStates();
        int32_t alliedBotsCount = kDefaultAllied;
        int32_t enemyBotsCount = kDefaultEnemy;
        bool botsCanFire = true;
        // The bots the local room owner spawns in a room of its own; not stored.
        int32_t myBotsCount = 0;
    };
    static Statics& S();

    static const EnableStates& CharacterEnableStates() { return S().states; }
    static int32_t AlliedBotsCount() { return S().alliedBotsCount; }
    static int32_t EnemyBotsCount() { return S().enemyBotsCount; }
    static void Apply(int32_t allied, int32_t enemy, const EnableStates& states);
    static void Save();
    // An empty record changes nothing; a member that is missing or of another type takes its
    // default, a count outside the panel's range is clamped, and unreadable text is logged and ignored.
    static void Load();

    // The enabled characters in map order, never "Vadive"; "Archer" alone when none is left.
    static std::vector<std::string> EnabledCharacters();
    static bool BotsCanFire() { return S().botsCanFire; }
    static void SetBotsCanFire(bool on) { S().botsCanFire = on; }
    static bool DirectHit() { return BotsCanFire(); }
    static int32_t MyBotsCount() { return S().myBotsCount; }
    static void SetMyBotsCount(int32_t count) { S().myBotsCount = count; }
};

}  // namespace Quillory
