/*
 * Registers the plugin controllers and connects them to the running match. Wire binds the host
 * that receives calls for the plugin and fills the default links, which look up their targets at
 * the time of each call instead of holding pointers.
 */
#include "modes/plugin/ModesPluginModule.h"

#include <memory>
#include <optional>
#include <string>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/OfflineServerRelay.h"
#include "match/scene/GameController.h"
#include "matchbase/InGameTargets.h"
#include "modes/plugin/BattleRoyalePluginGameModeController.h"
#include "modes/plugin/OfflinePluginHost.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace PluginGameMode {

void ModesPluginModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BasePluginGameModeController::Register(registry);
    BattleRoyalePluginGameModeController::Register(registry);
}

void ModesPluginModule::Wire(Engine::World&) {
    using Quillory::Match::GameController;
    // Offline battle royale: the counterpart lives on the match controller's object.
    Engine::Services::Of(Engine::World::Current()).Bind<Quillory::Match::IOfflinePluginHost>(std::make_shared<OfflinePluginHost>());

    auto& plugin = BasePluginGameModeController::S().defaults;
    plugin.relay = []() -> Quillory::Match::OfflineServerRelay* {
        auto* c = GameController::Instance();
        // Null while there is no match controller, so a caller must check the relay before using
        // it.
        return c ? c->Relay() : nullptr;
    };
    plugin.teamOf = [](const std::string& id) -> std::optional<int32_t> {
        const auto* targets = Quillory::Match::InGameTargets::Instance();
        // A null from the cast covers both an unknown id and a target that is not a
        // PlayerBaseEntity; either way there is no team.
        const auto* e = targets ? dynamic_cast<const Quillory::Match::PlayerBaseEntity*>(targets->GetPlayerById(id)) : nullptr;
        if (!e) return std::nullopt;
        return e->CurrentTeam();
    };
}

}  // namespace PluginGameMode
