/*
 * Turns balance data, stored preferences and colours into what character screens show. Lookups
 * without data give an empty result or zero.
 */
#include "lobby/characters/CharacterTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "net/config/RemoteConfigs.h"
#include "net/storage/PrefsStorage.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/config/CharactersBalanceConfig.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/data/EnumText.h"
#include "progress/items/ItemEnvironment.h"
#include "visuals/ColorsStorage.h"

namespace Quillory::Lobby {

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double CharacterTexts::RoundHalfEven(double v) {
    // std::nearbyint follows the rounding mode, which is to nearest, halves to even, by default.
    return std::nearbyint(v);
}

std::string CharacterTexts::FormatStat(double current, double next, double factor, bool atMaxLevel,
                                       const Gui::Color& gainColor) {
    const auto shown = static_cast<long long>(RoundHalfEven(current * factor));
    // The gain is rounded from the difference: 100 to 110 with factor 1.5 shows 150 and +15. A
    // gain that rounds below 1 is left out.
    const auto gain = static_cast<long long>(RoundHalfEven((next - current) * factor));
    if (gain < 1 || atMaxLevel) return std::to_string(shown);
    return std::to_string(shown) + " [c][" + Hex(gainColor) + "]+" + std::to_string(gain) + "[-][c]";
}

std::string CharacterTexts::Hex(const Gui::Color& c) {
    // Clamping keeps each channel to two hex digits, so six digits and the terminator fit the
    // buffer; 0.5 becomes 128, or "80".
    auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

Gui::Color CharacterTexts::RarityColor(ItemRarity rarity) {
    return ColorsStorage::GetColor("Rarity/" + EnumText::Name(rarity));
}

float CharacterTexts::Fraction(double value, double capacity) {
    // Written as a negation so that a NaN capacity also counts as full, like zero or less.
    if (!(capacity > 0.0)) return 1.0f;
    return static_cast<float>(std::clamp(value / capacity, 0.0, 1.0));
}

std::optional<CatStatsRow> CharacterTexts::Stats(const std::string& character, int32_t level) {
    const auto* balance = RemoteConfigs::CharactersBalance<CharactersBalanceConfig>();
    const auto* levels = balance ? balance->Find(character) : nullptr;
    const auto* row = levels ? levels->Find(level) : nullptr;
    if (!row) return std::nullopt;
    // Returns a copy, so the caller holds no pointer into the config.
    return *row;
}

std::string CharacterTexts::StoredSkin() {
    // With nothing stored the result is empty, which ShowCharacter takes as the default look.
    if (PrefsStorage::Instance().GetStringOrEmpty(Player::MyPlayerInfo::kCurrentSkinKey).empty()) return std::string();
    return Player::MyPlayerInfo::CurrentSkin();
}

int32_t CharacterTexts::RankCapacity(int32_t rank) {
    const auto ranks = ItemEnvironment::Current().CharactersRanks();
    if (!ranks) return 0;
    const auto* v = ranks->ranks.Find(rank);
    // Zero stands for both a missing config and an unknown rank; as a capacity, Fraction reads it
    // as full.
    return v ? *v : 0;
}

}  // namespace Quillory::Lobby
