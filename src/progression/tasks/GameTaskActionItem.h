#pragma once
#include <optional>

#include "progression/tasks/GameTaskActionAbstract.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {

// Items obtained, or a statistic of an item risen (level, rank, trophies), by the settings' type;
// the statistic types filter on the item that owns the statistic.
class GameTaskActionItem : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }

private:
    void OnItemChanged(const ItemParamsPtr& changed);
    // The statistic item a type follows; none for ObtainItem, -1 for a type this class does not serve.
    static std::optional<int32_t> StatisticOf(GameTaskActionType type);
};

}  // namespace Quillory
