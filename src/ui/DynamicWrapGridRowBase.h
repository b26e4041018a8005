#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/DynamicWrapGridItem.h"

namespace Quillory::UI {

// The part of a multi-cell wrap-grid row that does not depend on its cell type: how many entries
// it shows, so that a screen can split its list for a grid it knows only by entry type.
template <class T>
class DynamicWrapGridRowBase : public DynamicWrapGridItem<std::vector<T>> {
public:
    int32_t cellsCount = 3;

    // Rows of cellsCount entries each, the last possibly shorter; no entries give no rows.
    std::vector<std::vector<T>> SplitIntoRows(const std::vector<T>* entries) const { return SplitIntoRows(entries, cellsCount); }

    static std::vector<std::vector<T>> SplitIntoRows(const std::vector<T>* entries, int32_t perRow) {
        std::vector<std::vector<T>> rows;
        if (!entries || entries->empty() || perRow <= 0) return rows;
        const size_t per = static_cast<size_t>(perRow);
        rows.reserve((entries->size() + per - 1) / per);
        for (size_t i = 0; i < entries->size(); i += per) {
            rows.emplace_back(entries->begin() + static_cast<std::ptrdiff_t>(i),
                              entries->begin() + static_cast<std::ptrdiff_t>(std::min(entries->size(), i + per)));
        }
        return rows;
    }
};

}  // namespace Quillory::UI
