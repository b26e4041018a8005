/*
 * Parses the chest configuration documents into drop tables, chance settings, a rarity sequence
 * and the characters that can drop. Each SetUp method runs its text through ParseDocument and the
 * null-tolerant readers into local values, and assigns the members only after all reading is done.
 * A failed load therefore keeps the earlier configuration of that part, and a repeated load
 * replaces it instead of merging. The four loads fill separate members and do not depend on each
 * other's order; until one has run, its members hold zero or empty defaults.
 */
#include "economy/chests/ChestsRewardCalculationConfigsManager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "platform/engine/NumberConvert.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

// A chance of 0.25 gives weight 2500, while 0.00005 scales to about 0.5 and gives 0, so such an
// entry adds nothing to a table's total. A product that yields no integer also counts as 0.
int32_t ChanceWeight(float chance) {
    const float scaled = chance * 10000.0f;  // one float width, as the weights are defined
    return Engine::TruncateToInteger<int32_t>(static_cast<double>(scaled)).value_or(0);
}

namespace {

using Json = Engine::Json;

Json ParseDocument(const std::string& text) {
    Json doc = Engine::JsonText::Parse(text);  // throws on malformed text
    // The lookups that follow search by key, so an array or a bare value at the top is refused
    // here, before the caller has changed a member.
    if (!doc.is_object()) throw std::invalid_argument("a chest document is not an object");
    return doc;
}

// Returns a copy, or null when the key is absent, so the readers treat a missing key and an
// explicit null alike.
Json Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? Json() : *it;
}

// A missing or null number reads as 0, so a document may leave fields out.
int32_t Int(const Json& object, const char* key) {
    const Json v = Member(object, key);
    return v.is_null() ? 0 : v.get<int32_t>();
}
float Float(const Json& object, const char* key) {
    const Json v = Member(object, key);
    return v.is_null() ? 0.0f : v.get<float>();
}

// Takes the base class, so one reader serves the four drop kinds; what a kind adds is read by the
// callback given to FillTable.
void ReadVariety(const Json& record, DropVariety& v) {
    if (!record.is_object()) throw std::invalid_argument("a drop variety is not an object");
    v.dropChance = Float(record, "dropChance");
}

// Replaces the table and its total from the document's table; the key names the rarity.
template <class V, class Read>
void FillTable(const Json& doc, const char* key, ChestsRewardCalculationConfigsManager::Table<V>& table, int32_t& total,
               Read read) {
    // Filling a fresh table instead of the caller's drops the entries that the new document no
    // longer has.
    ChestsRewardCalculationConfigsManager::Table<V> filled;
    int64_t sum = 0;
    const Json source = Member(doc, key);
    if (source.is_object()) {
        for (const auto& [name, record] : source.items()) {
            V v;
            ReadVariety(record, v);
            read(record, v);
            // The key is wrapped as a JSON string because the enum reader takes JSON values, as it
            // does for the rarities in the other documents.
            v.dropRarity = ChestDropEnums::Rarity(Json(name));
            // Weight() derives the weight from dropChance and caches it, so this must follow
            // ReadVariety and precede the move, which carries the cached weight into the table.
            sum += v.Weight();
            filled.insert_or_assign(v.dropRarity, std::move(v));
        }
    } else if (!source.is_null()) {
        // A missing or null table is accepted and ends up empty with total 0; any other kind of
        // value stops the load.
        throw std::invalid_argument(std::string(key) + " is not an object");
    }
    table = std::move(filled);
    // The sum is kept in 64 bits and clamped: three weights of 1,000,000,000 would overflow 32
    // bits, and are stored as 2,147,483,647.
    total = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

}  // namespace

void ChestsRewardCalculationConfigsManager::SetUpChestsRewardConfig(const std::string& json) {
    const Json doc = ParseDocument(json);
    // Everything is read into copies first: a bad document leaves the kept state untouched.
    auto small = smallChestDropVarieties;
    auto coins = coinsDropVarieties;
    auto cards = cardsDropVarieties;
    auto bonus = bonusDropVarieties;
    int32_t smallTotal = 0, coinsTotal = 0, cardsTotal = 0, bonusTotal = 0;
    FillTable(doc, "smallChestDropVarieties", small, smallTotal, [](const Json& r, SmallChestDrop& v) {
        // The type may be one value or a list. A single value becomes a list of one, so users of
        // the table meet only one form.
        const Json types = Member(r, "dropType");
        if (types.is_array()) {
            for (const auto& t : types) v.dropType.push_back(ChestDropEnums::Type(t));
        } else if (!types.is_null()) {
            v.dropType.push_back(ChestDropEnums::Type(types));
        }
    });
    // Generic over v because the coin, card and bonus drops each declare their own minCount and
    // maxCount, with no common base that holds them.
    auto counts = [](const Json& r, auto& v) {
        v.minCount = Int(r, "minCount");
        v.maxCount = Int(r, "maxCount");
    };
    FillTable(doc, "coinsDropVarieties", coins, coinsTotal, counts);
    FillTable(doc, "cardsDropVarieties", cards, cardsTotal, counts);
    FillTable(doc, "bonusDropVarieties", bonus, bonusTotal, [&](const Json& r, BonusDrop& v) {
        counts(r, v);
        // Without a type the bonus keeps BonusType::None, and without an array in the next field
        // its count sequence stays empty.
        if (const Json t = Member(r, "bonusType"); !t.is_null()) v.bonusType = ChestDropEnums::Bonus(t);
        if (const Json s = Member(r, "bonusCountSequence"); s.is_array()) v.bonusCountSequence = s.get<std::vector<int32_t>>();
    });
    tsl::ordered_map<int32_t, LevelBonusReward> levels;
    if (const Json l = Member(doc, "levelBonusRewards"); l.is_object()) {
        for (const auto& [name, record] : l.items()) {
            auto level = Engine::ParseIntegerStrict<int32_t>(name);
            // One bad level abandons the whole load, including the drop tables already read above.
            if (!level || !record.is_object()) throw std::invalid_argument("bad level bonus " + name);
            levels.insert_or_assign(*level, LevelBonusReward{Int(record, "coinsBonus"), Int(record, "cardsBonus")});
        }
    }
    // Starts from zeros, so a parameter missing from the document becomes 0 and does not keep its
    // earlier value.
    CommonChestsParameters common;
    if (const Json c = Member(doc, "commonParameters"); c.is_object()) {
        common.smallChestCardPacksCount = Int(c, "smallChestCardPacksCount");
        common.smallChestCatsCount = Int(c, "smallChestCatsCount");
        common.smallChestsInBig = Int(c, "smallChestsInBig");
        common.bigChestCardPacksCount = Int(c, "bigChestCardPacksCount");
        common.bigChestCatsCount = Int(c, "bigChestCatsCount");
        common.smallChestsInMega = Int(c, "smallChestsInMega");
        common.megaChestCardPacksCount = Int(c, "megaChestCardPacksCount");
        common.megaChestCatsCount = Int(c, "megaChestCatsCount");
    }
    // Nothing is parsed from here on. Each table is stored with the total computed from it,
    // because a total left from another document would not match the weights.
    smallChestDropVarieties = std::move(small);
    smallChestDropVarietiesTotalWeight = smallTotal;
    coinsDropVarieties = std::move(coins);
    coinsDropVarietiesTotalWeight = coinsTotal;
    cardsDropVarieties = std::move(cards);
    cardsDropVarietiesTotalWeight = cardsTotal;
    bonusDropVarieties = std::move(bonus);
    bonusDropVarietiesTotalWeight = bonusTotal;
    levelBonusRewards = std::move(levels);
    commonParameters = common;
}

void ChestsRewardCalculationConfigsManager::SetUpChestChancesChangerConfig(const std::string& json) {
    const Json doc = ParseDocument(json);
    const Json c = Member(doc, "chestChancesChanger");
    ChestChancesChanger changer;
    if (c.is_object()) {
        changer.chestsOpenToChangeLegChance = Int(c, "chestsOpenToChangeLegChance");
        changer.growthValueFromSmall = Float(c, "growthValueFromSmall");
        changer.decreaseFromRare = Float(c, "decreaseFromRare");
        changer.decreaseFromSuperRare = Float(c, "decreaseFromSuperRare");
        changer.decreaseFromEpic = Float(c, "decreaseFromEpic");
        changer.decreaseFromMythic = Float(c, "decreaseFromMythic");
        changer.reducePercentFromLeg = Float(c, "reducePercentFromLeg");
    }
    // Assigned whole: without a chestChancesChanger object the zero defaults replace the earlier
    // settings.
    chestChances = changer;
}

void ChestsRewardCalculationConfigsManager::SetUpChestRewardsSequenceConfig(const std::string& json) {
    const Json doc = ParseDocument(json);
    tsl::ordered_map<int32_t, DropRarity> sequence;
    if (const Json s = Member(doc, "chestsRewardsSequence"); s.is_object()) {
        for (const auto& [name, rarity] : s.items()) {
            auto number = Engine::ParseIntegerStrict<int32_t>(name);
            if (!number) throw std::invalid_argument("bad chest number " + name);
            sequence.insert_or_assign(*number, ChestDropEnums::Rarity(rarity));
        }
    }
    chestsRewardsSequence = std::move(sequence);
}

// Turns the document's character-to-rarity map round into one list per rarity: ids 12 and 15 with
// the same rarity become a single list holding 12 and 15.
void ChestsRewardCalculationConfigsManager::SetUpAvaliableCatsForDropConfig(const std::string& json) {
    const Json doc = ParseDocument(json);
    AvailableCats cats;
    if (const Json a = Member(doc, "avaliableCatsForDrop"); a.is_object()) {
        for (const auto& [name, rarity] : a.items()) {
            auto id = Engine::ParseIntegerStrict<int32_t>(name);
            if (!id) throw std::invalid_argument("bad character id " + name);
            // The list is created at a rarity's first character, so a rarity without characters
            // has no entry, not an empty one. The search below keeps an id from standing twice in
            // one list.
            auto& set = cats[ChestDropEnums::Rarity(rarity)];
            if (std::find(set.begin(), set.end(), *id) == set.end()) set.push_back(*id);
        }
    }
    avaliableCatsForDrop = std::move(cats);
}

// Matches the level exactly: with bonuses for levels 5 and 10, level 7 gets zeros, not the bonus
// of level 5.
LevelBonusReward ChestsRewardCalculationConfigsManager::GetLevelBonus(int32_t level) const {
    auto it = levelBonusRewards.find(level);
    return it == levelBonusRewards.end() ? LevelBonusReward{} : it->second;
}

}  // namespace Quillory
