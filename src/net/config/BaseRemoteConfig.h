#pragma once
#include <functional>
#include <memory>

#include "net/config/ConfigId.h"
#include "platform/engine/Event.h"

namespace Quillory {

// The common base of typed configuration values: one per-world event reporting the id of every
// announced document, raised once by each live value.
class BaseRemoteConfig {
public:
    using Token = Engine::Event<ConfigId>::Token;
    struct Statics {
        Engine::Event<ConfigId> configChanged;
    };

    virtual ~BaseRemoteConfig();

    static Token AddConfigChanged(std::function<void(ConfigId)> handler);
    static void RemoveConfigChanged(Token token);

    ConfigId Id() const { return id_; }
    bool CreateDefault() const { return createDefault_; }

protected:
    BaseRemoteConfig(ConfigId id, bool createDefault);
    // Registers OnDelivered with the configuration system for as long as this value lives.
    void Listen();
    static void RaiseConfigChanged(ConfigId id);
    virtual void OnDelivered(ConfigId delivered) = 0;

private:
    ConfigId id_;
    bool createDefault_;
    std::shared_ptr<BaseRemoteConfig*> alive_;
};

}  // namespace Quillory
