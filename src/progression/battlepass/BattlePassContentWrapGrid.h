#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "progress/catalog/TypeReward.h"
#include "progression/battlepass/BattlePassLevelRewardUi.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The level list's rows, one per entry (header first), and which levels are in sight: the rows
// from the first visible one for as many as fit. The rows in sight are drawn as objects made from
// the row template, whose "Free" and "Paid" cells are pressed by a tap.
class BattlePassContentWrapGrid : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    int32_t rowsInSight = 6;
    std::string rowTemplate;  // none: the rows are state only
    float rowHeight = 76.0f;

    Engine::Event<const std::vector<int32_t>&>& VisibleLevelsChanged() { return visibleLevelsChanged_; }
    void SetEntries(const std::vector<BattlePassLevelEntry>& entries);
    // Rebinds every row to its entry (the player's state changed).
    void Rebind();
    // Scrolls so that the row at `position` (the header is 0) is the first in sight.
    void ScrollTo(int32_t position);
    int32_t FirstInSight() const { return first_; }
    const std::vector<BattlePassLevelRewardUi>& Rows() const { return rows_; }
    std::vector<BattlePassLevelRewardUi>& Rows() { return rows_; }
    const std::vector<int32_t>& VisibleLevels() const { return visible_; }
    // The level of the lowest row in sight, -1 without one.
    int32_t LowestVisibleLevel() const;
    // The tappable cell of the row in sight showing the level on the track; null out of sight.
    Engine::GameObject* CellView(int32_t level, TypeReward track) const;

private:
    void UpdateVisible();
    // Draws the rows in sight on the row objects, making them on first use.
    void DrawRowsInSight();
    void Press(size_t view, TypeReward track);
    std::vector<Engine::Ref<Engine::GameObject>> views_;

    std::vector<BattlePassLevelEntry> entries_;
    std::vector<BattlePassLevelRewardUi> rows_;
    std::vector<int32_t> visible_;
    int32_t first_ = 0;
    Engine::Event<const std::vector<int32_t>&> visibleLevelsChanged_;
};

}  // namespace Quillory
