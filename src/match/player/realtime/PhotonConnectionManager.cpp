/*
 * Puts a per-world memory cache before the preference store for the last room, mode info and team.
 * A getter reads the store on first use and keeps the answer; a setter writes both, so the two
 * agree. The matchmaking values are held in memory alone.
 */
#include "match/player/realtime/PhotonConnectionManager.h"

#include "net/storage/PrefsStorage.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

PhotonConnectionManager::Statics& PhotonConnectionManager::S() {
    return Engine::World::Current().Statics<PhotonConnectionManager>();
}

std::string PhotonConnectionManager::LastGameRoom() {
    auto& s = S();
    // An empty answer is cached too, so the store is not asked again.
    if (!s.lastRoom) s.lastRoom = PrefsStorage::Instance().GetStringOrEmpty(LastGameRoomKey);
    return *s.lastRoom;
}

void PhotonConnectionManager::SetLastGameRoom(const std::string& room) {
    S().lastRoom = room;
    PrefsStorage::Instance().SetString(LastGameRoomKey, room);
}

std::optional<std::string> PhotonConnectionManager::LastGameModeInfo() {
    auto& s = S();
    // The outer optional tells whether the store was read, the inner one whether there is a value.
    // Empty text therefore becomes a filled outer holding an empty inner.
    if (!s.lastModeInfo) {
        std::string text = PrefsStorage::Instance().GetStringOrEmpty(LastGameModeInfoKey);
        s.lastModeInfo = text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
    }
    return *s.lastModeInfo;
}

void PhotonConnectionManager::SetLastGameModeInfo(const std::optional<std::string>& json) {
    S().lastModeInfo = json;
    // No value is stored as empty text, which the getter turns back into no value.
    PrefsStorage::Instance().SetString(LastGameModeInfoKey, json.value_or(std::string()));
}

int32_t PhotonConnectionManager::LastPlayerTeam() {
    auto& s = S();
    if (s.lastTeam == -1) s.lastTeam = PrefsStorage::Instance().GetInt32OrDefault(LastPlayerTeamKey, 0);
    return s.lastTeam;
}

void PhotonConnectionManager::SetLastPlayerTeam(int32_t team) {
    S().lastTeam = team;
    PrefsStorage::Instance().SetInt32(LastPlayerTeamKey, team);
}

void PhotonConnectionManager::SetMatchmakingInfo(int32_t rn, const std::vector<std::string>& players, int32_t pc) {
    auto& s = S();
    s.rn = rn;
    s.matchmakingPlayers = players;
    s.pc = pc;
}

}  // namespace Quillory::Match
