#pragma once
#include <memory>
#include <optional>
#include <string>

#include "lobby/players/PlayerPublicInfo.h"
#include "ui/windows/IStaticViewData.h"

namespace Quillory::PlayerProfile {

// Whose profile the other player's profile window shows: an id and a name to show while no record
// is known, or a record to show directly.
class OtherPlayerProfileArgs : public UI::IStaticViewData {
public:
    static constexpr const char* PrefabPath = "UI/OtherPlayerProfileWindow";

    std::string playerId;
    std::string name;
    std::shared_ptr<Lobby::PlayerPublicInfo> record;

    OtherPlayerProfileArgs() = default;
    OtherPlayerProfileArgs(std::string id, std::string nick) : playerId(std::move(id)), name(std::move(nick)) {}
    explicit OtherPlayerProfileArgs(std::string id) : playerId(std::move(id)) {}
    explicit OtherPlayerProfileArgs(std::shared_ptr<Lobby::PlayerPublicInfo> info)
        : playerId(info && info->Id ? *info->Id : std::string()), name(info && info->Nick ? *info->Nick : std::string()),
          record(std::move(info)) {}

    std::string TemplatePath() const override { return PrefabPath; }
};

}  // namespace Quillory::PlayerProfile
