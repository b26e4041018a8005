#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Json.h"
#include "progress/catalog/ItemType.h"

namespace Quillory {

// Every defined item id with its type and catalogue name; one per world.
class ItemCatalog {
public:
    struct BuiltInEntry {
        ItemType type;
        std::string_view name;
        int32_t id;
    };
    // The built-in table, in the order of every id and name list the catalogue returns.
    static const std::vector<BuiltInEntry>& BuiltInTable();

    ItemCatalog();
    static ItemCatalog& Instance();

    std::optional<ItemKey> GetItemKey(int32_t id) const;
    bool Contains(int32_t id) const;
    // -1 when the type or the name is not in the names table (the player is found by id only).
    int32_t GetId(ItemType type, std::string_view name) const;
    std::vector<int32_t> GetIdsByType(ItemType type) const;
    std::vector<int32_t> GetIdsByType(const std::vector<ItemType>& types) const;
    std::vector<std::string> GetNames(ItemType type) const;
    std::vector<int32_t> GetIdsByName(std::string_view name) const;
    bool HasName(std::string_view name, std::optional<ItemType> type = std::nullopt) const;
    tsl::ordered_map<int32_t, ItemKey> AllDefinitions() const { return ids_; }

    // Adds an id unknown so far under a name unknown in its type; the lists are not rebuilt.
    void AddDefinition(ItemType type, const std::string& name, int32_t id);
    // Adds the entries of `type` in a document of item type name -> (name -> id) whose names are
    // new; the lists are not rebuilt.
    void AddDefinitions(ItemType type, const Engine::Json& document);
    void RebuildLists();

private:
    tsl::ordered_map<int32_t, ItemKey> ids_;
    std::map<ItemType, tsl::ordered_map<std::string, int32_t>> names_;
    std::map<ItemType, std::vector<int32_t>> idsByType_;
    std::map<ItemType, std::vector<std::string>> namesByType_;
};

}  // namespace Quillory
