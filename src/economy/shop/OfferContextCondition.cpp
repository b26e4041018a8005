/*
 * Watches inventory and statistics events and raises one shared Completed event when a configured
 * threshold is met. Each condition holds a single connection while subscribed, and its handler
 * tests a shared flag that the destructor clears before touching the object. Completing
 * unsubscribes first and then passes the condition itself to the listeners.
 */
#include "economy/shop/OfferContextCondition.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/AnyStyleNumber.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/PlayerStatisticsSlot.h"

namespace Quillory {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The casts matter: std::tolower is undefined for negative char values, which non-ASCII bytes
    // can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

OfferContextCondition::Statics& OfferContextCondition::S() {
    return Engine::World::Current().Statics<OfferContextCondition>();
}

void OfferContextCondition::Complete() {
    // Unsubscribing before raising keeps changes made by the listeners from completing this
    // condition again.
    Unsubscribe();
    S().Completed.Raise(this);
}

void ItemContextCondition::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    subscription_ = InventoryManager::Instance().ItemObtained.Add(
        [this, alive = alive_](const std::shared_ptr<InventoryItem>& before, const ItemParamsPtr& changed) {
            if (*alive) OnItemChanged(before ? before->Count() : 0, changed);
        });
}

void ItemContextCondition::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    subscription_.Disconnect();
}

void ItemContextCondition::OnItemChanged(int32_t before, const ItemParamsPtr& changed) {
    if (!changed || changed->ItemType() != config_.itemType || !SameIgnoringCase(changed->Name(), config_.itemName)) return;
    auto owned = InventoryManager::Instance().Find(changed);
    // The event carries only the previous item, so the new count is read from the inventory; an
    // item no longer found counts as 0.
    const int32_t after = owned ? owned->Count() : 0;
    // Only an upward crossing counts: with a configured count of 10, going from 8 to 12 passes,
    // from 10 to 12 does not.
    if (before >= config_.itemCount || after < config_.itemCount) return;
    // A non-negative configured owner must match exactly. A negative one accepts an item with
    // owner 0, or one whose owner is itself in the inventory.
    if (config_.itemOwner >= 0) {
        if (changed->Owner() != config_.itemOwner) return;
    } else if (config_.itemType == ItemType::None) {
        Engine::Debug::LogError("Invalid conntext condition " + config_.itemName);
        return;
    } else if (changed->Owner() != 0 && !InventoryManager::Instance().Find(ItemParams::Create(changed->Owner()))) {
        Engine::Debug::LogError(Engine::Format("Something wrong! Can't find {0} item as owner!", changed->Owner()));
        return;
    }
    Complete();
}

void StatContextCondition::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    subscription_ = PlayerStatisticsSlot::StatisticChanged().Add(
        [this, alive = alive_](const std::string& key, const Engine::Json& value) {
            if (*alive) OnStatisticChanged(key, value);
        });
}

void StatContextCondition::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    subscription_.Disconnect();
}

void StatContextCondition::OnStatisticChanged(const std::string& key, const Engine::Json& value) {
    if (key != config_.statKey) return;
    // dump() would put quotes around a string value, so strings are taken as they are.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    auto number = Engine::AnyStyleNumber::ParseFloat(text);
    // Unlike the item condition this tests the level, not a crossing: any change that leaves the
    // value at or above the target completes it.
    if (number && *number >= config_.statCount) Complete();
}

}  // namespace Quillory
