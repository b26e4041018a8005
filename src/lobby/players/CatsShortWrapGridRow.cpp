/*
 * Re-raises the clicks of its cells as the row's own Clicked event, with the record unchanged, so
 * a listener needs to subscribe only once per row.
 */
#include "lobby/players/CatsShortWrapGridRow.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::PlayerProfile {

void CatsShortWrapGridRow::OnCellCreated(CatsShortWrapGridCell* cell) {
    Keep(cell->Clicked.Add([this](const Lobby::CatShortInfo& record) { Clicked.Raise(record); }));
}

void CatsShortWrapGridRow::Register(Engine::ComponentRegistry& registry) {
    using R = CatsShortWrapGridRow;
    // The casts turn pointers to inherited members into pointers to members of R.
    registry.Register<R>("CatsShortWrapGridRow")
        .Reference("firstCell", static_cast<Engine::Ref<CatsShortWrapGridCell> R::*>(&R::firstCell))
        .Reference("table", static_cast<Engine::Ref<Gui::Table> R::*>(&R::table))
        .Field("cellsCount", static_cast<int32_t R::*>(&R::cellsCount));
}

}  // namespace Quillory::PlayerProfile
