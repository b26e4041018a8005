/*
 * Builds the current world's slots on first use and runs the operations that span them: hashing,
 * applying server data, exporting, clearing, reloading and saving. Access goes through S(), which
 * fills an ordered list that owns the slots and a map of plain pointers into it. Trees passed in
 * and out are JSON objects keyed by slot id text, with the app version under its own key in the
 * results.
 */
#include "progress/slots/ProgressSlotRegistry.h"

#include <exception>

#include "core/platform/VersionController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberConvert.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progress/slots/ProgressSlotFactory.h"
#include "progress/slots/base/KeptDictionarySlot.h"
#include "progress/slots/base/KeptListSlot.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/slots/base/SelfClearedProgress.h"

namespace Quillory {

// The first call in a world creates the slots; later calls only return the shared state.
ProgressSlotRegistry::Statics& ProgressSlotRegistry::S() {
    auto& s = Engine::World::Current().Statics<ProgressSlotRegistry>();
    if (!s.initialized) {
        // Set before the slots are created, so a call that comes back here while a slot loads does
        // not start a second round.
        s.initialized = true;
        MyPlayerInfo::AccountChanged().Add([] { ClearAllSlots(); }).Detach();
        for (ProgressSlotId id : kSlotRegistrationOrder) {
            auto slot = CreateSlot(id);
            // The pointer stays valid after the move below, because moving a unique_ptr does not
            // move the slot it owns.
            s.byId[id] = slot.get();
            s.ordered.push_back(std::move(slot));
        }
    }
    return s;
}

// The slot class of every id. The slots whose content model belongs to a later feature keep their
// data tree as it is until that feature's class takes their place here.
std::unique_ptr<Slot> ProgressSlotRegistry::CreateSlot(ProgressSlotId id) {
    if (auto slot = ProgressSlotFactory::Create(id)) return slot;
    switch (id) {
        case ProgressSlotId::UtilityIds:
            return Slot::Create<KeptListSlot>(id);
        default:
            return Slot::Create<KeptDictionarySlot>(id);
    }
}

void ProgressSlotRegistry::EnsureInitialized() { (void)S(); }

// Throws std::out_of_range for an id that is not in the registration order.
Slot& ProgressSlotRegistry::Get(ProgressSlotId id) { return *S().byId.at(id); }

const std::vector<std::unique_ptr<Slot>>& ProgressSlotRegistry::Slots() { return S().ordered; }

Engine::Event<>& ProgressSlotRegistry::SlotsCleared() { return S().SlotsCleared; }

Engine::Json ProgressSlotRegistry::Hashes(const std::optional<std::set<std::string>>& ids, bool inSet) {
    Engine::Json result = Engine::Json::object();
    // With no set, the listed form is empty, without even the version, while the except form goes
    // on and hashes every slot.
    if (!ids && inSet) return result;
    result[kVersionKey] = Core::VersionController::AppVersion;
    for (const auto& slot : S().ordered) {
        const std::string text = SlotIdText(slot->SlotId());
        const bool listed = ids && ids->count(text) > 0;
        // One test serves both forms: for slots A, B and C with ids {B}, inSet true takes B and
        // false takes A and C.
        if (listed == inSet) result[text] = slot->Hash();
    }
    return result;
}

Engine::Json ProgressSlotRegistry::SlotHashes(const std::optional<std::set<std::string>>& ids) {
    return Hashes(ids, true);
}

Engine::Json ProgressSlotRegistry::SlotHashesExcept(const std::optional<std::set<std::string>>& ids) {
    return Hashes(ids, false);
}

void ProgressSlotRegistry::ApplyServerSlots(const Engine::Json& slots) {
    if (!slots.is_object()) return;
    auto& s = S();
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        const auto number = Engine::ParseIntegerAnyStyle<int32_t>(it.key());
        // Keys that are not numbers, such as "version_slot", are passed over here.
        if (!number) continue;
        const auto id = SlotIdFromInt(*number);
        if (!id) continue;
        auto found = s.byId.find(*id);
        if (found == s.byId.end()) continue;
        Slot& slot = *found->second;
        // One unreadable slot never stops the others.
        try {
            slot.Apply(it.value());
        } catch (const std::exception& e) {
            Engine::Debug::LogError(Engine::Format("[Slot] {0} data not applied: {1}", slot.Name(), e.what()));
        }
        slot.Save();
    }
}

Engine::Json ProgressSlotRegistry::AllSlotData() {
    Engine::Json result = Engine::Json::object();
    for (const auto& slot : S().ordered) result[SlotIdText(slot->SlotId())] = slot->Data();
    result[kVersionKey] = Core::VersionController::AppVersion;
    return result;
}

Engine::Json ProgressSlotRegistry::DefaultSlotData(const std::set<int32_t>& ids) {
    Engine::Json result = Engine::Json::object();
    auto& s = S();
    for (int32_t number : ids) {
        const auto id = SlotIdFromInt(number);
        if (!id) continue;
        auto found = s.byId.find(*id);
        if (found == s.byId.end()) continue;
        // Must come before Data(), so the tree is read from the prepared slot.
        found->second->PrepareData();
        result[SlotIdText(*id)] = found->second->Data();
    }
    result[kVersionKey] = Core::VersionController::AppVersion;
    return result;
}

std::set<std::string> ProgressSlotRegistry::SlotIdTexts() {
    auto& s = S();
    // Built once per world; the slot list does not change after S() has filled it, so the texts
    // stay right.
    if (!s.idTexts) {
        s.idTexts.emplace();
        for (const auto& slot : s.ordered) s.idTexts->insert(SlotIdText(slot->SlotId()));
    }
    return *s.idTexts;
}

// Also runs on an account change. PlayerInfoSlot has an empty Clear, so the nick and avatar index
// survive this call.
void ProgressSlotRegistry::ClearAllSlots() {
    auto& s = S();
    for (const auto& slot : s.ordered) {
        slot->Clear();
        slot->Save();
    }
    // Raised after the loop, so handlers find every slot already cleared and saved.
    if (s.SlotsCleared.HasHandlers()) s.SlotsCleared.Raise();
    SelfClearedProgress::Add(MyPlayerInfo::PlayerId());
}

void ProgressSlotRegistry::ReloadAllSlots() {
    auto& s = S();
    // No Save is needed, as the data has just come from the store; listeners get the same
    // SlotsCleared event as after a clear.
    for (const auto& slot : s.ordered) slot->Load();
    if (s.SlotsCleared.HasHandlers()) s.SlotsCleared.Raise();
    SelfClearedProgress::Add(MyPlayerInfo::PlayerId());
}

void ProgressSlotRegistry::PrepareAndSaveAll() {
    for (const auto& slot : S().ordered) {
        slot->PrepareData();
        slot->Save();
    }
}

}  // namespace Quillory
