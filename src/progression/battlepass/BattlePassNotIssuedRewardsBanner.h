#pragma once
#include <vector>

#include "lobby/BaseBanner.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "progress/catalog/ItemParams.h"
#include "progression/battlepass/BattlePassRewardEntry.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The rewards reached but not taken at the season's end: closing it gives them all, then
// ends the season.
class BattlePassNotIssuedRewardsBanner : public BaseBanner {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void Show() override;
    void Hide() override;
    bool CollectNotIssued();
    const std::vector<BattlePassRewardEntryPtr>& Rows() const { return rows_; }
    bool IsGiving() const { return giving_; }

private:
    static void GiveAll(const std::vector<BattlePassRewardEntryPtr>& rows);

    std::vector<BattlePassRewardEntryPtr> rows_;
    bool giving_ = false;
};

}  // namespace Quillory
