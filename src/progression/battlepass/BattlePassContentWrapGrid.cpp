/*
 * Maps a window of the level rows onto a small pool of row objects. rows_ holds the state of one
 * row per entry, first_ marks the top row in sight, and view k shows row first_ + k, so scrolling
 * changes first_ and redraws instead of moving objects. SetEntries() and ScrollTo() end by
 * updating the visible levels, which tells listeners of a change, and then redrawing. A tap goes
 * back from view to row and rebinds the rows if a reward was given.
 */
#include "progression/battlepass/BattlePassContentWrapGrid.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Quillory {

namespace {
// Indexed 0 for free and 1 for paid; the strings are also the names of the cell objects in the row
// template.
constexpr const char* kTrackNames[] = {"Free", "Paid"};

Engine::GameObject* Child(Engine::GameObject* go, const std::string& path) {
    Engine::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetLabel(Engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->GetComponent<Gui::Label>() : nullptr) label->SetText(text);
}

// What a cell shows of its reward and its marks.
std::string CellText(const BattlePassRewardCellUi& cell) {
    std::string text = cell.item ? cell.item->ToString() : std::string();
    if (cell.lockContainer) text += " (locked)";
    if (cell.issuedContainer) text += " (taken)";
    return text;
}
}  // namespace

void BattlePassContentWrapGrid::SetEntries(const std::vector<BattlePassLevelEntry>& entries) {
    entries_ = entries;
    rows_.assign(entries_.size(), BattlePassLevelRewardUi{});
    Rebind();
    // A shorter list can leave first_ past its end, so it is clamped: first_ 20 with 11 rows
    // becomes 10, and an empty list gives 0. The draw inside Rebind() used the old value, hence
    // the second one below.
    first_ = std::clamp<int32_t>(first_, 0, std::max<int32_t>(0, static_cast<int32_t>(rows_.size()) - 1));
    UpdateVisible();
    DrawRowsInSight();
}

void BattlePassContentWrapGrid::Rebind() {
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i].UpdateContent(entries_[i]);
    DrawRowsInSight();
}

Engine::GameObject* BattlePassContentWrapGrid::CellView(int32_t level, TypeReward track) const {
    for (size_t k = 0; k < views_.size(); ++k) {
        const size_t index = static_cast<size_t>(first_) + k;
        if (index >= rows_.size() || !rows_[index].entry || rows_[index].entry->level != level) continue;
        Engine::GameObject* cell = Child(views_[k].Get(), kTrackNames[track == TypeReward::Paid ? 1 : 0]);
        return cell && cell->activeInHierarchy() ? cell : nullptr;
    }
    return nullptr;
}

void BattlePassContentWrapGrid::DrawRowsInSight() {
    if (rowTemplate.empty()) return;
    const size_t count = static_cast<size_t>(std::max(1, rowsInSight));
    auto& resources = Engine::Resources::Current();
    while (views_.size() < count) {
        auto t = resources.LoadTemplate(rowTemplate);
        Engine::GameObject* go = t ? resources.Instantiate(*t, transform()) : nullptr;
        if (!go) {
            Engine::Debug::LogError("[BattlePass] no level row template at " + rowTemplate);
            // Clearing the template makes later draws return at once, so a missing template is
            // logged once rather than at each redraw.
            rowTemplate.clear();
            return;
        }
        const size_t k = views_.size();
        // Stacks the views downwards, centred on the parent: with 6 rows of height 76, view 0 sits
        // at y = 190 and view 5 at -190.
        go->transform()->SetLocalPosition(glm::vec3(0.0f, -rowHeight * (static_cast<float>(k) + 0.5f - count * 0.5f), 0.0f));
        for (const TypeReward track : {TypeReward::Free, TypeReward::Paid}) {
            Engine::GameObject* cell = Child(go, kTrackNames[track == TypeReward::Paid ? 1 : 0]);
            if (auto* button = cell ? cell->GetComponent<Gui::Button>() : nullptr) {
                // The handler binds the view's index, not a level, because the same object shows
                // other rows after a scroll; Press() works out the row at tap time.
                Keep(button->onClick.Add([this, k, track] { Press(k, track); }));
            }
        }
        views_.push_back(go);
    }
    for (size_t k = 0; k < views_.size(); ++k) {
        Engine::GameObject* go = views_[k].Get();
        if (!go) continue;
        const size_t index = static_cast<size_t>(first_) + k;
        const BattlePassLevelRewardUi* row = index < rows_.size() ? &rows_[index] : nullptr;
        const bool content = row && row->contentRow;
        go->SetActive(row != nullptr);
        if (!row) continue;
        SetLabel(Child(go, "Level"), content ? std::to_string(row->levelLabel) : std::string());
        for (const TypeReward track : {TypeReward::Free, TypeReward::Paid}) {
            const auto& cell = track == TypeReward::Paid ? row->paidRewardCell : row->freeRewardCell;
            Engine::GameObject* view = Child(go, kTrackNames[track == TypeReward::Paid ? 1 : 0]);
            if (!view) continue;
            view->SetActive(content && row->cellsContainer && cell.item);
            SetLabel(Child(view, "Label"), CellText(cell));
            if (auto* button = view->GetComponent<Gui::Button>()) button->SetIsEnabled(cell.pressable);
        }
    }
}

void BattlePassContentWrapGrid::Press(size_t view, TypeReward track) {
    const size_t index = static_cast<size_t>(first_) + view;
    if (index >= rows_.size()) return;
    // A copy: taking the reward raises the manager's events, which may rebuild the rows.
    BattlePassRewardCellUi cell = track == TypeReward::Paid ? rows_[index].paidRewardCell : rows_[index].freeRewardCell;
    if (cell.U_GiveReward()) Rebind();
}

// The last row may become the top one, leaving a single row in sight: with 11 rows, ScrollTo(99)
// sets first_ to 10.
void BattlePassContentWrapGrid::ScrollTo(int32_t position) {
    const int32_t last = std::max<int32_t>(0, static_cast<int32_t>(rows_.size()) - 1);
    first_ = std::clamp(position, 0, last);
    UpdateVisible();
    DrawRowsInSight();
}

// Lowest means nearest the bottom edge, so in an ascending list it is the highest level in sight.
// With just the header in sight the result is the header's own -1.
int32_t BattlePassContentWrapGrid::LowestVisibleLevel() const {
    const int32_t end = std::min<int32_t>(first_ + std::max(1, rowsInSight), static_cast<int32_t>(rows_.size()));
    for (int32_t i = end - 1; i >= first_; --i) {
        if (rows_[static_cast<size_t>(i)].entry) return rows_[static_cast<size_t>(i)].entry->level;
    }
    return -1;
}

// Updates visible_ by difference and raises the event only if a level came or went. Levels that
// stay keep their place and new ones are appended, so the list is not sorted: 3, 4, 5 scrolled to
// 1, 2, 3 becomes 3, 1, 2. The header's -1 is left out.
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
    registry.Register<G>("BattlePassContentWrapGrid")
        .Field("rowsInSight", &G::rowsInSight)
        .Field("rowTemplate", &G::rowTemplate)
        .Field("rowHeight", &G::rowHeight);
}

}  // namespace Quillory
