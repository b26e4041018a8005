#include "progression/battlepass/BattlePassContentWrapGrid.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void BattlePassContentWrapGrid::SetEntries(const std::vector<BattlePassLevelEntry>& entries) {
    entries_ = entries;
    rows_.assign(entries_.size(), BattlePassLevelRewardUi{});
    Rebind();
    first_ = std::clamp<int32_t>(first_, 0, std::max<int32_t>(0, static_cast<int32_t>(rows_.size()) - 1));
    UpdateVisible();
}

void BattlePassContentWrapGrid::Rebind() {
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i].UpdateContent(entries_[i]);
}

void BattlePassContentWrapGrid::ScrollTo(int32_t position) {
    const int32_t last = std::max<int32_t>(0, static_cast<int32_t>(rows_.size()) - 1);
    first_ = std::clamp(position, 0, last);
    UpdateVisible();
}

int32_t BattlePassContentWrapGrid::LowestVisibleLevel() const {
    const int32_t end = std::min<int32_t>(first_ + std::max(1, rowsInSight), static_cast<int32_t>(rows_.size()));
    for (int32_t i = end - 1; i >= first_; --i) {
        if (rows_[static_cast<size_t>(i)].entry) return rows_[static_cast<size_t>(i)].entry->level;
    }
    return -1;
}

void BattlePassContentWrapGrid::UpdateVisible() {
    std::vector<int32_t> now;
    const int32_t end = std::min<int32_t>(first_ + std::max(1, rowsInSight), static_cast<int32_t>(rows_.size()));
    for (int32_t i = first_; i < end; ++i) {
        const auto& row = rows_[static_cast<size_t>(i)];
        if (row.entry && row.entry->level > 0) now.push_back(row.entry->level);
    }
    bool changed = false;
    const auto gone = std::remove_if(visible_.begin(), visible_.end(), [&](int32_t l) {
        return std::find(now.begin(), now.end(), l) == now.end();
    });
    changed = gone != visible_.end();
    visible_.erase(gone, visible_.end());
    for (int32_t l : now) {
        if (std::find(visible_.begin(), visible_.end(), l) != visible_.end()) continue;
        visible_.push_back(l);
        changed = true;
    }
    if (changed) visibleLevelsChanged_.Raise(visible_);
}

void BattlePassContentWrapGrid::Register(Engine::ComponentRegistry& registry) {
    using G = BattlePassContentWrapGrid;
    registry.Register<G>("BattlePassContentWrapGrid").Field("rowsInSight", &G::rowsInSight);
}

}  // namespace Quillory
