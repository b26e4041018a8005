/*
 * Passes map calls straight to the current PlayerPrefs and caches no values, so callers see
 * whatever the preferences hold at that moment.
 */
#include "net/storage/PlatformPrefsMap.h"

#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

std::shared_ptr<PlatformPrefsMap> PlatformPrefsMap::Shared() {
    auto& s = Engine::World::Current().Statics<PlatformPrefsMap>();
    // Created on first request and kept in the current world's statics, so all callers in one
    // world share one map.
    if (!s.shared) s.shared = std::make_shared<PlatformPrefsMap>();
    return s.shared;
}

void PlatformPrefsMap::Set(const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::Current().SetString(key, value);
}

bool PlatformPrefsMap::ContainsKey(const std::string& key) { return Engine::PlayerPrefs::Current().HasKey(key); }

bool PlatformPrefsMap::TryGetValue(const std::string& key, std::string& value) {
    auto& prefs = Engine::PlayerPrefs::Current();
    // Asking HasKey first tells a stored empty string from an absent key.
    if (!prefs.HasKey(key)) {
        value.clear();
        return false;
    }
    value = prefs.GetString(key);
    return true;
}

bool PlatformPrefsMap::Remove(const std::string& key) {
    Engine::PlayerPrefs::Current().DeleteKey(key);
    // True even if the key was absent, so the result does not show whether an entry existed.
    return true;
}

void PlatformPrefsMap::Save() { Engine::PlayerPrefs::Current().Save(); }

void PlatformPrefsMap::DeleteAll() { Engine::PlayerPrefs::Current().DeleteAll(); }

}  // namespace Quillory
