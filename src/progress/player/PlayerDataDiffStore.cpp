#include "progress/player/PlayerDataDiffStore.h"

#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Player {

using Engine::Json;

PlayerDataDiffStore::PlayerDataDiffStore() {
    const std::string text = PrefsStorage::Instance().GetStringOrDefault(kStoreKey, "{}");
    const Json parsed = Engine::JsonText::Parse(text, nullptr, false);
    if (parsed.is_object()) {
        values_ = parsed;
    } else if (parsed.is_array() && !parsed.empty() && parsed[0].is_object()) {
        values_ = parsed[0];
    } else if (parsed.is_discarded()) {
        Engine::Debug::LogError("[PlayerDataDiffStore] stored copy is not JSON; starting empty");
    }
}

void PlayerDataDiffStore::Merge(const Json& record) {
    if (!record.is_object()) return;
    for (auto it = record.begin(); it != record.end(); ++it) values_[it.key()] = it.value();
    PrefsStorage::Instance().SetString(kStoreKey, values_.dump());
}

void PlayerDataDiffStore::Clear() {
    values_ = Json::object();
    PrefsStorage::Instance().RemoveString(kStoreKey);
}

// Whether value is still to be sent beside the saved one; sent is what goes out.
bool PlayerDataDiffStore::Differs(const Json& saved, const Json& value, Json& sent) {
    sent = value;
    if (saved.is_string()) return !(value.is_string() && value == saved);
    // Numbers compare by value, whole or not; a number replaced by another kind is a change.
    if (saved.is_number()) return !value.is_number() || value.get<double>() != saved.get<double>();
    if (saved.is_array()) {
        if (!value.is_array()) return false;
        sent = Json::array();
        for (const auto& element : value) {
            // A map is never found in the saved list, so lists of maps always go out whole.
            bool held = false;
            if (!element.is_object()) {
                for (const auto& old : saved) {
                    if (old.is_number() && element.is_number() ? old.get<double>() == element.get<double>()
                                                               : old == element) {
                        held = true;
                        break;
                    }
                }
            }
            if (!held) sent.push_back(element);
        }
        return true;
    }
    // A confirmed null differs from any present value.
    if (saved.is_null()) return !value.is_null();
    return false;
}

Json PlayerDataDiffStore::Diff(const Json& record) const {
    Json result = Json::object();
    if (!record.is_object()) return result;
    for (auto it = record.begin(); it != record.end(); ++it) {
        auto saved = values_.find(it.key());
        if (saved == values_.end()) {
            result[it.key()] = it.value();
            continue;
        }
        Json sent;
        if (Differs(*saved, it.value(), sent)) result[it.key()] = std::move(sent);
    }
    return result;
}

}  // namespace Quillory::Player
