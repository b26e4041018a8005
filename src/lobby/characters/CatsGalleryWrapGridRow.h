#pragma once
#include <memory>

#include "lobby/characters/CatsGalleryWrapGridCell.h"
#include "platform/engine/Event.h"
#include "ui/DynamicWrapGridRow.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// A row of gallery cells; passes each cell's click on unchanged.
class CatsGalleryWrapGridRow : public UI::DynamicWrapGridRow<CatItemPtr, CatsGalleryWrapGridCell> {
public:
    static void Register(Engine::ComponentRegistry& registry);
    Engine::Event<const CatItemPtr&> CellClicked;

protected:
    void OnCellCreated(CatsGalleryWrapGridCell* cell) override;
};

}  // namespace Quillory::Lobby
