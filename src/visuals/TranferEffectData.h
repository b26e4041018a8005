#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Core {
class PoolItemDealer;
}

namespace Quillory {

// The record of a pooled effect to show on a player or a mob: its default variant, its variant for
// an enemy's effect, and the damage dealer behind it. The dealers are the showing side's own (a
// peer's text only names records, which are looked up among the configured ones).
struct TranferEffectData {
    Core::PoolItemDealer* poolItemDealer = nullptr;
    Core::PoolItemDealer* poolItemDealerEnemy = nullptr;
    std::string dotDealerId;

    // The record names a text carries; none when it is not an object of that shape.
    struct Names {
        std::string poolItemDealer;
        std::string poolItemDealerEnemy;
        std::string dotDealerId;
    };
    static std::optional<Names> ParseNames(const std::string& json);
    // The text form: the three keys, each dealer as its serialised fields.
    std::string ToJson() const;

    // The variant to show: the enemy one when the dealer behind the effect is registered and is not
    // on the local player's team and that variant names a record; none without a usable dealer.
    Core::PoolItemDealer* ChooseDealer() const;
};

// The local player's team, or the local client's when its player does not exist yet; none without
// either.
std::optional<int32_t> LocalTeamForEffects();

}  // namespace Quillory
