/*
 * Keeps item counts in nested tables keyed by owner, type number and id, and builds item objects
 * from them on demand. counts_ is the truth that Data writes and ApplyDictionary reads; objects_
 * is a cache that GetItem brings in step with it. Adding and removing touch counts_ alone, so an
 * object already handed out keeps its old count until GetItem is asked again.
 */
#include "progress/slots/ItemsSlot.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "progress/data/SaturatingMath.h"
#include "progress/items/ItemTypeRegistry.h"
#include "progress/slots/base/SlotValue.h"

namespace Quillory {

namespace {

// The middle key of both tables and of the saved tree. It is the numeric value of the item type,
// so renumbering the types would detach saved counts from their items.
int32_t TypeKey(ItemParams& reference) { return static_cast<int32_t>(reference.CachedType()); }

}  // namespace

// Owner, type and id numbers become text because JSON object keys are text.
Engine::Json ItemsSlot::Data() {
    Engine::Json tree = Engine::Json::object();
    for (const auto& [owner, types] : counts_) {
        Engine::Json ownerTree = Engine::Json::object();
        for (const auto& [type, ids] : types) {
            Engine::Json typeTree = Engine::Json::object();
            for (const auto& [id, count] : ids) typeTree[std::to_string(id)] = count;
            ownerTree[std::to_string(type)] = std::move(typeTree);
        }
        tree[std::to_string(owner)] = std::move(ownerTree);
    }
    Engine::Json queue = Engine::Json::array();
    for (int32_t b : batches_) queue.push_back(b);
    // Cannot collide with an owner, whose key is a number written as text.
    tree["v"] = std::move(queue);
    return tree;
}

void ItemsSlot::Clear() {
    counts_.clear();
    objects_.clear();
    batches_.clear();
}

// Builds the starting inventory from nothing. The Clear matters because AddConsumable adds to what
// is stored: without it a second call would turn the player level from 1 into 2.
void ItemsSlot::PrepareData() {
    Clear();
    AddConsumable(*ItemParams::Create(kPlayerLevel, 1));
    for (int32_t cat : kStartingCats) {
        AddSingle(*ItemParams::Create(cat));
        for (int32_t stat : kNewCatStats) {
            // The stats are stored under the cat as owner, so 2003 and 6003 each get a count of 1
            // in the table of owner 9002, apart from the items created without an owner being set.
            auto item = ItemParams::Create(stat, 1);
            item->SetOwner(cat);
            AddConsumable(*item);
        }
    }
    AddSingle(*ItemParams::Create(kStartingChest));
}

// Uses find at each level rather than the index operator, so asking about an unknown item creates
// no empty tables. A miss at any level counts as 0.
int32_t ItemsSlot::CountOf(ItemParams& reference) const {
    const auto owner = counts_.find(reference.Owner());
    if (owner == counts_.end()) return 0;
    const auto type = owner->second.find(TypeKey(reference));
    if (type == owner->second.end()) return 0;
    const auto id = type->second.find(reference.Id());
    return id == type->second.end() ? 0 : id->second;
}

// The index operators start a missing id at 0, so adding 3 to an unknown item stores 3, and adding
// 2 more stores 5.
void ItemsSlot::AddConsumable(ItemParams& reference) {
    auto& count = counts_[reference.Owner()][TypeKey(reference)][reference.Id()];
    count = SaturatingMath::Add(count, reference.Count());
}

bool ItemsSlot::AddSingle(ItemParams& reference) {
    // Held means a stored count of at least 1. The caller's reference is changed only when this
    // test lets the item through.
    if (GetItem(reference)) return false;
    reference.SetCount(1);
    AddConsumable(reference);
    return true;
}

bool ItemsSlot::Remove(ItemParams& reference) {
    if (reference.Count() <= 0) return false;
    if (CountOf(reference) < reference.Count()) return false;
    // The finds below need no end checks: CountOf has just shown that the entry exists with at
    // least the positive count asked for. value() is used because an ordered_map iterator gives
    // only const access through second.
    auto owner = counts_.find(reference.Owner());
    auto type = owner.value().find(TypeKey(reference));
    auto id = type.value().find(reference.Id());
    id.value() -= reference.Count();
    // With 5 held, removing 5 brings the entry to 0 and erases it, then its type table and owner
    // table if they became empty, so Data writes no leftovers. The inner table must go first,
    // since each emptiness test depends on the erase before it.
    if (id->second == 0) {
        type.value().erase(id);
        if (type->second.empty()) {
            owner.value().erase(type);
            if (owner->second.empty()) counts_.erase(owner);
        }
    }
    return true;
}

// Returns the cached object while its count matches the table and replaces it otherwise. If the
// table holds 5 and the cached object counts 3, a new object with 5 takes its place, and holders
// of the old pointer keep the one with 3. For a count of 0 a cache entry may still be made, but
// the result is null.
std::shared_ptr<InventoryItem> ItemsSlot::GetItem(ItemParams& reference) {
    const int32_t n = CountOf(reference);
    auto& slot = objects_[reference.Owner()][TypeKey(reference)][reference.Id()];
    if (!slot) slot = ItemTypeRegistry::CreateItem(reference);
    // A new object made from the caller's reference is brought to the stored count as well.
    if (slot && slot->Count() != n) {
        auto fresh = ItemParams::Create(reference.Id(), n);
        fresh->SetOwner(reference.Owner());
        slot = ItemTypeRegistry::CreateItem(*fresh);
    }
    return slot && slot->Count() >= 1 ? slot : nullptr;
}

std::vector<std::shared_ptr<InventoryItem>> ItemsSlot::ListItems(ItemType type, int32_t owner) {
    std::vector<std::shared_ptr<InventoryItem>> list;
    const auto o = counts_.find(owner);
    if (o == counts_.end()) return list;
    const auto t = o->second.find(static_cast<int32_t>(type));
    if (t == o->second.end()) return list;
    std::vector<int32_t> ids;
    for (const auto& entry : t->second) ids.push_back(entry.first);
    // The ids were copied first, so no iterator into counts_ is held while GetItem creates
    // objects.
    for (int32_t id : ids) {
        auto reference = ItemParams::Create(id);
        reference->SetOwner(owner);
        if (auto item = GetItem(*reference)) list.push_back(std::move(item));
    }
    return list;
}

// Makes a new reference for each entry, with its owner set separately because Create gets only id
// and count. Changing the returned references does not change the tables.
std::vector<ItemParamsPtr> ItemsSlot::AllItems() const {
    std::vector<ItemParamsPtr> all;
    for (const auto& [owner, types] : counts_) {
        for (const auto& [type, ids] : types) {
            for (const auto& [id, count] : ids) {
                auto reference = ItemParams::Create(id, count);
                reference->SetOwner(owner);
                all.push_back(std::move(reference));
            }
        }
    }
    return all;
}

// Replaces the counts and the queue but leaves objects_ alone, because GetItem compares counts and
// renews what no longer matches. An exception ends the whole reading: counts taken before it stay,
// and the queue, which is read last, is empty if it was not reached.
void ItemsSlot::ApplyDictionary(const Engine::Json& dictionary) {
    counts_.clear();
    batches_.clear();
    bool readCount = false;
    bool usableQueue = false;
    try {
        for (auto o = dictionary.begin(); o != dictionary.end(); ++o) {
            // Also steps over the "v" array, whose key is no owner number.
            if (!o.value().is_object()) continue;
            const int32_t owner = SlotValue::KeyToInt32(o.key());
            for (auto t = o.value().begin(); t != o.value().end(); ++t) {
                if (!t.value().is_object()) continue;
                const int32_t type = SlotValue::KeyToInt32(t.key());
                for (auto i = t.value().begin(); i != t.value().end(); ++i) {
                    const int32_t id = SlotValue::KeyToInt32(i.key());
                    const int32_t count = SlotValue::ToInt32(i.value());
                    // If two keys convert to the same number, the count read first stays.
                    counts_[owner][type].try_emplace(id, count);
                    readCount = true;
                }
            }
        }
        const auto v = dictionary.find("v");
        if (v != dictionary.end() && v->is_array()) {
            usableQueue = true;
            for (const auto& e : *v) batches_.push_back(SlotValue::ToInt32(e));
        }
        // An empty dictionary is a valid empty inventory, and so is one with just an empty "v"
        // array. Only a non-empty tree that gave neither a count nor a queue array is reported.
        if (!usableQueue && !readCount && !dictionary.empty()) {
            Engine::Debug::LogError("Parsing ItemsSlotError: Incorrect data format!");
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Parsing ItemsSlotError: ") + e.what());
    }
}

}  // namespace Quillory
