#pragma once
#include <memory>
#include <string>

#include "lobby/players/LeaderboardClansWrapGridItem.h"
#include "ui/DynamicWrapGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The leaderboards window's clans list: pooled rows made from the item template.
class LeaderboardClansWrapGrid : public UI::DynamicWrapGrid<std::shared_ptr<ClansLeaderboardClan>> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string itemTemplate;

    void Awake() override;
};

}  // namespace Quillory::Lobby
