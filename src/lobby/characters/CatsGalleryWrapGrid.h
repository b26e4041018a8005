#pragma once
#include <memory>
#include <string>
#include <vector>

#include "lobby/characters/CatsGalleryWrapGridRow.h"
#include "platform/engine/Event.h"
#include "ui/player/CatsChoiceGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The gallery's wrap grid: rows made from the row template, cells from the cell template.
class CatsGalleryWrapGrid : public CatsChoiceGrid {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string rowTemplate = "UI/Lobby/CatsGalleryRow";
    std::string cellTemplate = "UI/Lobby/CatsGalleryCell";

    // Every cell of every row view, in view order.
    std::vector<CatsGalleryWrapGridCell*> Cells() const;

protected:
    void Init() override;
    void OnViewCreated(Engine::GameObject* row) override;
};

}  // namespace Quillory::Lobby
