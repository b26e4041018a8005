#pragma once
#include "lobby/players/CatsShortWrapGridCell.h"
#include "platform/engine/Event.h"
#include "ui/DynamicWrapGridRow.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::PlayerProfile {

// A row of character cells; passes each cell's click on.
class CatsShortWrapGridRow : public UI::DynamicWrapGridRow<Lobby::CatShortInfo, CatsShortWrapGridCell> {
public:
    static void Register(Engine::ComponentRegistry& registry);
    Engine::Event<const Lobby::CatShortInfo&> Clicked;

protected:
    void OnCellCreated(CatsShortWrapGridCell* cell) override;
};

}  // namespace Quillory::PlayerProfile
