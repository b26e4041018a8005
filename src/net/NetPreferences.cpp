#include "net/NetPreferences.h"

#include "engine/World.h"

namespace Quillory {

class NetPreferences::Memory : public Backend {
public:
    void SetString(const std::string& key, const std::string& value) override { strings_[key] = value; }
    std::optional<std::string> TryGetString(const std::string& key) override {
        auto it = strings_.find(key);
        return it == strings_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void SetInt32(const std::string& key, int32_t value) override { ints_[key] = value; }
    std::optional<int32_t> TryGetInt32(const std::string& key) override {
        auto it = ints_.find(key);
        return it == ints_.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }

private:
    std::unordered_map<std::string, std::string> strings_;
    std::unordered_map<std::string, int32_t> ints_;
};

NetPreferences& NetPreferences::Current() { return Engine::World::Current().Get<NetPreferences>(); }

NetPreferences::Backend& NetPreferences::Get() {
    if (!backend_) backend_ = std::make_shared<Memory>();
    return *backend_;
}

void NetPreferences::SetString(const std::string& key, const std::string& value) { Get().SetString(key, value); }
std::optional<std::string> NetPreferences::TryGetString(const std::string& key) { return Get().TryGetString(key); }
void NetPreferences::SetInt32(const std::string& key, int32_t value) { Get().SetInt32(key, value); }
std::optional<int32_t> NetPreferences::TryGetInt32(const std::string& key) { return Get().TryGetInt32(key); }

}  // namespace Quillory
