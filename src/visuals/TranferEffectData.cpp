/*
 * Turns the record of a pooled effect into text, reads the names back out of such text, and picks
 * which of two effect variants to show. ToJson writes whole dealers, while ParseNames takes only
 * their record names and the damage dealer's id. ChooseDealer compares teams through
 * LocalTeamForEffects.
 */
#include "visuals/TranferEffectData.h"

#include "core/pools/PoolItemDealer.h"
#include "match/player/entity/ILocalPlayerSource.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

// A dealer given as an object with a string record name (or as the name itself); "" otherwise.
bool ReadName(const Engine::Json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    // A missing or null dealer is valid and leaves the name as it was; false is kept for a value
    // of the wrong type, which makes ParseNames reject the whole text.
    if (it == j.end() || it->is_null()) return true;
    if (it->is_string()) {
        out = it->get<std::string>();
        return true;
    }
    if (!it->is_object()) return false;
    auto name = it->find("recordName");
    if (name == it->end() || name->is_null()) return true;
    if (!name->is_string()) return false;
    out = name->get<std::string>();
    return true;
}

Engine::Json DealerJson(const Core::PoolItemDealer* d) {
    // A missing dealer is written as null, which ReadName accepts as no name.
    if (!d) return nullptr;
    return Engine::Json{{"needPrepare", d->needPrepare},
                        {"needPreactivateObject", d->needPreactivateObject},
                        {"poolType", static_cast<int32_t>(d->poolType)},
                        {"poolRecordGroup", static_cast<int32_t>(d->poolRecordGroup)},
                        {"recordName", d->recordName},
                        {"countToPrepare", d->countToPrepare}};
}

}  // namespace

std::optional<TranferEffectData::Names> TranferEffectData::ParseNames(const std::string& json) {
    const Engine::Json j = Engine::JsonText::Parse(json, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    Names n;
    if (!ReadName(j, "poolItemDealer", n.poolItemDealer) || !ReadName(j, "poolItemDealerEnemy", n.poolItemDealerEnemy))
        return std::nullopt;
    if (auto it = j.find("dotDealerId"); it != j.end() && !it->is_null()) {
        if (!it->is_string()) return std::nullopt;
        n.dotDealerId = it->get<std::string>();
    }
    return n;
}

std::string TranferEffectData::ToJson() const {
    Engine::Json j{{"poolItemDealer", DealerJson(poolItemDealer)},
                   {"poolItemDealerEnemy", DealerJson(poolItemDealerEnemy)},
                   {"dotDealerId", dotDealerId}};
    return j.dump();
}

std::optional<int32_t> LocalTeamForEffects() {
    auto& source = Engine::Services::Of(Engine::World::Current()).Get<Match::ILocalPlayerSource>();
    if (Match::PlayerBaseEntity* p = source.LocalPlayer()) return p->CurrentTeam();
    return source.LocalClientTeam();
}

Core::PoolItemDealer* TranferEffectData::ChooseDealer() const {
    // The default variant stands unless every check for the enemy one passes, so an unknown dealer
    // or team falls back to it.
    Core::PoolItemDealer* dealer = poolItemDealer;
    if (!dotDealerId.empty() && poolItemDealerEnemy && !poolItemDealerEnemy->IsEmpty()) {
        const Match::InGameTargets* targets = Match::InGameTargets::Instance();
        const auto* source = targets ? targets->GetDealerById(dotDealerId) : nullptr;
        const auto team = LocalTeamForEffects();
        // With the local team 1, a dealer of team 2 selects the enemy variant and one of team 1
        // keeps the default.
        if (source && team && source->CurrentTeam() != *team) dealer = poolItemDealerEnemy;
    }
    // An empty dealer counts as none, so callers need to test only for null.
    if (!dealer || dealer->IsEmpty()) return nullptr;
    return dealer;
}

}  // namespace Quillory
