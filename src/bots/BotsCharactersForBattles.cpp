/*
 * Builds the bands from JSON or from a ready list and answers character and skin queries from the
 * first one. FromJson ends in FromBands, which runs Index to fill the maps that the queries read;
 * changing charactersByBattles afterwards does not alter the answers. Instance loads the resource
 * on first use in a world, unless Install has already supplied a set.
 */
#include "bots/BotsCharactersForBattles.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace BotAI {

namespace {
constexpr const char* kTag = "[BotsCharactersForBattles] ";

// Reads 0 for a missing or non-integer value, so a band without skin settings gives no skins.
int32_t Int(const Engine::Json& j, const char* key) {
    return j.contains(key) && j[key].is_number_integer() ? j[key].get<int32_t>() : 0;
}
}  // namespace

std::shared_ptr<BotsCharactersForBattles> BotsCharactersForBattles::FromBands(std::vector<CharactersByBattles> bands) {
    auto s = std::make_shared<BotsCharactersForBattles>();
    s->charactersByBattles = std::move(bands);
    s->Index();
    return s;
}

std::shared_ptr<BotsCharactersForBattles> BotsCharactersForBattles::FromJson(const Engine::Json& doc) {
    std::vector<CharactersByBattles> bands;
    const Engine::Json* list = doc.is_object() && doc.contains("charactersByBattles") ? &doc["charactersByBattles"] : nullptr;
    if (!list || !list->is_array()) {
        Engine::Debug::LogError(std::string(kTag) + "no \"charactersByBattles\" list; no bands");
        return FromBands({});
    }
    for (const auto& b : *list) {
        // The bound is the band's key in both maps, so a band without an integer one is dropped
        // whole, while a bad character entry further down is merely left out.
        if (!b.is_object() || !b.contains("battles") || !b["battles"].is_number_integer()) {
            Engine::Debug::LogError(std::string(kTag) + "a band without a battles bound skipped");
            continue;
        }
        CharactersByBattles band;
        band.battles = b["battles"].get<int32_t>();
        if (b.contains("characters") && b["characters"].is_array()) {
            for (const auto& c : b["characters"]) {
                if (c.is_string()) band.characters.push_back(c.get<std::string>());
            }
        }
        band.percentOfMaxSkinsForBots = Int(b, "percentOfMaxSkinsForBots");
        band.chanceOfSkinOnBot = Int(b, "chanceOfSkinOnBot");
        bands.push_back(std::move(band));
    }
    return FromBands(std::move(bands));
}

// The ordered maps keep insertion order, so the "first" band is the first in the list, not the one
// with the lowest bound: with bounds 50 then 10, queries use 50.
void BotsCharactersForBattles::Index() {
    charactersByBattlesList_.clear();
    charactersInfoByBattles_.clear();
    std::vector<CharactersByBattles> kept;
    for (auto& band : charactersByBattles) {
        if (charactersInfoByBattles_.contains(band.battles)) {
            Engine::Debug::LogError(std::string(kTag) + "two bands with the bound " + std::to_string(band.battles) +
                                    "; the later one skipped");
            continue;
        }
        charactersByBattlesList_.emplace(band.battles, band.characters);
        charactersInfoByBattles_.emplace(band.battles, band);
        // The move comes last because both maps copy from the band; moved earlier, it would leave
        // them without its characters.
        kept.push_back(std::move(band));
    }
    // The public list ends up with the same bands as the maps, duplicates removed.
    charactersByBattles = std::move(kept);
}

void BotsCharactersForBattles::Install(std::shared_ptr<BotsCharactersForBattles> bands) {
    // Replaces any set already in place; installing null makes the next Instance call load the
    // resource again.
    Engine::World::Current().Statics<BotsCharactersForBattles>().instance = std::move(bands);
}

BotsCharactersForBattles& BotsCharactersForBattles::Instance() {
    auto& s = Engine::World::Current().Statics<BotsCharactersForBattles>();
    if (!s.instance) {
        auto& resources = Engine::Resources::Current();
        auto doc = resources.Exists(kResourcePath) ? resources.LoadJson(kResourcePath) : nullptr;
        if (doc) {
            s.instance = FromJson(*doc);
        } else {
            Engine::Debug::LogError(std::string(kTag) + "can't load \"" + kResourcePath + "\"; no bands");
            // The empty set is stored too, so a failed load is logged once and not retried on
            // every call.
            s.instance = FromBands({});
        }
    }
    return *s.instance;
}

std::vector<std::string> BotsCharactersForBattles::CharactersFor(int32_t battles) const {
    if (charactersInfoByBattles_.empty()) return {};
    const auto& first = charactersInfoByBattles_.begin()->second;
    // The bound is exclusive: with a first bound of 10, 9 battles get its characters and 10 get an
    // empty list.
    return battles < first.battles ? first.characters : std::vector<std::string>{};
}

int32_t BotsCharactersForBattles::SkinChanceFor(int32_t battles, int32_t& percentOfMaxSkins) const {
    // Zeroed before the early returns, so the caller's variable holds no stale percentage when 0
    // is returned.
    percentOfMaxSkins = 0;
    if (charactersInfoByBattles_.empty()) return 0;
    const auto& first = charactersInfoByBattles_.begin()->second;
    if (battles >= first.battles) return 0;
    percentOfMaxSkins = first.percentOfMaxSkinsForBots;
    return first.chanceOfSkinOnBot;
}

}  // namespace BotAI
