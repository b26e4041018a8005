#pragma once
#include <memory>
#include <string>
#include <vector>

#include "lobby/characters/CatsGalleryWrapGridRow.h"
#include "platform/engine/Event.h"
#include "ui/DynamicWrapGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The gallery's wrap grid: rows made from the row template, cells from the cell template.
class CatsGalleryWrapGrid : public UI::DynamicWrapGrid<std::vector<CatItemPtr>> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string rowTemplate = "UI/Lobby/CatsGalleryRow";
    std::string cellTemplate = "UI/Lobby/CatsGalleryCell";

    Engine::Event<const CatItemPtr&> CellClicked;

    // Every cell of every row view, in view order.
    std::vector<CatsGalleryWrapGridCell*> Cells() const;

    void Awake() override;

protected:
    void OnViewCreated(Engine::GameObject* row) override;
};

}  // namespace Quillory::Lobby
