#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lobby/players/CatShortInfo.h"
#include "platform/engine/Json.h"

namespace Quillory::Lobby {

// Another player's public record, as the server sends it. Parse is a partial update: a key that
// is absent or unreadable leaves its field as it was.
class PlayerPublicInfo {
public:
    std::optional<std::string> Id;
    std::optional<std::string> Nick;
    int32_t Level = 0;
    int32_t Experience = 0;
    int32_t AvatarIndex = 0;
    std::optional<CatShortInfo> CurrentCat;
    std::optional<std::vector<CatShortInfo>> Cats;
    int32_t HighestTrophies = 0;
    int32_t HighestSeasonTrophies = 0;
    int32_t Victories = 0;
    int32_t Kills = 0;
    float KDRatio = -1.0f;
    float WLRatio = -1.0f;
    std::optional<std::string> ClanId;
    std::optional<std::string> Skin;
    // Set by the bot teammate of the result screen: no social action may reach its random id.
    bool IsBot = false;

    PlayerPublicInfo() = default;
    PlayerPublicInfo(std::optional<std::string> id, const Engine::Json* wire);
    PlayerPublicInfo(const PlayerPublicInfo& other) = default;
    PlayerPublicInfo& operator=(const PlayerPublicInfo& other) = default;
    virtual ~PlayerPublicInfo() = default;

    virtual void Parse(const Engine::Json& wire);

    int32_t TrophiesCount() const { return scores_; }
    void SetTrophiesCount(int32_t value) { scores_ = value; }
    // The status the online-status service last received for this id (0: none).
    int32_t OnlineStatus() const;
    bool IsMe() const { return IsOwnId(Id); }
    static bool IsOwnId(const std::optional<std::string>& id);

    // The local player's id, nick, selected cat and current skin.
    void FillFromOwnPlayer();
    std::string ToJson() const;
    std::string ToString() const;

private:
    int32_t scores_ = 0;
};

}  // namespace Quillory::Lobby
