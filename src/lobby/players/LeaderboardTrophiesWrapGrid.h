#pragma once
#include <memory>
#include <string>

#include "lobby/players/LeaderboardTrophiesWrapGridItem.h"
#include "ui/DynamicWrapGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The leaderboards window's trophies list: pooled rows made from the item template.
class LeaderboardTrophiesWrapGrid : public UI::DynamicWrapGrid<std::shared_ptr<TrophiesLeaderboardPlayer>> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string itemTemplate;

    void Awake() override;
};

}  // namespace Quillory::Lobby
