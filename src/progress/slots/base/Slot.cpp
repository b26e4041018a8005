/*
 * Moves a slot's progress between its data tree and the local store, and derives the text and hash
 * used for comparison. Load goes from StoredText through ParseStoredText to Apply; Save goes from
 * Data through SaveText to the store. These steps are virtual, so a slot may replace one and keep
 * the rest, and Hash follows an overridden CanonicalText.
 */
#include "progress/slots/base/Slot.h"

#include <exception>

#include "core/settings/Defs.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "progress/slots/base/SlotHasher.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

std::string Slot::Compact(const Engine::Json& value) {
    return value.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

std::string Slot::ToJson() { return Compact(Data()); }

std::string Slot::CanonicalText() { return SlotHasher::CanonicalText(Data()); }

std::string Slot::Hash() { return SlotHasher::Hash(CanonicalText()); }

const std::string& Slot::StorageKey() {
    // Built on first use because Name() is virtual and cannot reach the derived class from this
    // base's constructor.
    if (storageKey_.empty()) storageKey_ = "SlotData_" + Name();
    return storageKey_;
}

const std::string& Slot::OfflineStorageKey() {
    if (offlineStorageKey_.empty()) offlineStorageKey_ = "SlotOfflineData_" + Name();
    return offlineStorageKey_;
}

std::string Slot::StoredText() {
    auto& prefs = PrefsStorage::Instance();
    if (!prefs.HasString(StorageKey())) prefs.SetString(StorageKey(), "{}");
    return prefs.GetStringOrDefault(StorageKey(), "{}");
}

std::optional<Engine::Json> Slot::ParseStoredText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    Engine::Json value = Engine::JsonText::Parse(text, nullptr, false);
    // The parser is told not to throw and marks bad text as discarded. The text "null" is valid
    // JSON, so it passes and reaches Apply.
    if (value.is_discarded()) return std::nullopt;
    return value;
}

void Slot::Load() {
    const std::string text = StoredText();
    const auto value = ParseStoredText(text);
    if (!value) {
        Engine::Debug::LogError("data == null");
        return;
    }
    Apply(*value);
}

std::string Slot::SaveText() {
    const Engine::Json data = Data();
    if (data.is_null()) return {};
    return data.dump();  // throws on invalid UTF-8; Save reports it
}

void Slot::Save() {
    try {
        // The text is complete before the first write, so a throw here leaves the stored copy as
        // it was.
        const std::string text = SaveText();
        if (text.empty()) {
            Engine::Debug::LogError("save slot dataDict == null");
            return;
        }
        auto& prefs = PrefsStorage::Instance();
        prefs.SetString(StorageKey(), text);
        if (!OfflineStorageKey().empty() && Core::Defs::IsOfflineMode()) prefs.SetString(OfflineStorageKey(), text);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in slot save: {0}", e.what()));
    }
}

}  // namespace Quillory
