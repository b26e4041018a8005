/*
 * Starts the season when the banner is shown and writes the season number into its header; a
 * separate handler leads on to the battle-pass slide.
 */
#include "progression/battlepass/BattlePassStartSeasonBanner.h"

#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Text.h"
#include "platform/localisation/Localization.h"
#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

void BattlePassStartSeasonBanner::Show() {
    BaseBanner::Show();
    auto* manager = BattlePassManager::Instance();
    // The result is not used: the header is filled in whether or not the season could start.
    if (manager) manager->StartSeason();
    if (auto* header = _header.Get()) {
        header->SetText(Engine::Format(Localisation::Localization::Get("key_0316"), manager ? manager->SeasonNumber() : 0));
    }
}

void BattlePassStartSeasonBanner::U_GoToBattlePass() {
    if (auto* lobby = Lobby::LobbyController::Instance()) lobby->ShowBattlePassSlide();
}

void BattlePassStartSeasonBanner::Register(Engine::ComponentRegistry& registry) {
    using B = BattlePassStartSeasonBanner;
    // _holder is inherited, so its member pointer has the base class's type and must be cast to
    // one of B.
    registry.Register<B>("BattlePassStartSeasonBanner")
        .Reference("_holder", static_cast<Engine::Ref<Engine::GameObject> B::*>(&B::_holder))
        .Reference("_header", &B::_header);
}

}  // namespace Quillory
