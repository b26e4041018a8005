/*
 * Delivers remote configuration documents from the server to their readers, with a copy shipped in
 * the app as the fallback. SetSubscribed sends the hash of each known document over the socket,
 * and the answers reach OnConfigInfo, which stores text, app version and hash in PrefsStorage
 * before it tells the handlers. ConfigJson later reads the stored text, or the embedded one when
 * the stored copy is absent or belongs to another app version. Authorisation, lobby loading and
 * matchmaking switch the subscription on and off; the single instance lives in the world's
 * statics.
 */
#include "net/config/ConfigSystem.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/collections/ListPool.h"
#include "core/platform/StorePlatform.h"
#include "core/platform/VersionController.h"
#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "net/AuthorizationSettings.h"
#include "net/AuthorizationState.h"
#include "net/SocketDataUtils.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

using Engine::Json;

namespace {

std::string AppVersion() { return Core::VersionController::AppVersion; }

std::string JsonTypeName(const Json& v) {
    if (v.is_null()) return "null";
    return v.type_name();
}

}  // namespace

ConfigSystem::Statics& ConfigSystem::S() { return Engine::World::Current().Statics<ConfigSystem>(); }

void ConfigSystem::Init() {
    auto& s = S();
    if (!s.instance) s.instance = std::make_unique<ConfigSystem>();
}

ConfigSystem& ConfigSystem::Instance() {
    Init();
    return *S().instance;
}

// Unlike Instance, this creates nothing and accepts having no current world, so late callbacks can
// use it during teardown.
ConfigSystem* ConfigSystem::Existing() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<ConfigSystem>().instance.get() : nullptr;
}

ConfigSystem::ConfigSystem() {
    // This and the handlers below capture no pointer and look the instance up when called, so one
    // that outlives the instance does nothing.
    onConfigInfo_ = WebSocketCallback([](const Json* data, const SocketPayload&, const SocketAttachments&) {
        if (auto* cs = Existing()) cs->OnConfigInfo(data);
    });
    auto& auth = AuthorizationState::Current();
    auth.Deauthorized.Add([] {
        if (auto* cs = Existing()) {
            cs->isReceived_ = false;
            cs->SetSubscribed(false);
        }
    }).Detach();
    // Authorisation and lobby loading both ask for the subscription. Whichever comes second
    // returns at once if the first one succeeded, and tries again if it did not.
    auth.Authorized.Add([] {
        if (auto* cs = Existing()) cs->SetSubscribed(true);
    }).Detach();
    Core::SceneLoader::AddLobbyLoadingHandler([] {
        if (auto* cs = Existing()) cs->SetSubscribed(true);
    });
}

ConfigSystem::~ConfigSystem() = default;

void ConfigSystem::OnMatchmakingStarted() {
    if (auto* cs = Existing()) cs->SetSubscribed(false);
}

void ConfigSystem::OnMatchmakingAborted() {
    if (auto* cs = Existing()) cs->SetSubscribed(true);
}

ConfigSystem::Token ConfigSystem::AddConfigReceived(Handler handler) {
    auto& self = Instance();
    // Each handler gets its own try block, so one that throws is logged and the others still run.
    // Capturing self by reference works because the wrapper is held by self's own event.
    return self.configReceived_.Add([&self, h = std::move(handler)](const ConfigDescriptor& d) {
        try {
            h(d);
        } catch (const std::exception& e) {
            self.socketLogger_.LogError(
                Engine::Format("Failed to invoke handler for {0}: {1}", "ConfigId", ToString(d.ConfigId())));
            self.socketLogger_.LogException(e);
        } catch (...) {
            self.socketLogger_.LogError(
                Engine::Format("Failed to invoke handler for {0}: {1}", "ConfigId", ToString(d.ConfigId())));
        }
    }).Detach();
}

void ConfigSystem::RemoveConfigReceived(Token token) {
    if (auto* cs = Existing()) cs->configReceived_.Remove(token);
}

const Map<ConfigId, std::string>& ConfigSystem::Names() {
    // A read-only table, the same for every world.
    static const Map<ConfigId, std::string> names = [] {
        Map<ConfigId, std::string> m;
        // Builds the full name, for example "BattlePass_v_1". The table is read in both
        // directions, so full names must be unique.
        for (const auto& e : kConfigIds) m.Add(e.id, std::string(e.name) + "_v_" + std::string(ConfigVersions::Of(e.id)));
        return m;
    }();
    return names;
}

std::string ConfigSystem::GetConfigName(ConfigId id) {
    const auto& f = Names().Forward();
    auto it = f.find(id);
    return it == f.end() ? std::string() : it->second;
}

ConfigId ConfigSystem::GetConfigId(const std::string& name) {
    if (name.empty()) return ConfigId::None;
    const auto& r = Names().Reverse();
    auto it = r.find(name);
    return it == r.end() ? ConfigId::None : it->second;
}

// The name picks the embedded resource and, in lower case, goes into the subscription message. The
// "Test" condition is checked first and wins over the real device; a platform that is neither iOS
// nor Android gives an empty text.
std::string ConfigSystem::PlatformName() {
    if (Core::Defs::IsVerboseLogging || AuthorizationSettings::HasAuthorizationUrl()) return "Test";
    const int32_t code = Core::StorePlatform::RuntimePlatformCode();
    if (code == Core::StorePlatform::IPhonePlatformCode) return "Ios";
    if (code == Core::StorePlatform::AndroidPlatformCode) {
        return Core::Defs::AndroidEdition == Core::Defs::RuntimeAndroidEdition::Amazon ? "Amazon" : "Android";
    }
    return std::string();
}

const EmbeddedConfig* ConfigSystem::GetEmbeddedConfig() {
    if (!embeddedLoaded_) {
        // Set before loading, so a failed load is not repeated on each lookup. The platform name
        // is therefore read only once, at the first call.
        embeddedLoaded_ = true;
        embedded_ = EmbeddedConfig::Load("config/EmbeddedConfig." + PlatformName());
    }
    return embedded_.get();
}

std::string ConfigSystem::GetEmbeddedJson(ConfigId id) {
    const auto* ec = Instance().GetEmbeddedConfig();
    const auto* e = ec ? ec->Find(id) : nullptr;
    return e ? e->ConfigJson() : std::string();
}

std::string ConfigSystem::GetEmbeddedHash(ConfigId id) {
    const auto* ec = Instance().GetEmbeddedConfig();
    const auto* e = ec ? ec->Find(id) : nullptr;
    return e ? e->ConfigHash() : std::string();
}

// Maps full document names to the hashes of stored copies. It is parsed from storage on first use
// and then kept in index_, which is set whenever this returns; an empty or unreadable text gives
// an empty object.
const Json& ConfigSystem::RetrievedConfigIndex() {
    if (index_) return *index_;
    auto& store = PrefsStorage::Instance();
    std::string text;
    if (store.TryGetString(kIndexKey, text)) {
        if (!text.empty()) {
            Json parsed = Engine::JsonText::Parse(text, nullptr, false);
            if (parsed.is_object()) {
                index_ = std::move(parsed);
            } else {
                socketLogger_.LogError("Stored config index is not a JSON object; starting empty");
            }
        }
    } else {
        store.SetString(kIndexKey, std::string());
    }
    if (!index_) index_ = Json::object();
    return *index_;
}

std::string ConfigSystem::RequestHash(const std::string& name) {
    if (name.empty()) return std::string();
    auto& store = PrefsStorage::Instance();
    // A copy saved under another app version does not count: saved by 1.4 and read by 1.5, the
    // hash is empty. ConfigJson applies the same test to the text, so hash and text are dropped
    // together.
    if (store.GetStringOrEmpty(kVersionPrefix + name) != AppVersion()) return std::string();
    const Json& index = RetrievedConfigIndex();
    auto it = index.find(name);
    // A null entry counts as missing and falls through to the embedded hash; an entry that is not
    // a string is returned as its JSON text.
    if (it != index.end() && !it->is_null()) return it->is_string() ? it->get<std::string>() : it->dump();
    return GetEmbeddedHash(GetConfigId(name));
}

std::string ConfigSystem::GetRequestHash(ConfigId id) { return Instance().RequestHash(GetConfigName(id)); }

std::string ConfigSystem::GetConfigJson(ConfigId id) { return Instance().ConfigJson(id); }

// The stored text is used only if the index lists the document, the saved app version equals the
// running one and the text is not empty. If one of these fails, the embedded text is returned, or
// an empty one when there is none.
std::string ConfigSystem::ConfigJson(ConfigId id) {
    if (id == ConfigId::None) return std::string();
    const std::string name = GetConfigName(id);
    // Happens for a number without a row in kConfigIds, such as 30; the lookup still goes on to
    // the embedded copy.
    if (name.empty()) logger_.LogError("Это ен должно произойти никогда");
    if (RetrievedConfigIndex().contains(name)) {
        auto& store = PrefsStorage::Instance();
        std::string version;
        if (!store.TryGetString(kVersionPrefix + name, version)) {
            store.SetString(kVersionPrefix + name, std::string());
        } else if (version == AppVersion()) {
            std::string text;
            if (!store.TryGetString(kPathPrefix + name, text)) {
                store.SetString(kPathPrefix + name, std::string());
            } else if (!text.empty()) {
                return text;
            }
        }
    }
    return GetEmbeddedJson(id);
}

void ConfigSystem::SetSubscribed(bool on) {
    // Repeated calls with the current state do nothing, so the several callers need not know about
    // each other.
    if (Core::Defs::IsDemoBuild() || on == subscribed_) return;
    auto* socket = WebSocketManager::Instance();
    if (on) {
        Json list = Json::object();
        // Every known document is listed, with an empty hash where no current copy exists.
        for (const auto& [id, name] : Names()) list[name] = RequestHash(name);
        std::string platform = PlatformName();
        std::transform(platform.begin(), platform.end(), platform.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        auto message = std::make_shared<Json>(Json{{"list", std::move(list)}, {"platform", platform}});
        // Registered before the request goes out, so the first delivery already finds its handler.
        WebSocketCallbacks::AddCallback(kTopic, onConfigInfo_);
        if (!socket) return;
        auto task = socket->Subscribe(kTopic, message,
                                      WebSocketCallback([](const Json*, const SocketPayload&, const SocketAttachments&) {
                                          // Set by the reply to the subscription itself; documents
                                          // arrive separately through onConfigInfo_.
                                          if (auto* cs = Existing()) cs->isReceived_ = true;
                                      }));
        // Marked on only when really sent, so that the next authorisation subscribes again.
        subscribed_ = !task.IsCanceled();
        return;
    }
    if (socket) socket->Unsubscribe(kTopic);
    WebSocketCallbacks::RemoveCallback(kTopic, onConfigInfo_);
    subscribed_ = false;
}

// Announces a document without touching the stored copies, and only while subscribed. Clans with
// version "1" is reported as "Clans_v_1".
void ConfigSystem::NotifyConfigReceived(ConfigId id, std::string_view version) {
    if (!subscribed_) return;
    Raise(ConfigDescriptor(id, ToString(id) + "_v_" + std::string(version)));
}

void ConfigSystem::Raise(const ConfigDescriptor& descriptor) { configReceived_.Raise(descriptor); }

// Expects an object keyed by full document name, such as {"Clans_v_1": {"val": "{}", "hash":
// "abc"}}, where val is the document as JSON text. A faulty entry is logged and skipped without
// stopping the rest. Everything is stored before the first handler runs, so a handler may read any
// document of the same delivery and get its new text.
void ConfigSystem::OnConfigInfo(const Json* payload) {
    if (!payload) {
        socketLogger_.LogError("responseDictionary: null");
        return;
    }
    if (!payload->is_object()) {
        socketLogger_.LogError("responseDictionary: " + JsonTypeName(*payload));
        return;
    }
    if (Core::Defs::IsVerboseLogging) {
        Json keys = Json::array();
        for (const auto& [k, v] : payload->items()) keys.push_back(k);
        socketLogger_.Log("responseKeysString: " + keys.dump());
    }
    auto& pool = Core::ListPool<ConfigDescriptor>::Instance();
    auto descriptors = pool.Rent(static_cast<int32_t>(payload->size()));
    Json hashes = Json::object();
    auto& store = PrefsStorage::Instance();
    const std::string version = AppVersion();
    for (const auto& [key, value] : payload->items()) {
        // The version is part of the key, so "Clans_v_2" is unknown while the table says
        // "Clans_v_1".
        const ConfigId id = GetConfigId(key);
        if (id == ConfigId::None) {
            socketLogger_.LogError(Engine::Format("Unknown {0}: {1}, Key: {2}", "configId", "None", key));
            continue;
        }
        if (!value.is_object()) {
            socketLogger_.LogError("Unexpected entry. " + key + ": " + JsonTypeName(value));
            continue;
        }
        std::optional<std::string> val;
        if (!SocketDataUtils::TryGetValue(&value, "val", val) || !val) {
            socketLogger_.LogError("Key 'val' not found: " + key);
            continue;
        }
        std::optional<std::string> hash;
        if (!SocketDataUtils::TryGetValue(&value, "hash", hash) || !hash) {
            socketLogger_.LogError("Key 'hash' not found: " + key);
            continue;
        }
        // A text that is no JSON would replace the last good copy with one no reader can use.
        if (!Json::accept(*val)) {
            socketLogger_.LogError("Config is not valid JSON, kept the last good copy: " + key);
            continue;
        }
        store.SetString(kPathPrefix + key, *val);
        // Marks which app version saved the text; RequestHash and ConfigJson both check it before
        // they use the copy.
        store.SetString(kVersionPrefix + key, version);
        hashes[key] = *hash;
        descriptors.emplace_back(id, key);
    }
    // Called for its effect: it makes sure index_ is filled before it is dereferenced below.
    RetrievedConfigIndex();
    // Merged rather than replaced, so documents missing from this delivery keep their hashes.
    for (auto& [name, hash] : hashes.items()) (*index_)[name] = hash;
    store.SetString(kIndexKey, index_->dump());
    for (const auto& d : descriptors) {
        if (Core::Defs::IsVerboseLogging) {
            socketLogger_.Log(Engine::Format("Invoking handler for {0}: {1}", "ConfigId", ToString(d.ConfigId())));
        }
        Raise(d);
    }
    // Exceptions from handlers added through AddConfigReceived are caught in their wrappers, so a
    // failing one does not keep the list from going back to the pool.
    pool.Return(std::move(descriptors));
}

}  // namespace Quillory
