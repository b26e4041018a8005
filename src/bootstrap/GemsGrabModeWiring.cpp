/*
 * Fills the gems grab mode's function slots, along with those of the ability controller, the stats
 * table and the results screen. The lambdas find the UI, pickable and room objects when called,
 * and skip the work if those are missing. Rewards travel from calculateRewards through the results
 * screen to openRewardWindow inside a std::any.
 */
#include "bootstrap/GemsGrabModeWiring.h"

#include <any>

#include "abilities/PlayerAbilitiesController.h"
#include "core/tools/RandomSource.h"
#include "economy/rewards/BattleReward.h"
#include "economy/rewards/BattleRewardUI.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/world/pickables/PickableManager.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/GemsGrabInGameAbiltiesReceiving.h"
#include "modes/hud/GemsGrabMatchResultsUI.h"
#include "modes/hud/InGameUI.h"
#include "modes/hud/StatsTableController.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Bootstrap {

using Quillory::Match::MatchResult;

void WireGemsGrabMode() {
    auto& gg = Quillory::Modes::GemsGrabGameModeController::GgS().defaults;
    gg.gameModeUiParent = []() -> Engine::Transform* {
        auto* root = Quillory::Hud::InGameUI::Instance();
        // Without the in-game UI there is no parent; with it, the dedicated parent is preferred
        // over the root's own transform.
        if (!root) return nullptr;
        return root->parentForGameModeUI ? root->parentForGameModeUI.Get() : root->transform();
    };
    // A float holds every integer up to 2^24 exactly, so neither the conversion nor the division
    // rounds: 4194304 gives exactly 0.25.
    gg.random01 = [] { return static_cast<float>(Core::RandomSource::Shared().Next(1 << 24)) / float(1 << 24); };
    gg.throwGem = [](glm::vec3 start, glm::vec3 landing) {
        if (auto* pickables = Quillory::Match::PickableManager::Instance())
            pickables->ThrowPickable(Quillory::Match::PickableType::Gem, start, landing);
    };

    // Team deathmatch, deathmatch and gems grab buy abilities with points.
    Quillory::Abilities::PlayerAbilitiesController::S().defaults.addModeReceiver =
        [](Quillory::Abilities::PlayerAbilitiesController& c) -> Quillory::Abilities::BaseInGameAbiltiesReceiving* {
        return c.gameObject()->AddComponent<Quillory::Modes::GemsGrabInGameAbiltiesReceiving>();
    };

    auto& table = Quillory::Hud::StatsTableController::S().defaults;
    table.localTeam = [] {
        return Quillory::Match::RealtimePlayerProperties::GetTeam(Realtime::RealtimeClient::Instance().LocalPlayer());
    };
    table.localAccountId = [] { return Quillory::MyPlayerInfo::PlayerId(); };

    auto& results = Quillory::Hud::GemsGrabMatchResultsUI::S().defaults;
    results.calculateRewards = [](MatchResult result, int32_t perTeam, int32_t place) {
        // The stored type must stay BattleReward::Rewards, because openRewardWindow casts back to
        // exactly that type.
        return std::any(Quillory::BattleReward::Calculate(result, perTeam, place));
    };
    results.rewardWindowOpen = [] { return Quillory::BattleRewardUI::IsShown(); };
    results.openRewardWindow = [](Engine::Transform* parent, MatchResult result, int32_t place, const std::any& rewards) {
        // The pointer form of any_cast returns null on an empty or different content instead of
        // throwing, and the window then opens with default-built rewards.
        const auto* r = std::any_cast<Quillory::BattleReward::Rewards>(&rewards);
        Quillory::BattleRewardUI::Show(parent, result, place, r ? *r : Quillory::BattleReward::Rewards{});
    };
    results.disconnect = [] {
        if (auto* room = Quillory::Match::PhotonConnectionManager::Instance()) room->Disconnect();
    };
}

}  // namespace Bootstrap
