#pragma once
#include <string>
#include <vector>

#include "lobby/players/CatsShortWrapGridRow.h"
#include "platform/engine/Event.h"
#include "ui/DynamicWrapGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::PlayerProfile {

// The grid of a player's characters: rows made from the row template, cells from the cell template;
// passes its rows' clicks on.
class CatsShortWrapGrid : public UI::DynamicWrapGrid<std::vector<Lobby::CatShortInfo>> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string rowTemplate = "UI/Profile/CatsShortRow";
    std::string cellTemplate = "UI/Profile/CatsShortCell";

    Engine::Event<const Lobby::CatShortInfo&> Clicked;

    // Every shown cell of every row view, in view order.
    std::vector<CatsShortWrapGridCell*> Cells() const;

    void Awake() override;

protected:
    void OnViewCreated(Engine::GameObject* row) override;
};

}  // namespace Quillory::PlayerProfile
