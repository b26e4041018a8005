#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/config/EmbeddedConfigEntry.h"
#include "platform/engine/Json.h"

namespace Quillory {

enum class ConfigPlatform : int32_t { Unknown = -1, None = 0, Amazon = 1, Android = 2, Ios = 3, Test = 4 };

// The per-platform set of default documents shipped with the client: a template whose root object
// carries an "EmbeddedConfig" component with `_configPlatform` and `Configs`. Read-only at run time.
class EmbeddedConfig {
public:
    static constexpr const char* kComponentType = "EmbeddedConfig";

    EmbeddedConfig(ConfigPlatform platform, std::vector<EmbeddedConfigEntry> configs);

    // The set at the resource path; null, with a tagged error, when it is missing or malformed.
    static std::shared_ptr<const EmbeddedConfig> Load(const std::string& resourcePath);
    // Reads the component out of a template's object tree; throws std::runtime_error when malformed.
    static std::shared_ptr<const EmbeddedConfig> FromTemplate(const Engine::Json& root);

    ConfigPlatform Platform() const { return _configPlatform; }
    const std::vector<EmbeddedConfigEntry>& Configs() const { return Configs_; }
    // The entry of the id (the last one listed wins); null when absent.
    const EmbeddedConfigEntry* Find(ConfigId id) const;

private:
    // With an owner, the entries share their texts out of the owner's tree instead of copying them.
    static std::shared_ptr<const EmbeddedConfig> Read(const Engine::Json& root, const std::shared_ptr<const Engine::Json>& owner);

    ConfigPlatform _configPlatform;
    std::vector<EmbeddedConfigEntry> Configs_;
    std::unordered_map<ConfigId, size_t> byId_;
};

}  // namespace Quillory
