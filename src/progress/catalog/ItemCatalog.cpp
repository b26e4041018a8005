/*
 * Keeps a two-way mapping between numeric item ids and pairs of type and name, seeded from a
 * built-in table and extended by AddDefinition and AddDefinitions. Lookups by id or name read the
 * two maps directly and see an addition at once. The per-type lists behind GetIdsByType and
 * GetNames are derived copies, so after adding definitions RebuildLists must run before those two
 * show them.
 */
#include "progress/catalog/ItemCatalog.h"

#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/World.h"

namespace Quillory {

const std::vector<ItemCatalog::BuiltInEntry>& ItemCatalog::BuiltInTable() {
    // Built once on first use and shared from then on. Within this table the ids of one type end
    // in the same three digits, for example 1001 to 8001 for Currency and 1006 to 5006 for Chest,
    // but the lookups never rely on that. Ids must be unique here, because the constructor's
    // emplace keeps the first entry for a repeated id.
    static const std::vector<BuiltInEntry> table{
    {ItemType::Player, "Player", 0},
    {ItemType::Currency, "Coins", 1001},
    {ItemType::Currency, "Gems", 2001},
    {ItemType::Currency, "Tokens", 3001},
    {ItemType::Currency, "DivTokens", 4001},
    {ItemType::Currency, "TokenDoublers", 5001},
    {ItemType::Currency, "PassTokens", 6001},
    {ItemType::Currency, "QuestTokens", 7001},
    {ItemType::Currency, "Real", 8001},
    {ItemType::Cat, "Apex", 41002},
    {ItemType::Cat, "Archer", 9002},
    {ItemType::Cat, "Bomber", 10002},
    {ItemType::Cat, "Burny", 42002},
    {ItemType::Cat, "Clark", 29002},
    {ItemType::Cat, "Damager", 5002},
    {ItemType::Cat, "Helsing", 53002},
    {ItemType::Cat, "Hunter", 46002},
    {ItemType::Cat, "Killshot", 39002},
    {ItemType::Cat, "Necro", 38002},
    {ItemType::Cat, "Zirir", 43002},
    {ItemType::Cat, "Vadive", 32002},
    {ItemType::Cat, "Rocat", 28002},
    {ItemType::Cat, "Sam", 44002},
    {ItemType::Cat, "Shaman", 40002},
    {ItemType::Cat, "Tiger", 58002},
    {ItemType::Cat, "Toxic", 22002},
    {ItemType::Stats, "PlayerLevel", 1003},
    {ItemType::Stats, "CatRank", 2003},
    {ItemType::Stats, "PlayerTrophies", 3003},
    {ItemType::Stats, "PlayerExperience", 4003},
    {ItemType::Stats, "BattlePassLevel", 5003},
    {ItemType::Stats, "CatLevel", 6003},
    {ItemType::Stats, "CatTrophies", 7003},
    {ItemType::CatCard, "VacCard", 1004},
    {ItemType::CatCard, "CatCard", 2004},
    {ItemType::Ability, "AirStrike", 38005},
    {ItemType::Ability, "AmmoSpot", 132005},
    {ItemType::Ability, "ApexLaser", 158005},
    {ItemType::Ability, "AvengingSpirit", 69005},
    {ItemType::Ability, "BearTransformationDamager", 13005},
    {ItemType::Ability, "BomberHelper", 173005},
    {ItemType::Ability, "BomberTraps", 164005},
    {ItemType::Ability, "Catwolf", 156005},
    {ItemType::Ability, "ConeShoot", 138005},
    {ItemType::Ability, "ConeShoot_tutor", 174005},
    {ItemType::Ability, "DoubleArrow", 23005},
    {ItemType::Ability, "EmptyAbilities1", 165005},
    {ItemType::Ability, "EmptyAbilities2", 166005},
    {ItemType::Ability, "EmptyAbilities3", 167005},
    {ItemType::Ability, "EmptyAbilities4", 168005},
    {ItemType::Ability, "EmptyAbilities5", 169005},
    {ItemType::Ability, "EmptyAbilities6", 170005},
    {ItemType::Ability, "EmptyAbilities7", 171005},
    {ItemType::Ability, "EmptyAbilities8", 172005},
    {ItemType::Ability, "GrenadeLauncher", 96005},
    {ItemType::Ability, "HunterTraps", 139005},
    {ItemType::Ability, "Iceberg", 112005},
    {ItemType::Ability, "KatanaDance", 121005},
    {ItemType::Ability, "LethargicBlast", 136005},
    {ItemType::Ability, "MultiBox", 140005},
    {ItemType::Ability, "ZirirDrone", 163005},
    {ItemType::Ability, "ZirirJump", 161005},
    {ItemType::Ability, "PheonixTotem", 155005},
    {ItemType::Ability, "PoisonBomb", 162005},
    {ItemType::Ability, "PoisonShuriken", 127005},
    {ItemType::Ability, "RetrievalKit", 122005},
    {ItemType::Ability, "RocketTiger", 154005},
    {ItemType::Ability, "SelfExplode", 81005},
    {ItemType::Ability, "ShadowBomb", 32005},
    {ItemType::Ability, "Shurikens", 123005},
    {ItemType::Ability, "SniperDot", 157005},
    {ItemType::Ability, "StaserDrone", 124005},
    {ItemType::Ability, "ToxicBomb", 130005},
    {ItemType::Chest, "SmallChest", 1006},
    {ItemType::Chest, "BigChest", 2006},
    {ItemType::Chest, "SmallLobbyChest", 3006},
    {ItemType::Chest, "BigLobbyChest", 4006},
    {ItemType::Chest, "MegaChest", 5006},
    {ItemType::BattlePass, "BattlePass", 1007},
    {ItemType::CatSkin, "ArcherAltSkin01", 1008},
    {ItemType::CatSkin, "ClarkAltSkin01", 2008},
    {ItemType::CatSkin, "DamagerAltSkin01", 3008},
    {ItemType::CatSkin, "DamagerAltSkin02", 6008},
    {ItemType::CatSkin, "ZirirAltSkin01", 4008},
    {ItemType::CatSkin, "SamAltSkin01", 5008},
    {ItemType::MetaUnlocking, "GameModes", 1009},
    };
    return table;
}

ItemCatalog::ItemCatalog() {
    for (const auto& e : BuiltInTable()) {
        ids_.emplace(e.id, ItemKey{e.type, std::string(e.name)});
        // Player is reachable by id but not by name: after construction GetItemKey(0) finds it,
        // while GetId(ItemType::Player, "Player") gives -1. It still appears in the per-type
        // lists, which are built from the ids.
        if (e.type != ItemType::Player) names_[e.type].emplace(std::string(e.name), e.id);
    }
    RebuildLists();
}

ItemCatalog& ItemCatalog::Instance() { return Engine::World::Current().Get<ItemCatalog>(); }

std::optional<ItemKey> ItemCatalog::GetItemKey(int32_t id) const {
    auto it = ids_.find(id);
    if (it == ids_.end()) return std::nullopt;
    return it->second;
}

bool ItemCatalog::Contains(int32_t id) const { return ids_.contains(id); }

// Not found is -1 rather than 0, because 0 is the valid id of Player.
int32_t ItemCatalog::GetId(ItemType type, std::string_view name) const {
    auto t = names_.find(type);
    if (t == names_.end()) return -1;
    auto n = t->second.find(std::string(name));
    return n == t->second.end() ? -1 : n->second;
}

std::vector<int32_t> ItemCatalog::GetIdsByType(ItemType type) const {
    auto it = idsByType_.find(type);
    return it == idsByType_.end() ? std::vector<int32_t>{} : it->second;
}

// Ids come grouped in the order of the requested types; a type listed twice contributes its ids
// twice, and one without items adds nothing.
std::vector<int32_t> ItemCatalog::GetIdsByType(const std::vector<ItemType>& types) const {
    std::vector<int32_t> out;
    for (ItemType t : types) {
        auto it = idsByType_.find(t);
        if (it != idsByType_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    }
    return out;
}

std::vector<std::string> ItemCatalog::GetNames(ItemType type) const {
    auto it = namesByType_.find(type);
    return it == namesByType_.end() ? std::vector<std::string>{} : it->second;
}

// A name is unique only within its type, so the result holds at most one id per type and is empty
// for an unknown name.
std::vector<int32_t> ItemCatalog::GetIdsByName(std::string_view name) const {
    std::vector<int32_t> out;
    const std::string key(name);
    for (const auto& [type, names] : names_) {
        auto it = names.find(key);
        if (it != names.end()) out.push_back(it->second);
    }
    return out;
}

bool ItemCatalog::HasName(std::string_view name, std::optional<ItemType> type) const {
    const std::string key(name);
    if (type) {
        auto t = names_.find(*type);
        return t != names_.end() && t->second.contains(key);
    }
    for (const auto& [t, names] : names_) {
        if (names.contains(key)) return true;
    }
    return false;
}

// The first definition wins, silently: with the built-in table loaded, a Chest named "MegaChest"
// with a new id is ignored because the name is taken, and any new name with id 5006 is ignored
// because the id is taken, whatever its type.
void ItemCatalog::AddDefinition(ItemType type, const std::string& name, int32_t id) {
    auto& names = names_[type];
    if (ids_.contains(id) || names.contains(name)) return;
    ids_.emplace(id, ItemKey{type, name});
    names.emplace(name, id);
}

// Expects an object of type names, each holding an object of item names and ids, such as {"Chest":
// {"SomeChest": 9006}}. Only the section that parses to the requested type is read, so one
// document can be passed once per type.
void ItemCatalog::AddDefinitions(ItemType type, const Engine::Json& document) {
    if (!document.is_object()) return;
    auto& names = names_[type];
    for (const auto& [typeName, entries] : document.items()) {
        auto parsed = EnumText::Parse<ItemType>(typeName);
        if (!parsed || *parsed != type || !entries.is_object()) continue;
        for (const auto& [name, id] : entries.items()) {
            // Known names keep their id, and the new value is not even checked, so a malformed one
            // goes unlogged.
            if (names.contains(name)) continue;
            // Unsigned and signed numbers are read in their own 64-bit form before narrowing, so a
            // huge unsigned id is not first wrapped to a negative one. A fraction or a string
            // gives no number, and only that entry is skipped.
            const auto number = id.is_number_unsigned() ? Engine::CheckedIntegerCast<int32_t>(id.get<uint64_t>())
                                : id.is_number_integer() ? Engine::CheckedIntegerCast<int32_t>(id.get<int64_t>())
                                                         : std::nullopt;
            if (!number) {
                Engine::Debug::LogError("[ItemCatalog] definition \"" + name + "\" has no integer id");
                continue;
            }
            const int32_t value = *number;
            names.emplace(name, value);
            // Unlike AddDefinition, a new name takes over an id already in use: GetItemKey then
            // answers with the newer name, while GetId still resolves the older one to the same
            // id.
            ids_.insert_or_assign(value, ItemKey{type, name});
        }
    }
}

// Clearing first keeps a repeated run from doubling the entries. Both lists are filled in the same
// pass over the ids, so for one type the id and the name at the same index belong together; keep
// the two appends paired.
void ItemCatalog::RebuildLists() {
    idsByType_.clear();
    namesByType_.clear();
    for (const auto& [id, key] : ids_) {
        idsByType_[key.Type].push_back(id);
        namesByType_[key.Type].push_back(key.Name);
    }
}

}  // namespace Quillory
