/*
 * Shows a vector of entries across one grid row by handing each entry to the cell with the same
 * index. Cells are built on the first UpdateContent call that finds none: the template's own cell
 * comes first and cellFactory supplies the others. Each update then switches cells on or off and
 * lays the table out again.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Table.h"
#include "ui/DynamicWrapGridRowBase.h"

namespace Quillory::UI {

// A wrap-grid view that shows several entries side by side, one per cell.
template <class T, class TCell>
class DynamicWrapGridRow : public DynamicWrapGridRowBase<T> {
public:
    // Makes a cell's object beside the given one; the screen that owns the row template provides it.
    using CellFactory = std::function<Engine::GameObject*(Engine::GameObject* firstCell)>;

    Engine::Ref<TCell> firstCell;
    Engine::Ref<Gui::Table> table;
    std::vector<Engine::Ref<TCell>> cells;
    CellFactory cellFactory;

    // Leaves the list empty when firstCell is unset, so the next update tries again.
    void CreateCells() {
        TCell* first = firstCell.Get();
        if (!first) return;
        cells.clear();
        cells.emplace_back(first);
        OnCellCreated(first);
        for (int32_t i = 1; i < this->cellsCount; ++i) {
            Engine::GameObject* clone = cellFactory ? cellFactory(first->gameObject()) : nullptr;
            // With no factory, or once it returns null, the row works with the cells made so far.
            if (!clone) break;
            Engine::Transform* t = clone->transform();
            t->SetParent(first->transform()->parent(), false);
            t->SetPosition(first->transform()->position());
            t->SetRotation(first->transform()->rotation());
            TCell* cell = clone->template GetComponent<TCell>();
            if (!cell) continue;
            cells.emplace_back(cell);
            OnCellCreated(cell);
        }
    }

    void UpdateContent(const std::vector<T>& entries) override {
        if (cells.empty()) CreateCells();
        for (size_t i = 0; i < cells.size(); ++i) {
            TCell* cell = cells[i].Get();
            if (!cell) continue;
            // Spare cells are hidden, not destroyed, so a longer list can use them later: 2
            // entries in 3 cells hide the third.
            if (i < entries.size()) {
                cell->gameObject()->SetActive(true);
                cell->UpdateContent(entries[i]);
            } else {
                cell->gameObject()->SetActive(false);
            }
        }
        if (Gui::Table* t = table.Get()) {
            t->repositionNow = true;
            t->Reposition();
        }
    }

protected:
    virtual void OnCellCreated(TCell*) {}
};

}  // namespace Quillory::UI
