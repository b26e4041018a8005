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

// The season-start banner: showing it starts the season for the player.
class BattlePassStartSeasonBanner : public BaseBanner {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> _header;

    void Show() override;
    void U_GoToBattlePass();
};

}  // namespace Quillory
