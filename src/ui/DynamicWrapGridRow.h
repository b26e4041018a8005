#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Table.h"
#include "ui/DynamicWrapGridItem.h"

namespace Quillory::UI {

// A wrap-grid view that shows several entries side by side, one per cell.
template <class T, class TCell>
class DynamicWrapGridRow : public DynamicWrapGridItem<std::vector<T>> {
public:
    // Makes a cell's object beside the given one; the screen that owns the row template provides it.
    using CellFactory = std::function<Engine::GameObject*(Engine::GameObject* firstCell)>;

    Engine::Ref<TCell> firstCell;
    Engine::Ref<Gui::Table> table;
    int32_t cellsCount = 3;
    std::vector<Engine::Ref<TCell>> cells;
    CellFactory cellFactory;

    // Rows of cellsCount entries each, the last possibly shorter; no entries give no rows.
    std::vector<std::vector<T>> SplitIntoRows(const std::vector<T>* entries) const {
        std::vector<std::vector<T>> rows;
        if (!entries || entries->empty() || cellsCount <= 0) return rows;
        const size_t per = static_cast<size_t>(cellsCount);
        rows.reserve((entries->size() + per - 1) / per);
        for (size_t i = 0; i < entries->size(); i += per) {
            rows.emplace_back(entries->begin() + static_cast<std::ptrdiff_t>(i),
                              entries->begin() + static_cast<std::ptrdiff_t>(std::min(entries->size(), i + per)));
        }
        return rows;
    }

    void CreateCells() {
        TCell* first = firstCell.Get();
        if (!first) return;
        cells.clear();
        cells.emplace_back(first);
        OnCellCreated(first);
        for (int32_t i = 1; i < cellsCount; ++i) {
            Engine::GameObject* clone = cellFactory ? cellFactory(first->gameObject()) : nullptr;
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
