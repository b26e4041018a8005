/*
 * Joins the clicks of a row's cells into one event on the row, so a listener need not subscribe to
 * each cell.
 */
#include "lobby/characters/CatsGalleryWrapGridRow.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Lobby {

void CatsGalleryWrapGridRow::OnCellCreated(CatsGalleryWrapGridCell* cell) {
    Keep(cell->CellClicked.Add([this](const CatItemPtr& cat) { CellClicked.Raise(cat); }));
}

void CatsGalleryWrapGridRow::Register(Engine::ComponentRegistry& registry) {
    using R = CatsGalleryWrapGridRow;
    // The casts turn pointers to inherited members into pointers to members of R, the type being
    // registered.
    registry.Register<CatsGalleryWrapGridRow>("CatsGalleryWrapGridRow")
        .Reference("firstCell", static_cast<Engine::Ref<CatsGalleryWrapGridCell> R::*>(&R::firstCell))
        .Reference("table", static_cast<Engine::Ref<Gui::Table> R::*>(&R::table))
        .Field("cellsCount", static_cast<int32_t R::*>(&R::cellsCount));
}

}  // namespace Quillory::Lobby
