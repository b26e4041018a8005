/*
 * Loads the view template names of offer groups from JSON and looks them up by group name. Current
 * reads the asset on first use and keeps the result in the world's statics. FromJson turns it into
 * the defaults and a list, dropping unreadable entries one at a time. GetGroupSettings indexes
 * that list on its first named lookup and falls back to the defaults.
 */
#include "economy/shopui/OffersGroupsSettingsStorage.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {

// A missing key leaves its field as it was, while a value that isn't a string fails the whole
// entry. Fields read before the failure stay written, so callers must discard out on false.
bool ReadSettings(const Engine::Json& j, OfferGroupSettings& out) {
    if (!j.is_object()) return false;
    // Each pair ties a JSON key to its member; a further string setting needs one more pair here.
    for (auto [key, field] : {std::pair{"name", &OfferGroupSettings::name},
                              std::pair{"shopBigViewPrefabName", &OfferGroupSettings::shopBigViewPrefabName},
                              std::pair{"lobbyBannerPrefabName", &OfferGroupSettings::lobbyBannerPrefabName},
                              std::pair{"lobbySlotPrefabName", &OfferGroupSettings::lobbySlotPrefabName}}) {
        const auto it = j.find(key);
        if (it == j.end()) continue;
        if (!it->is_string()) return false;
        out.*field = it->get<std::string>();
    }
    return true;
}

}  // namespace

OffersGroupsSettingsStorage OffersGroupsSettingsStorage::FromJson(const Engine::Json& json) {
    OffersGroupsSettingsStorage storage;
    if (!json.is_object()) return storage;
    if (auto d = json.find("defaultSettings"); d != json.end() && !ReadSettings(*d, storage.defaultSettings)) {
        Engine::Debug::LogError("[OffersGroupsSettingsStorage] unreadable default settings were left out");
        // Clears the fields that were filled before the read failed.
        storage.defaultSettings = OfferGroupSettings{};
    }
    if (auto list = json.find("settingsList"); list != json.end() && list->is_array()) {
        for (const auto& e : *list) {
            OfferGroupSettings settings;
            if (!ReadSettings(e, settings)) {
                Engine::Debug::LogError("[OffersGroupsSettingsStorage] an unreadable group was left out");
                continue;
            }
            storage.settingsList.push_back(std::move(settings));
        }
    }
    return storage;
}

OffersGroupsSettingsStorage& OffersGroupsSettingsStorage::Current() {
    auto& s = Engine::World::Current().Statics<OffersGroupsSettingsStorage>();
    if (!s.loaded) {
        const auto json = Engine::World::Current().resources().LoadJson(kResource);
        // A failed load is stored as an empty storage too, so the asset isn't requested again in
        // this world.
        s.loaded = std::make_shared<OffersGroupsSettingsStorage>(json ? FromJson(*json) : OffersGroupsSettingsStorage{});
    }
    return *s.loaded;
}

const OfferGroupSettings& OffersGroupsSettingsStorage::GetGroupSettings(const std::string& name) {
    if (name.empty()) return defaultSettings;
    // The index is built once from copies, so later changes to settingsList don't reach it. As the
    // map stays unchanged afterwards, returned references hold as long as the storage does.
    if (!built_) {
        built_ = true;
        for (const auto& settings : settingsList) {
            if (groupsSettings_.count(settings.name) != 0) {
                Engine::Debug::LogError("OfferGroupSettings dublicates group: " + settings.name);
            }
            groupsSettings_[settings.name] = settings;  // the later entry wins
        }
    }
    const auto it = groupsSettings_.find(name);
    if (it == groupsSettings_.end()) {
        Engine::Debug::LogError("There is nno offer group settings for group: " + name);
        return defaultSettings;
    }
    return it->second;
}

}  // namespace Quillory
