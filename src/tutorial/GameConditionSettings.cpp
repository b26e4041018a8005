/*
 * Reads a condition's settings from JSON and turns types into text, both through one name table.
 * Reading changes only the members it can interpret, so the others keep what the target held
 * before.
 */
#include "tutorial/GameConditionSettings.h"

#include <utility>

namespace Quillory {

namespace {
// A type without a row here is printed as its number and cannot be read by name.
constexpr std::pair<GameConditionType, const char*> kNames[] = {
    {GameConditionType::None, "None"},
    {GameConditionType::Test, "Test"},
    {GameConditionType::LobbyLoaded, "LobbyLoaded"},
    {GameConditionType::HasTrophyRoadRewards, "HasTrophyRoadRewards"},
    {GameConditionType::HasTrophyRoadCatRewards, "HasTrophyRoadCatRewards"},
    {GameConditionType::CanUpgradeAnyCat, "CanUpgradeAnyCat"},
    {GameConditionType::HasNewCat, "HasNewCat"},
    {GameConditionType::HasShopGift, "HasShopGift"},
    {GameConditionType::HasTrophyRoadModesReward, "HasTrophyRoadModesReward"},
    {GameConditionType::HasNewModes, "HasNewModes"},
};
}  // namespace

std::string GameConditionTypeName(GameConditionType type) {
    for (const auto& [v, name] : kNames)
        if (v == type) return name;
    // For a value outside the table: 42 gives "42".
    return std::to_string(static_cast<int32_t>(type));
}

void from_json(const Engine::Json& j, GameConditionSettings& s) {
    if (!j.is_object()) return;
    if (auto it = j.find("Type"); it != j.end()) {
        // Numbers are not compared with the table, while names must match exactly, case included:
        // 5 and "CanUpgradeAnyCat" give the same type.
        if (auto n = Engine::IntegerOf<int32_t>(*it)) {
            s.Type = static_cast<GameConditionType>(*n);
        } else if (it->is_string()) {
            for (const auto& [v, name] : kNames)
                if (it->get<std::string>() == name) s.Type = v;
        }
    }
    if (auto it = j.find("RequiredValue"); it != j.end()) {
        if (auto n = Engine::IntegerOf<int32_t>(*it)) s.RequiredValue = *n;
    }
}

}  // namespace Quillory
