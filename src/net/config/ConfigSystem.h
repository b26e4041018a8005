#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/collections/Map.h"
#include "core/logging/FeatureLogger.h"
#include "net/WebSocketCallback.h"
#include "net/config/ConfigDescriptor.h"
#include "net/config/ConfigId.h"
#include "net/config/EmbeddedConfig.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

namespace Quillory {

// The client's remote configuration documents: subscribes to "config_info_v2" with the hash of each
// held copy, stores delivered texts per application version in the encrypted store, and serves the
// stored text or the shipped default. One instance per world, main thread only.
class ConfigSystem {
public:
    static constexpr const char* kTopic = "config_info_v2";
    static constexpr const char* kPathPrefix = "ConfigSystem.Path.";
    static constexpr const char* kVersionPrefix = "ConfigSystem.Version.";
    static constexpr const char* kIndexKey = "ConfigSystem.RetrievedConfigIndex";

    using Handler = std::function<void(const ConfigDescriptor&)>;
    using Token = Engine::Event<const ConfigDescriptor&>::Token;

    struct Statics {
        std::unique_ptr<ConfigSystem> instance;
    };

    ConfigSystem();
    ~ConfigSystem();
    ConfigSystem(const ConfigSystem&) = delete;
    ConfigSystem& operator=(const ConfigSystem&) = delete;

    // Creates the world's instance once; a second call does nothing.
    static void Init();
    // The instance, created on first access.
    static ConfigSystem& Instance();
    // The instance when it exists; never creates one.
    static ConfigSystem* Existing();

    // Each handler runs under its own error guard.
    static Token AddConfigReceived(Handler handler);
    static void RemoveConfigReceived(Token token);

    static std::string GetConfigJson(ConfigId id);
    static std::string GetRequestHash(ConfigId id);
    static std::string GetEmbeddedJson(ConfigId id);
    static std::string GetEmbeddedHash(ConfigId id);
    // "<enumerator>_v_<version>"; empty for None or a value outside the enumeration.
    static std::string GetConfigName(ConfigId id);
    // None for an empty text or a text that is no document name.
    static ConfigId GetConfigId(const std::string& name);
    // The two-way table of every document id (ascending) and its name.
    static const Map<ConfigId, std::string>& Names();
    // "Test" with verbose logging or a stored sign-in address; otherwise by the runtime platform.
    static std::string PlatformName();

    // The hooks of the matchmaking code: deliveries pause while a match is being started.
    static void OnMatchmakingStarted();
    static void OnMatchmakingAborted();

    bool IsReceived() const { return isReceived_; }
    bool IsSubscribed() const { return subscribed_; }
    void SetSubscribed(bool on);
    // While subscribed, announces the id as delivered under the given version's name.
    void NotifyConfigReceived(ConfigId id, std::string_view version);

    const Engine::Json& RetrievedConfigIndex();
    const EmbeddedConfig* GetEmbeddedConfig();

    // The persistent handler of "config_info_v2" deliveries.
    void OnConfigInfo(const Engine::Json* payload);

private:
    static Statics& S();
    std::string RequestHash(const std::string& name);
    std::string ConfigJson(ConfigId id);
    void Raise(const ConfigDescriptor& descriptor);

    Core::FeatureLogger logger_{"ConfigSystem"};
    Core::FeatureLogger socketLogger_{"ConfigSystem.OnWebS_ocketCallback"};
    Engine::Event<const ConfigDescriptor&> configReceived_;
    WebSocketCallback onConfigInfo_;
    std::optional<Engine::Json> index_;
    std::shared_ptr<const EmbeddedConfig> embedded_;
    bool embeddedLoaded_ = false;
    bool subscribed_ = false;
    bool isReceived_ = false;
};

}  // namespace Quillory
