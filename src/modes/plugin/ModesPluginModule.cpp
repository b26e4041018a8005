#include "modes/plugin/ModesPluginModule.h"

#include <optional>
#include <string>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/OfflineServerRelay.h"
#include "match/scene/GameController.h"
#include "matchbase/InGameTargets.h"
#include "modes/plugin/BattleRoyalePluginGameModeController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace PluginGameMode {

void ModesPluginModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BasePluginGameModeController::Register(registry);
    BattleRoyalePluginGameModeController::Register(registry);
}

void ModesPluginModule::Wire(Engine::World&) {
    using Quillory::Match::GameController;
    auto& gc = GameController::S().defaults;
    gc.addBattleRoyalePluginMode = [](Quillory::Match::OfflineServerRelay&) {
        if (auto* c = GameController::Instance()) c->gameObject()->AddComponent<BattleRoyalePluginGameModeController>();
    };
    gc.handleCallToPlugin = [](uint8_t code, const Realtime::RealtimeArgs& args) {
        if (auto* p = BasePluginGameModeController::Instance()) p->HandleRemoteCall(code, args);
    };

    auto& plugin = BasePluginGameModeController::S().defaults;
    plugin.relay = []() -> Quillory::Match::OfflineServerRelay* {
        auto* c = GameController::Instance();
        return c ? c->Relay() : nullptr;
    };
    plugin.teamOf = [](const std::string& id) -> std::optional<int32_t> {
        const auto* targets = Quillory::Match::InGameTargets::Instance();
        const auto* e = targets ? dynamic_cast<const Quillory::Match::PlayerBaseEntity*>(targets->GetPlayerById(id)) : nullptr;
        if (!e) return std::nullopt;
        return e->CurrentTeam();
    };
}

}  // namespace PluginGameMode
