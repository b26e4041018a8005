#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Realtime {
class RealtimeClient;
struct RealtimePlayer;
}  // namespace Realtime

namespace Quillory::Match {

// Typed accessors of the custom properties each player publishes to the room. Readers take the
// player as the client sees it (none allowed) and answer the defaults for absent or mistyped values.
class RealtimePlayerProperties {
public:
    static constexpr const char* TeamKey = "team";
    static constexpr const char* OnGameMapKey = "onGameMap";
    static constexpr const char* CharacterKey = "character";
    static constexpr const char* SkinKey = "skin";
    static constexpr const char* CharLevelKey = "charLevel";
    static constexpr const char* UserIdKey = "userID";
    static constexpr const char* EquippedAbilitiesKey = "equippedAbilities";
    static constexpr const char* GameModeInfoKey = "gameModeInfo";
    static constexpr size_t kMaxAbilities = 64;

    static int32_t GetTeam(const Realtime::RealtimePlayer* player);
    // Sends only on a change; for the local player the team is stored as the last team either way.
    static void SetTeam(Realtime::RealtimeClient& client, int32_t actor, int32_t team);

    static bool IsOnGameMap(const Realtime::RealtimePlayer* player);
    static void SetOnGameMap(Realtime::RealtimeClient& client, int32_t actor, bool on);

    static std::string GetCharacter(const Realtime::RealtimePlayer* player);
    static void SetCharacter(Realtime::RealtimeClient& client, int32_t actor, const std::string& id);
    static std::string GetSkin(const Realtime::RealtimePlayer* player);
    static void SetSkin(Realtime::RealtimeClient& client, int32_t actor, const std::string& id);
    static std::string GetUserID(const Realtime::RealtimePlayer* player);
    static void SetUserID(Realtime::RealtimeClient& client, int32_t actor, const std::string& id);

    static int32_t GetCharacterLevel(const Realtime::RealtimePlayer* player);
    static void SetCharacterLevel(Realtime::RealtimeClient& client, int32_t actor, int32_t level);

    // A malformed list reads as empty; at most kMaxAbilities entries are read.
    static std::vector<int32_t> GetCharacterEquippedAbilities(const Realtime::RealtimePlayer* player);
    static void SetCharacterEquippedAbilities(Realtime::RealtimeClient& client, int32_t actor,
                                              const std::vector<int32_t>& abilities);

    // The mode slot information as JSON object text; none when absent or not an object.
    static std::optional<std::string> GetGameModeInfo(const Realtime::RealtimePlayer* player);
    static void SetGameModeInfo(Realtime::RealtimeClient& client, int32_t actor, const std::string& json);
};

}  // namespace Quillory::Match
