#include "net/storage/PrefsStorage.h"

#include "net/storage/IosKeyValueStore.h"
#include "net/storage/Storager.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Quillory {

PrefsStorage& PrefsStorage::Instance() { return Engine::World::Current().Get<PrefsStorage>(); }

Storager& PrefsStorage::StoragerInstance() { return Storager::Instance(); }
IosKeyValueStore& PrefsStorage::IosStore() { return IosKeyValueStore::Instance(); }

void PrefsStorage::SetString(const std::string& key, const std::string& value) {
    if (UseIosStore()) return IosStore().Set(key, value);
    Storager::Instance().SetString(key, value);
}

void PrefsStorage::SetInt32(const std::string& key, int32_t value) {
    if (UseIosStore()) return IosStore().Set(key, Engine::FormatArg(value).ToString());
    Storager::Instance().SetInt32(key, value);
}

bool PrefsStorage::TryGetString(const std::string& key, std::string& value) {
    if (UseIosStore()) {
        value.clear();
        return false;
    }
    return Storager::Instance().TryGetString(key, value);
}

bool PrefsStorage::TryGetInt32(const std::string& key, int32_t& value) {
    value = 0;
    if (UseIosStore()) return false;
    return Storager::Instance().TryGetInt32(key, value);
}

std::string PrefsStorage::GetStringOrDefault(const std::string& key, const std::string& defaultValue) {
    if (UseIosStore()) return defaultValue;
    return Storager::Instance().GetStringOrDefault(key, defaultValue);
}

std::string PrefsStorage::GetStringOrEmpty(const std::string& key) { return GetStringOrDefault(key, std::string()); }

int32_t PrefsStorage::GetInt32OrDefault(const std::string& key, int32_t defaultValue) {
    if (UseIosStore()) return defaultValue;
    return Storager::Instance().GetInt32OrDefault(key, defaultValue);
}

bool PrefsStorage::HasInt32(const std::string& key) { return !UseIosStore() && Storager::Instance().HasInt32(key); }

bool PrefsStorage::HasString(const std::string& key) { return !UseIosStore() && Storager::Instance().HasString(key); }

bool PrefsStorage::RemoveInt32(const std::string& key) {
    return !UseIosStore() && Storager::Instance().RemoveInt32(key);
}

bool PrefsStorage::RemoveString(const std::string& key) {
    return !UseIosStore() && Storager::Instance().RemoveString(key);
}

void PrefsStorage::Save() {
    if (!UseIosStore()) Storager::Instance().Save();
}

void PrefsStorage::DeleteAll() {
    if (!UseIosStore()) Storager::Instance().DeleteAll();
}

}  // namespace Quillory
