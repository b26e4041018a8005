#pragma once
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "net/config/BaseRemoteConfig.h"
#include "net/config/ConfigSystem.h"
#include "net/storage/JsonSerializationProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/Text.h"

namespace Quillory {

// One configuration document read into a T through T's JSON reader, when created and again after
// each delivery of the document.
template <class T>
class RemoteConfig : public BaseRemoteConfig {
public:
    RemoteConfig(ConfigId id, bool createDefault) : BaseRemoteConfig(id, createDefault) {
        // The stored copy first, then the shipped default when the stored one cannot be read.
        if (!Read(ConfigSystem::GetConfigJson(id))) Read(ConfigSystem::GetEmbeddedJson(id));
        if (!value_ && createDefault) value_ = std::make_shared<const T>();
        Listen();
    }

    // The current value; null only without createDefault.
    const T* Value() const { return value_.get(); }
    std::shared_ptr<const T> SharedValue() const { return value_; }

    Engine::Event<>::Token AddChanged(std::function<void()> handler) { return changed_.Add(std::move(handler)).Detach(); }
    void RemoveChanged(Engine::Event<>::Token token) { changed_.Remove(token); }

protected:
    void OnDelivered(ConfigId delivered) override {
        if (delivered == Id()) {
            const std::string text = ConfigSystem::GetConfigJson(delivered);
            if (!Read(text)) {
                // A delivery no reader can use leaves the last good value in place, unannounced.
                Engine::Debug::LogError("Error on parsing " + ConfigSystem::GetConfigName(delivered) +
                                        " config, kept the last good value");
                return;
            }
            if (!value_ && CreateDefault()) value_ = std::make_shared<const T>();
            changed_.Raise();
        }
        RaiseConfigChanged(delivered);
    }

private:
    // True when the text gave a value or was empty (no document: nothing to keep).
    bool Read(const std::string& text) {
        if (text.empty()) {
            value_.reset();
            return true;
        }
        try {
            JsonSerializationProvider<T> provider;
            auto v = provider.Deserialize(text);
            if (!v) return false;
            value_ = std::make_shared<const T>(std::move(*v));
            return true;
        } catch (const std::exception& e) {
            Engine::Debug::LogError(Engine::Format("Error on parsing {0} config: {1}", ToString(Id()), e.what()));
            return false;
        }
    }

    Engine::Event<> changed_;
    std::shared_ptr<const T> value_;
};

}  // namespace Quillory
