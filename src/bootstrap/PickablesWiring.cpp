/*
 * Fills the callbacks that let the match controller, the battle royale plugin mode, the pickables
 * and the bots reach one another. The lambdas capture nothing and look up the object they need at
 * each call, so none of them keeps a pointer from one match to the next. Where that object is
 * absent, a callback does nothing or answers with null, an empty value or false. Calls for the
 * plugin go in through the match controller's defaults, and the plugin gets back to the match
 * through its own relay and team callbacks.
 */
#include "bootstrap/PickablesWiring.h"

#include <algorithm>
#include <vector>

#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "bots/BotParameters.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/OfflineServerRelay.h"
#include "match/scene/GameController.h"
#include "match/world/pickables/AbilityPickableItem.h"
#include "match/world/pickables/PickableGeneratorsManager.h"
#include "match/world/pickables/PickableManager.h"
#include "matchbase/InGameTargets.h"
#include "modes/plugin/BattleRoyalePluginGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/UITexture.h"

namespace Bootstrap {

using Quillory::Match::GameController;
using Quillory::Match::PlayerBaseEntity;

void WirePickables() {
    auto& gc = GameController::S().defaults;
    // Offline battle royale: the counterpart lives on the match controller's object.
    gc.addBattleRoyalePluginMode = [](Quillory::Match::OfflineServerRelay&) {
        if (auto* c = GameController::Instance()) {
            c->gameObject()->AddComponent<PluginGameMode::BattleRoyalePluginGameModeController>();
        }
    };
    // A remote call that arrives while no plugin controller exists is dropped, not queued.
    gc.handleCallToPlugin = [](uint8_t code, const Realtime::RealtimeArgs& args) {
        if (auto* p = PluginGameMode::BasePluginGameModeController::Instance()) p->HandleRemoteCall(code, args);
    };

    auto& plugin = PluginGameMode::BasePluginGameModeController::S().defaults;
    plugin.relay = []() -> Quillory::Match::OfflineServerRelay* {
        auto* c = GameController::Instance();
        return c ? c->Relay() : nullptr;
    };
    // The optional keeps "no such player" apart from a real team number. An id without a target,
    // or a target that is not a player entity, gives nullopt, since dynamic_cast turns a null
    // pointer into null.
    plugin.teamOf = [](const std::string& id) -> std::optional<int32_t> {
        const auto* targets = Quillory::Match::InGameTargets::Instance();
        const auto* e = targets ? dynamic_cast<const PlayerBaseEntity*>(targets->GetPlayerById(id)) : nullptr;
        if (!e) return std::nullopt;
        return e->CurrentTeam();
    };

    // Both callbacks go into the statics of the world that is current at this moment, so that
    // world must be current before the wiring runs.
    Quillory::Match::AbilityPickableItem::Statics* ability =
        &Engine::World::Current().Statics<Quillory::Match::AbilityPickableItem>();
    ability->defaults.localPlayer = []() -> PlayerBaseEntity* {
        auto* c = GameController::Instance();
        return c ? c->LocalPlayer() : nullptr;
    };
    // The numeric value of the rarity is the index of the skill texture, so the two orders must
    // agree. A missing UI, texture or main texture gives an empty name.
    ability->defaults.skillTexture = [](Quillory::Match::AbilityRarity rarity) -> std::string {
        const auto* ui = Quillory::AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI::Instance();
        const auto* texture = ui ? ui->GetSkillTexture(static_cast<size_t>(rarity)) : nullptr;
        return texture && texture->mainTexture() ? texture->mainTexture()->name : std::string();
    };

    // The bots look for the kinds the scene's generators make, where one lies spawned.
    auto& bots = BotAI::BotParameters::S().defaults;
    bots.pickableTypes = [] {
        std::vector<Quillory::Match::PickableType> types;
        // Without a generators manager the list stays empty, and sorting it is harmless.
        if (const auto* g = Quillory::Match::PickableGeneratorsManager::Instance()) {
            types.assign(g->GeneratorTypes().begin(), g->GeneratorTypes().end());
        }
        // A set has no order of its own: hand the types in value order, the same every run.
        std::sort(types.begin(), types.end());
        return types;
    };
    bots.anyPickableOf = [](Quillory::Match::PickableType type) {
        const auto* m = Quillory::Match::PickableManager::Instance();
        return m && m->HasType(type);
    };

    // An ability pickup reaches the mode's abilities receiver, which grants the ability.
    Quillory::Match::PickableManager::S().AnyPicked.Add(
        [](Quillory::Match::PickableItem* item, PlayerBaseEntity* picker) {
            // The event is raised for pickables of other kinds too, so the cast is the filter. A
            // pickup without a picker is ignored as well, and the rarity travels on as a plain
            // number.
            const auto* ability = dynamic_cast<const Quillory::Match::AbilityPickableItem*>(item);
            if (!ability || !picker) return;
            Quillory::Abilities::BaseInGameAbiltiesReceiving::S().AnyAbilityPicked.Raise(
                static_cast<int32_t>(ability->rarity), picker);
        }).Detach();

    // The room owner throws the gems of a killed player.
    PlayerBaseEntity::S().defaults.throwGem = [](glm::vec3 from, glm::vec3 to) {
        if (auto* m = Quillory::Match::PickableManager::Instance()) {
            m->ThrowPickable(Quillory::Match::PickableType::Gem, from, to);
        }
    };
}

}  // namespace Bootstrap
