#pragma once
#include <memory>
#include <string>

#include "lobby/players/LeaderboardCatsWrapGridItem.h"
#include "ui/DynamicWrapGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The leaderboards window's character selector; passes on its items' clicks.
class LeaderboardCatsWrapGrid : public UI::DynamicWrapGrid<std::shared_ptr<CatItem>> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string itemTemplate;
    Engine::Event<const std::shared_ptr<CatItem>&> Clicked;

    void Awake() override;

protected:
    void OnViewCreated(Engine::GameObject* go) override;
};

}  // namespace Quillory::Lobby
