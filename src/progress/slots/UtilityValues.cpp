/*
 * Changes the two utility slots and tells the server about it. A change goes into the slot found
 * through the registry, and if it took effect, Report or ReportId saves that slot and then queues
 * a command built from the change kind and the entry. Calls that change nothing, such as removing
 * an absent key, end before the save.
 */
#include "progress/slots/UtilityValues.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Debug.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/UtilityChange.h"
#include "progress/slots/base/ProgressCommandSink.h"

namespace Quillory {

namespace {

template <class T>
T& SlotOf(ProgressSlotId id) {
    auto* slot = ProgressSlotRegistry::GetAs<T>(id);
    // GetAs gives a pointer that may be null; throwing here lets the callers work with a plain
    // reference.
    if (!slot) throw std::logic_error("utility slot of the wrong class");
    return *slot;
}

void Report(UtilityChange change, UtilityKey key, const Engine::Json& value) {
    auto& slot = UtilityValues::Dictionary();
    slot.Save();
    Engine::Json entry = Engine::Json::object();
    // The key travels as decimal text: adding 5 under AvailableTokens gives {"1":{"1":5}}, the
    // outer "1" being UtilityChange::Add.
    entry[std::to_string(static_cast<int32_t>(key))] = value;
    ProgressCommandSink::Queue(Engine::Json{{UtilityChangeText(change), entry}},
                               ProgressCommand::UpdateUtilityDictionaryValue, &slot);
}

void ReportId(UtilityChange change, int32_t id) {
    auto& slot = UtilityValues::Ids();
    slot.Save();
    // Here the id itself is the value, as text: adding id 42 gives {"1":"42"}.
    ProgressCommandSink::Queue(Engine::Json{{UtilityChangeText(change), std::to_string(id)}},
                               ProgressCommand::UpdateUtilityIds, &slot);
}

}  // namespace

UtilityDictionarySlot& UtilityValues::Dictionary() {
    return SlotOf<UtilityDictionarySlot>(ProgressSlotId::UtilityDictionary);
}

UtilityIdsSlot& UtilityValues::Ids() { return SlotOf<UtilityIdsSlot>(ProgressSlotId::UtilityIds); }

void UtilityValues::AddUtilityValue(UtilityKey key, const std::optional<Engine::Json>& value) {
    if (key == UtilityKey::None) {
        Engine::Debug::LogError("Tring to Add NONE key");
        return;
    }
    auto& slot = Dictionary();
    const auto k = static_cast<int32_t>(key);
    if (value) {
        // The old value is not compared, so writing an equal value again is still saved and
        // queued.
        slot.Set(k, *value);
    } else if (!slot.Remove(k)) {
        return;
    }
    Report(UtilityChange::Add, key, value ? *value : Engine::Json());
}

void UtilityValues::RemoveUtilityValue(UtilityKey key, const Engine::Json& value) {
    if (key == UtilityKey::None) {
        Engine::Debug::LogError("Tring to Remove NONE key");
        return;
    }
    // The value passed in is not checked against the stored one; it only goes into the command.
    if (!Dictionary().Remove(static_cast<int32_t>(key))) return;
    Report(UtilityChange::Remove, key, value);
}

void UtilityValues::AddUtilityId(int32_t id) {
    // AddId is false for an id already in the set, so a repeated add costs neither a save nor a
    // command.
    if (Ids().AddId(id)) ReportId(UtilityChange::Add, id);
}

void UtilityValues::RemoveUtilityId(int32_t id) {
    if (Ids().RemoveId(id)) ReportId(UtilityChange::Remove, id);
}

}  // namespace Quillory
