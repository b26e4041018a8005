/*
 * Reads and writes a list of ids as JSON text under a given preference key; Write replaces the
 * whole list.
 */
#include "social/clans/ClanStoredIds.h"

#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"

namespace Quillory::Clans {

std::vector<std::string> ClanStoredIds::Read(const std::string& key) {
    const std::string text = PrefsStorage::Instance().GetStringOrDefault(key, "[]");
    // Parsing is told not to throw: broken text gives a value that is no array and takes the error
    // path below.
    const auto list = Engine::JsonText::Parse(text, nullptr, false);
    std::vector<std::string> ids;
    if (!list.is_array()) {
        Engine::Debug::LogError("[Clans] stored list " + key + " is not an array; taken as empty");
        return ids;
    }
    for (const auto& id : list) {
        // Only the bad entry is dropped: ["a", 5, "b"] gives a and b.
        if (!id.is_string()) {
            Engine::Debug::LogError("[Clans] stored list " + key + " holds a value that is no id; it is skipped");
            continue;
        }
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

void ClanStoredIds::Write(const std::string& key, const std::vector<std::string>& ids) {
    PrefsStorage::Instance().SetString(key, Engine::Json(ids).dump());
}

}  // namespace Quillory::Clans
