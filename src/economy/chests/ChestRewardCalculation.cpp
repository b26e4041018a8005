/*
 * Computes what a run of small chests gives and moves the opening history forward. GetReward drops
 * the cats that need no more cards, then calls SmallChest once per chest; that reweighs the drop
 * table through AdjustChances, takes a forced or drawn rarity, and runs the step for each of its
 * drop types. Card packs gather across the chests and are shared out among the cats at the end.
 * The history, available sets and character list are changed in place, so a chest sees the state
 * the one before it left. Impossible draws end in ChestCalculationError.
 */
#include "economy/chests/ChestRewardCalculation.h"

#include <algorithm>
#include <climits>

#include "core/tools/QuilTools.h"
#include "core/tools/QuilloryTools.h"
#include "core/tools/SeededRandom.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"

namespace Quillory {

namespace {

int32_t Truncate(float v) { return Engine::TruncateToInteger<int32_t>(static_cast<double>(v)).value_or(0); }

// Pins a 64-bit sum to the int32 range: 2147483648 becomes 2147483647 instead of turning negative.
int32_t Sat(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The weighted choice over what is positive: negative weights count as 0 and the draw runs against
// the list's own total, so a draw always finds something when anything is left.
template <class V>
const V* ChooseWorking(const std::vector<V>& list, Core::RandomSource& random) {
    int64_t total = 0;
    for (const auto& v : list) total += std::max(0, v.Weight());
    if (total <= 0) return nullptr;
    // With weights 5, -3 and 10 the total is 15; a draw of 7 passes the first, leaving 2, passes
    // the second, which counts as 0, and lands on the third.
    int32_t r = random.Next(Sat(total));
    for (const auto& v : list) {
        const int32_t w = std::max(0, v.Weight());
        if (r < w) return &v;
        r -= w;
    }
    return nullptr;
}

template <class V>
const V& Choose(const ChestsRewardCalculationConfigsManager::Table<V>& table, int32_t total, Core::RandomSource& random,
                const char* what) {
    if (total <= 0) throw ChestCalculationError(std::string("no ") + what + " variety to draw from");
    std::vector<const V*> items;
    for (const auto& [rarity, v] : table) items.push_back(&v);
    const V* chosen = QuilloryServer::QuilloryTools::RandomizeChoose(items, total, random);
    if (!chosen) throw ChestCalculationError(std::string("the ") + what + " draw found nothing");
    return *chosen;
}

// Meant for cat types: a type without its own case, Cards or Coins too, comes out Legendary, so
// check IsCatDrop first.
DropRarity RarityOf(DropType type) {
    switch (type) {
        case DropType::RareCat: return DropRarity::Rare;
        case DropType::SuperRareCat: return DropRarity::SuperRare;
        case DropType::EpicCat: return DropRarity::Epic;
        case DropType::MythicCat: return DropRarity::Mythic;
        default: return DropRarity::Legendary;
    }
}

bool IsCatDrop(DropType type) { return static_cast<int32_t>(type) >= static_cast<int32_t>(DropType::RareCat); }

}  // namespace

ChestRewardCalculation::ChestRewardCalculation() : random_(std::make_shared<Core::SeededRandom>()) {}

// The upper bound is left out: Random(4, 9) gives 4 to 8, and Random(0, size) gives a valid index.
// Bounds in the wrong order throw instead of reaching the generator.
int32_t ChestRewardCalculation::Random(int32_t minInclusive, int32_t maxExclusive) {
    if (minInclusive > maxExclusive) {
        throw ChestCalculationError("minCount " + std::to_string(minInclusive) + " above maxCount " +
                                    std::to_string(maxExclusive));
    }
    return random_->Range(minInclusive, maxExclusive);
}

ChestReward ChestRewardCalculation::GetReward(ChestOpensHistory& history, const ChestsRewardCalculationConfigsManager& config,
                                              AvailableCats& available, std::vector<CatConfig>& characters,
                                              const std::vector<int32_t>& owned, const CardsToUpgrade* cardsToUpgrade,
                                              int32_t playerLevel, int32_t cardPacksCount, int32_t smallChestsCount,
                                              int32_t catsCount) {
    // The top level is the last key of the table, which therefore has to be in rising order.
    const int32_t topLevel = cardsToUpgrade && !cardsToUpgrade->empty() ? (cardsToUpgrade->end() - 1)->first : 0;
    // Runs from the back so that an erase leaves the indexes still to come unchanged.
    for (size_t i = characters.size(); i-- > 0;) {
        CatConfig& cat = characters[i];
        int64_t need = 0;
        // Adds up the cards for each step from the cat's level to the top: at level 3 of 5,
        // entries 3 and 4. The cards already held come off below. A gap in the table throws, as
        // the need would come out too small.
        for (int32_t level = cat.level; level < topLevel; ++level) {
            auto it = cardsToUpgrade->find(level);
            if (it == cardsToUpgrade->end()) {
                throw ChestCalculationError("no cards-to-upgrade entry for level " + std::to_string(level));
            }
            need += it->second;
        }
        const int64_t missing = std::max<int64_t>(0, need - cat.cards);
        if (missing < 1) {
            characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            cat.cardsNeeded = Sat(missing);
        }
    }

    ChestReward reward;
    std::vector<int32_t> packs;
    for (int32_t i = 0; i < smallChestsCount; ++i) {
        SmallChest(history, config, available, characters, owned, playerLevel, cardPacksCount, packs, reward);
    }
    // Copied before the early returns, so a reward without cat cards still carries the history.
    reward.issueHistory.totalChestsOpened = history.totalChestsOpened;
    reward.issueHistory.listIssuingSequence = history.listIssuingSequence;
    reward.issueHistory.smallChestsCurrentCount = history.smallChestsCurrentCount;
    if (characters.empty()) return reward;

    Core::QuilTools::Shuffle(characters, std::nullopt, *random_);
    const size_t n = std::min(static_cast<size_t>(std::max(0, catsCount)), characters.size());
    if (n < 1) return reward;
    size_t pos = 0;
    // Past the last cat the next round starts at s, which moves up by one each round. With three
    // cats the packs go to 0, 1, 2, then 1, 2, then 2, then 0, 1, 2 again.
    size_t s = n > 1 ? 1 : 0;
    for (int32_t pack : packs) {
        if (pos >= n) {
            pos = s;
            s = s + 1 >= n ? 0 : s + 1;
        }
        const CatConfig& cat = characters[pos];
        reward.AddToReward(cat.catId, kCategoryCatCards, kCatCards, std::clamp(pack, 0, cat.cardsNeeded));
        // Several packs may meet on one cat, so the sum is capped too: 25 so far plus a pack of 12
        // with 30 needed ends at 30, and the rest is dropped.
        int32_t& total = reward.items[cat.catId][kCategoryCatCards][kCatCards];
        total = std::clamp(total, 0, cat.cardsNeeded);
        ++pos;
    }
    return reward;
}

void ChestRewardCalculation::SmallChest(ChestOpensHistory& history, const ChestsRewardCalculationConfigsManager& config,
                                        AvailableCats& available, std::vector<CatConfig>& characters,
                                        const std::vector<int32_t>& owned, int32_t playerLevel, int32_t cardPacksCount,
                                        std::vector<int32_t>& packs, ChestReward& reward) {
    const int32_t chestNumber = Sat(static_cast<int64_t>(history.totalChestsOpened) + 1);
    std::vector<SmallChestDrop> working;
    size_t commonIndex = 0, legendaryIndex = 0;
    int32_t legendaryWeight = 0;
    for (const auto& [rarity, variety] : config.smallChestDropVarieties) {
        SmallChestDrop copy = variety;
        copy.ResetWeight();
        if (rarity == DropRarity::Common) commonIndex = working.size();
        if (rarity == DropRarity::Legendary) {
            legendaryIndex = working.size();
            legendaryWeight = copy.Weight();
        }
        working.push_back(std::move(copy));
    }
    // Has to come before a row is picked, as it removes rows from working and chosen points into
    // it. It runs for forced chests too, so a forced rarity without cats left is gone by then and
    // the weighted draw takes over.
    AdjustChances(working, config, available, characters, owned, history, commonIndex, legendaryIndex, legendaryWeight);

    const SmallChestDrop* chosen = nullptr;
    const auto& sequence = config.chestsRewardsSequence;
    // Chest numbers start at 1: a sequence of 10 entries forces chests 1 to 10, and a gap in it
    // throws.
    if (static_cast<int64_t>(sequence.size()) >= chestNumber) {
        auto it = sequence.find(chestNumber);
        if (it == sequence.end()) throw ChestCalculationError("no forced rarity for chest " + std::to_string(chestNumber));
        for (const auto& v : working) {
            if (v.dropRarity == it->second) chosen = &v;
        }
    }
    if (!chosen) chosen = ChooseWorking(working, *random_);
    if (!chosen) throw ChestCalculationError("the small chest draw found nothing");

    const LevelBonusReward bonus = config.GetLevelBonus(playerLevel);
    bool droppedCat = false;
    for (DropType type : chosen->dropType) {
        switch (type) {
            case DropType::Bonus: BonusStep(config, reward); break;
            case DropType::Coins: {
                const CoinsDrop* coins = nullptr;
                // The first chest takes the Epic coin row without a draw; later chests, or a
                // config without that row, draw by weight.
                if (history.totalChestsOpened == 0) {
                    auto it = config.coinsDropVarieties.find(DropRarity::Epic);
                    if (it != config.coinsDropVarieties.end()) {
                        coins = &it->second;
                    } else {
                        Engine::Debug::LogError("Can't get first opens force rarity coins drop");
                    }
                }
                if (!coins) coins = &Choose(config.coinsDropVarieties, config.coinsDropVarietiesTotalWeight, *random_, "coins");
                reward.AddToReward(0, kCategoryCurrency, kCoins,
                                   Sat(static_cast<int64_t>(Random(coins->minCount, coins->maxCount)) + bonus.coinsBonus));
                break;
            }
            case DropType::Cards:
                CardsStep(config, cardPacksCount, bonus.cardsBonus, chestNumber, packs, reward, characters);
                break;
            default:
                if (IsCatDrop(type)) {
                    if (int32_t cat = NewCharacterStep(type, history, available)) {
                        reward.AddToReward(0, kCategoryCats, cat, 1);
                        droppedCat = true;
                    }
                }
                break;
        }
    }
    // With chestsOpenToChangeLegChance at 5, the fifth chest without a cat sets the count back to
    // 0 and records entry 0, which AdjustChances reads as growth of the legendary weight. A chest
    // with a cat leaves the count as it is.
    if (!droppedCat) {
        history.smallChestsCurrentCount += 1;
        if (history.smallChestsCurrentCount >= config.chestChances.chestsOpenToChangeLegChance) {
            history.smallChestsCurrentCount = 0;
            history.listIssuingSequence.push_back(0);
        }
    }
    // Moves last, because the coin step above reads 0 here as the first chest.
    history.totalChestsOpened = Sat(static_cast<int64_t>(history.totalChestsOpened) + 1);
}

void ChestRewardCalculation::AdjustChances(std::vector<SmallChestDrop>& working,
                                           const ChestsRewardCalculationConfigsManager& config, AvailableCats& available,
                                           const std::vector<CatConfig>& characters, const std::vector<int32_t>& owned,
                                           const ChestOpensHistory& history, size_t commonIndex, size_t legendaryIndex,
                                           int32_t legendaryWeight) {
    int32_t legendaryAvailable = 0;
    if (auto it = available.find(DropRarity::Legendary); it != available.end()) {
        legendaryAvailable = static_cast<int32_t>(it->second.size());
    }
    // Every owned character leaves the sets, not only those still short of cards: an owned
    // character drawn as new would give nothing.
    std::vector<int32_t> leaving;
    for (const auto& c : characters) leaving.push_back(c.catId);
    for (int32_t id : owned) {
        if (std::find(leaving.begin(), leaving.end(), id) == leaving.end()) leaving.push_back(id);
    }
    // Rarities are noted first and erased after the loop, as erasing inside it would upset the
    // iteration. A rarity missing from available then means there is no cat of it to draw.
    std::vector<DropRarity> emptied;
    for (int32_t id : leaving) {
        for (auto it = available.begin(); it != available.end(); ++it) {
            auto& set = it.value();
            set.erase(std::remove(set.begin(), set.end(), id), set.end());
            if (set.empty() && std::find(emptied.begin(), emptied.end(), it->first) == emptied.end()) {
                emptied.push_back(it->first);
            }
        }
    }
    for (DropRarity r : emptied) available.erase(r);

    if (working.empty()) return;
    const auto& ch = config.chestChances;
    if (!history.listIssuingSequence.empty()) {
        // L and C move in opposite directions. From L 100, an entry 0 with a growth of 4 gives L
        // 104 and C -4; an entry 1 with a decrease of 10 then gives 94 and 6.
        int64_t L = legendaryWeight, C = 0;
        int32_t k = 0;
        for (int32_t entry : history.listIssuingSequence) {
            int64_t d = 0;
            switch (entry) {
                case 0: d = -static_cast<int64_t>(ch.LegChanceGrowthFromSmallWeight()); break;
                case 1: d = ch.LegWeightDecreaseFromRare(); break;
                case 2: d = ch.LegWeightDecreaseFromSuperRare(); break;
                case 3: d = ch.LegWeightDecreaseFromEpic(); break;
                case 4: d = ch.LegWeightDecreaseFromMythic(); break;
                case 5: d = Truncate(ch.reducePercentFromLeg * static_cast<float>(Sat(L))); break;
                default: continue;
            }
            L -= d;
            C += d;
            // The limit is the number of legendary cats available before the owned ones left;
            // reaching it ends the loop, so later entries have no effect.
            if (entry == 5 && ++k >= legendaryAvailable) break;
        }
        // Weights never go below 0.
        auto& common = working[std::min(commonIndex, working.size() - 1)];
        common.SetWeight(std::max(0, Sat(common.Weight() + C)));
        auto& legendary = working[std::min(legendaryIndex, working.size() - 1)];
        legendary.SetWeight(std::max(0, Sat(legendary.Weight() + L)));
    }

    float S = 0.0f;
    int64_t R = 0;
    // Erasing waits until here because the weight changes above rely on positions in the full
    // list. R gathers the weight of the rows that go, and S the drop chances of those that stay.
    for (size_t i = working.size(); i-- > 0;) {
        const auto& v = working[i];
        if (v.dropRarity == DropRarity::Common || available.find(v.dropRarity) != available.end()) {
            S += v.dropChance;
        } else {
            R += std::max(0, v.Weight());
            working.erase(working.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (S <= 0.0f) return;
    // Shares R by drop chance: kept chances of 60 and 20 with R at 40 add 30 and 10. Fractions are
    // cut off, so a little of R may be lost.
    for (auto& v : working) v.SetWeight(std::max(0, Sat(v.Weight() + Truncate(v.dropChance / S * static_cast<float>(Sat(R))))));
}

void ChestRewardCalculation::CardsStep(const ChestsRewardCalculationConfigsManager& config, int32_t cardPacksCount,
                                       int32_t levelCards, int32_t chestNumber, std::vector<int32_t>& packs,
                                       ChestReward& reward, std::vector<CatConfig>& characters) {
    auto first = std::find_if(characters.begin(), characters.end(), [](const CatConfig& c) { return c.catId == kFirstCat; });
    // The first two chests follow a set pattern while kFirstCat still needs cards: it gets 25 to
    // 30, capped at its need, and no packs are drawn.
    if ((chestNumber == 1 || chestNumber == 2) && first != characters.end()) {
        if (chestNumber == 2) {
            // The second chest adds 4 to 8 cards for another cat: kSecondChestCat if it is in the
            // list, else a random one, or kFirstCat itself when it is alone.
            int32_t receiver = kFirstCat;
            if (characters.size() > 1) {
                auto second = std::find_if(characters.begin(), characters.end(),
                                           [](const CatConfig& c) { return c.catId == kSecondChestCat; });
                if (second != characters.end()) {
                    receiver = kSecondChestCat;
                } else {
                    std::vector<int32_t> others;
                    for (const auto& c : characters) {
                        if (c.catId != kFirstCat) others.push_back(c.catId);
                    }
                    receiver = others[static_cast<size_t>(Random(0, static_cast<int32_t>(others.size())))];
                }
            }
            reward.AddToReward(receiver, kCategoryCatCards, kCatCards, Random(4, 9));
        }
        reward.AddToReward(kFirstCat, kCategoryCatCards, kCatCards, std::clamp(Random(25, 31), 0, first->cardsNeeded));
        return;
    }
    for (int32_t i = 0; i < cardPacksCount; ++i) {
        const CardsDrop& cards = Choose(config.cardsDropVarieties, config.cardsDropVarietiesTotalWeight, *random_, "cards");
        // Packs have no owner yet; GetReward hands them out after the last chest.
        packs.push_back(Sat(static_cast<int64_t>(levelCards) + Random(cards.minCount, cards.maxCount)));
    }
}

void ChestRewardCalculation::BonusStep(const ChestsRewardCalculationConfigsManager& config, ChestReward& reward) {
    const BonusDrop& bonus = Choose(config.bonusDropVarieties, config.bonusDropVarietiesTotalWeight, *random_, "bonus");
    // A count list wins over the range. The pick is by position, so a value listed twice has two
    // chances.
    const int32_t count = bonus.bonusCountSequence.empty()
                              ? Random(bonus.minCount, bonus.maxCount)
                              : bonus.bonusCountSequence[static_cast<size_t>(
                                    Random(0, static_cast<int32_t>(bonus.bonusCountSequence.size())))];
    switch (bonus.bonusType) {
        case BonusType::Tickets: reward.tickets = Sat(static_cast<int64_t>(reward.tickets) + count); break;
        case BonusType::Gems: reward.AddToReward(0, kCategoryCurrency, kGems, count); break;
        case BonusType::TokensDoubler: reward.AddToReward(0, kCategoryCurrency, kTokenDoublers, count); break;
        case BonusType::Ability: reward.abilities.push_back("ability" + std::to_string(reward.abilities.size())); break;
        case BonusType::None: break;
    }
}

int32_t ChestRewardCalculation::NewCharacterStep(DropType type, ChestOpensHistory& history, AvailableCats& available) {
    const DropRarity rarity = RarityOf(type);
    // Recorded before the lookup, as a rarity number from 1 to 5, which AdjustChances replays for
    // later chests. An empty set returns 0 and leaves the entry in place.
    history.listIssuingSequence.push_back(static_cast<int32_t>(rarity));
    auto it = available.find(rarity);
    if (it == available.end()) {
        throw ChestCalculationError("no characters of rarity " + std::to_string(static_cast<int32_t>(rarity)));
    }
    const auto& set = it->second;
    if (set.empty()) return 0;
    return set[static_cast<size_t>(Random(0, static_cast<int32_t>(set.size())))];
}

}  // namespace Quillory
