/*
 * Reads a bot's ability state from the PlayerAbilitiesController on its entity and looks up icons
 * and prices in the world's statics. Nothing is cached, so each call reflects the controller at
 * that moment, and a bot without one gets zero, false or an empty list.
 */
#include "modes/BotAbilitiesService.h"

#include <tuple>

#include "abilities/BaseInGameAbilitiesUI.h"
#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/PlayerAbility.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/World.h"

namespace Quillory::Modes {

int32_t BotAbilitiesService::AmmoSlotsBonus(Match::PlayerBaseEntity& bot) {
    const auto* c = bot.GetComponent<Abilities::PlayerAbilitiesController>();
    return c ? c->AmmoSlotsBonus() : 0;
}

bool BotAbilitiesService::MainAbilityActive(Match::PlayerBaseEntity& bot) {
    const auto* c = bot.GetComponent<Abilities::PlayerAbilitiesController>();
    // Either the controller or its main ability can be absent; both cases end as not active.
    const auto* main = c ? c->MainAbility() : nullptr;
    return main && main->IsActive();
}

// One record per equipped ability: its item name, the catalogue's icons and the configured price
// (as the in-match ability buttons build theirs).
std::vector<Abilities::AbbilityInfo> BotAbilitiesService::AbilityInfos(Match::PlayerBaseEntity& bot) {
    std::vector<Abilities::AbbilityInfo> infos;
    const auto* c = bot.GetComponent<Abilities::PlayerAbilitiesController>();
    // The icon and price lookups live in the world's statics, so a bot outside a world gets no
    // records.
    if (!c || !bot.world()) return infos;
    Engine::World& w = *bot.world();
    const auto& base = w.Statics<Abilities::BaseInGameAbiltiesReceiving>();
    const auto& icons = w.Statics<Abilities::BaseInGameAbilitiesUI>().abilityIcons;
    for (int32_t id : c->EquippedAbilityIds()) {
        Abilities::AbbilityInfo info;
        info.ID = c->AbilityItemName(id);
        // Icons are looked up by the numeric id but the price by the item name, so info.ID must be
        // set first. An unset lookup leaves the icons at their defaults and the price at 0.
        if (icons) std::tie(info.abilitiIcon, info.abilitiIconCharged) = icons(id);
        info.price = base.abilityValue ? base.abilityValue(info.ID, "Price") : 0;
        infos.push_back(std::move(info));
    }
    return infos;
}

}  // namespace Quillory::Modes
