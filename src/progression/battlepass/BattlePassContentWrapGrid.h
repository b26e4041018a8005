#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "progression/battlepass/BattlePassLevelRewardUi.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The level list's rows, one per entry (header first), and which levels are in sight: the rows
// from the first visible one for as many as fit.
class BattlePassContentWrapGrid : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    int32_t rowsInSight = 6;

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

private:
    void UpdateVisible();

    std::vector<BattlePassLevelEntry> entries_;
    std::vector<BattlePassLevelRewardUi> rows_;
    std::vector<int32_t> visible_;
    int32_t first_ = 0;
    Engine::Event<const std::vector<int32_t>&> visibleLevelsChanged_;
};

}  // namespace Quillory
