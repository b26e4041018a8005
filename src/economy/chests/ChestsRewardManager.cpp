/*
 * Computes a chest reward from JSON texts and returns it as JSON text. The three public methods
 * differ only in the chest sizes they take from the loaded configuration; Compute then parses
 * items, card needs and history, lets ExtractCharacters pick out the player's characters and
 * level, and hands it all to the reward calculation. The configuration has to be loaded first,
 * since the chest sizes are 0 until then. Input that cannot be used gives no value, which callers
 * must tell apart from a reward.
 */
#include "economy/chests/ChestsRewardManager.h"

#include <algorithm>
#include <climits>

#include "core/tools/QuilloryTools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

namespace {
constexpr const char* kParsingError = "Chests parsing error!!! ЭТО ОЧЕНЬ ПЛОХО!!!";
// These categories are the middle key of the items table, and the ids below are its innermost
// keys.
constexpr int32_t kCategoryCats = 2, kCategoryStats = 3, kCategoryCards = 4;
constexpr int32_t kPlayerLevel = 1003, kCatLevel = 6003, kCatRank = 2003, kCatCards = 2004, kUniversalCards = 1004;

// Throws instead of answering 0, so a missing level, rank or card count is not mistaken for a real
// zero.
int32_t Required(const ChestReward::ItemCounts& counts, int32_t id, int32_t cat) {
    auto it = counts.find(id);
    if (it == counts.end()) {
        throw ChestCalculationError("character " + std::to_string(cat) + " lacks item " + std::to_string(id));
    }
    return it->second;
}
}  // namespace

// Created on first use in the statics of the current world, so configuration loaded in one world
// is not seen in another.
ChestsRewardManager& ChestsRewardManager::Instance() {
    auto& s = Engine::World::Current().Statics<ChestsRewardManager>();
    if (!s.instance) s.instance = std::make_unique<ChestsRewardManager>();
    return *s.instance;
}

std::optional<std::string> ChestsRewardManager::GetRewardForSmallChest(const std::string& items, const std::string& cards,
                                                                       const std::string& history) {
    const auto& c = chestSettingsConfig.commonParameters;
    return Compute(items, cards, history, 1, c.smallChestCardPacksCount, c.smallChestCatsCount);
}

// The chest counts as several small ones: with smallChestsInBig at 3, the calculation receives 3
// small chests plus the big chest's own card packs and character count.
std::optional<std::string> ChestsRewardManager::GetRewardForBigChest(const std::string& items, const std::string& cards,
                                                                     const std::string& history) {
    const auto& c = chestSettingsConfig.commonParameters;
    return Compute(items, cards, history, c.smallChestsInBig, c.bigChestCardPacksCount, c.bigChestCatsCount);
}

std::optional<std::string> ChestsRewardManager::GetRewardForMegaChest(const std::string& items, const std::string& cards,
                                                                      const std::string& history) {
    const auto& c = chestSettingsConfig.commonParameters;
    return Compute(items, cards, history, c.smallChestsInMega, c.megaChestCardPacksCount, c.megaChestCatsCount);
}

// Text such as {"0":{"3":{"1003":7}}} becomes table[0][3][1003] = 7, which ExtractCharacters reads
// as player level 7. A dictionary that is not an object gives an empty table, which is a valid
// result and differs from none.
std::optional<ChestsRewardManager::ItemsTable> ChestsRewardManager::ParseItems(const Engine::Json& dictionary) {
    ItemsTable table;
    auto number = [](const std::string& name) {
        auto v = Engine::ParseIntegerStrict<int32_t>(name);
        if (!v) throw std::invalid_argument(name);
        return *v;
    };
    try {
        if (!dictionary.is_object()) return table;
        for (const auto& [owner, types] : dictionary.items()) {
            // Entries that are not objects are skipped before their name is converted, so a plain
            // value under a non-numeric name does not fail the parse. The next level does the
            // same.
            if (!types.is_object()) continue;
            const int32_t ownerId = number(owner);
            for (const auto& [type, ids] : types.items()) {
                if (!ids.is_object()) continue;
                const int32_t typeId = number(type);
                for (const auto& [id, count] : ids.items()) {
                    const int32_t itemId = number(id);
                    int32_t value = 0;
                    // Counts may come as numbers or as text, so 25 and "25" give the same value;
                    // text that is not a whole integer fails the parse.
                    if (count.is_string()) {
                        auto v = Engine::ParseIntegerStrict<int32_t>(count.get<std::string>());
                        if (!v) throw std::invalid_argument(count.dump());
                        value = *v;
                    } else {
                        value = count.get<int32_t>();
                    }
                    // Indexing creates the owner and type entries only once an item has been
                    // converted, so an owner or type without items leaves no entry for later
                    // lookups to find.
                    auto& level = table[ownerId][typeId];
                    if (level.find(itemId) == level.end()) level.insert({itemId, value});
                }
            }
        }
    } catch (const std::exception&) {
        // One bad entry discards the whole table, so a reward is not computed from part of the
        // player's items.
        Engine::Debug::LogError(kParsingError);
        return std::nullopt;
    }
    return table;
}

// Appends to the two lists and writes playerLevel only when the item is present, so the caller
// supplies empty lists and a default level.
void ChestsRewardManager::ExtractCharacters(const ItemsTable& items, std::vector<CatConfig>& characters,
                                            std::vector<int32_t>& owned, int32_t& playerLevel) {
    auto zero = items.find(0);
    if (zero == items.end()) return;
    if (auto cats = zero->second.find(kCategoryCats); cats != zero->second.end()) {
        // Only the ids are taken; the counts are not looked at.
        for (const auto& [id, count] : cats->second) owned.push_back(id);
    }
    if (auto stats = zero->second.find(kCategoryStats); stats != zero->second.end()) {
        if (auto level = stats->second.find(kPlayerLevel); level != stats->second.end()) playerLevel = level->second;
    }
    for (int32_t id : owned) {
        auto own = items.find(id);
        // Such a character stays in owned but gets no record, so the two lists can differ in
        // length and must not be matched by index.
        if (own == items.end()) continue;
        CatConfig cat;
        cat.catId = id;
        // The required items are checked only when their category exists; without the category the
        // record keeps its defaults.
        if (auto stats = own->second.find(kCategoryStats); stats != own->second.end()) {
            cat.level = Required(stats->second, kCatLevel, id);
            cat.rank = Required(stats->second, kCatRank, id);
        }
        if (auto cards = own->second.find(kCategoryCards); cards != own->second.end()) {
            // Item 1004 is optional and adds to item 2004: 40 and 15 give 55. The 64-bit sum is
            // clamped below, so two large counts cannot wrap to a negative number.
            int64_t sum = Required(cards->second, kCatCards, id);
            if (auto u = cards->second.find(kUniversalCards); u != cards->second.end()) sum += u->second;
            cat.cards = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
        }
        characters.push_back(cat);
    }
}

std::optional<std::string> ChestsRewardManager::Compute(const std::string& itemsText, const std::string& cardsText,
                                                        const std::string& historyText, int32_t smallChests,
                                                        int32_t cardPacks, int32_t cats) {
    try {
        // Empty text stands for an empty object here and in the two inputs below, because the
        // parser would reject it as malformed.
        const Engine::Json itemsDoc = itemsText.empty() ? Engine::Json::object() : Engine::JsonText::Parse(itemsText);
        const Engine::Json nested = QuilloryServer::QuilloryTools::ToNestedDictionary(&itemsDoc);
        auto items = ParseItems(nested);
        if (!items) return std::nullopt;

        ChestRewardCalculation::CardsToUpgrade cards;
        const Engine::Json cardsDoc = cardsText.empty() ? Engine::Json::object() : Engine::JsonText::Parse(cardsText);
        // {"1":10,"2":20} becomes cards[1] = 10 and cards[2] = 20; a level name that is not an
        // integer ends the computation.
        for (const auto& [level, count] : cardsDoc.items()) {
            auto l = Engine::ParseIntegerStrict<int32_t>(level);
            if (!l) throw std::invalid_argument("cards-to-upgrade level " + level);
            cards.insert_or_assign(*l, count.get<int32_t>());
        }

        ChestOpensHistory history;
        const Engine::Json historyDoc = historyText.empty() ? Engine::Json::object() : Engine::JsonText::Parse(historyText);
        // The history parser signals failure by its return value, so it needs a check of its own
        // beside the catch below.
        if (!history.Parse(QuilloryServer::QuilloryTools::ToNestedDictionary(&historyDoc))) return std::nullopt;

        // Level 1 stands when the items hold no player level.
        int32_t level = 1;
        std::vector<CatConfig> characters;
        std::vector<int32_t> owned;
        ExtractCharacters(*items, characters, owned, level);
        // The drop sets are this computation's own: removals never reach the configuration.
        auto available = chestSettingsConfig.avaliableCatsForDrop;
        // The order here is card packs, small chests, characters, while Compute itself takes small
        // chests first. All are int32_t, so the compiler would not notice a swap.
        ChestReward reward = rewardCalculation.GetReward(history, chestSettingsConfig, available, characters, owned, &cards,
                                                         level, cardPacks, smallChests, cats);
        return reward.ToJson().dump();
    } catch (const std::exception& e) {
        // Exceptions end here and become an empty result. The parsed history, characters and drop
        // sets are locals, so they vanish with the failed call.
        Engine::Debug::LogError(std::string("[Chests] the chest reward cannot be computed: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace Quillory
