/*
 * Routes the connection layer's settings to a replaceable backend, one NetPreferences per world.
 * Every read and write goes through Get, which creates the encrypted backend on first use if none
 * was set.
 */
#include "net/NetPreferences.h"

#include "net/storage/PrefsStorage.h"
#include "platform/engine/World.h"

namespace Quillory {

// The device's encrypted store.
class NetPreferences::Encrypted : public Backend {
public:
    void SetString(const std::string& key, const std::string& value) override { PrefsStorage::Instance().SetString(key, value); }
    std::optional<std::string> TryGetString(const std::string& key) override {
        std::string v;
        // The bool decides the result, so a stored empty string stays distinct from an absent key.
        return PrefsStorage::Instance().TryGetString(key, v) ? std::optional<std::string>(v) : std::nullopt;
    }
    void SetInt32(const std::string& key, int32_t value) override { PrefsStorage::Instance().SetInt32(key, value); }
    std::optional<int32_t> TryGetInt32(const std::string& key) override {
        int32_t v = 0;
        return PrefsStorage::Instance().TryGetInt32(key, v) ? std::optional<int32_t>(v) : std::nullopt;
    }
};

NetPreferences& NetPreferences::Current() { return Engine::World::Current().Get<NetPreferences>(); }

NetPreferences::Backend& NetPreferences::Get() {
    // A backend set before the first access keeps the encrypted one from being created; setting
    // null brings it back on the next access.
    if (!backend_) backend_ = std::make_shared<Encrypted>();
    return *backend_;
}

void NetPreferences::SetString(const std::string& key, const std::string& value) { Get().SetString(key, value); }
std::optional<std::string> NetPreferences::TryGetString(const std::string& key) { return Get().TryGetString(key); }
void NetPreferences::SetInt32(const std::string& key, int32_t value) { Get().SetInt32(key, value); }
std::optional<int32_t> NetPreferences::TryGetInt32(const std::string& key) { return Get().TryGetInt32(key); }

}  // namespace Quillory
