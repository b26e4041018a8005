#include "net/config/BaseRemoteConfig.h"

#include "net/config/ConfigSystem.h"
#include "platform/engine/World.h"

namespace Quillory {

BaseRemoteConfig::BaseRemoteConfig(ConfigId id, bool createDefault)
    : id_(id), createDefault_(createDefault), alive_(std::make_shared<BaseRemoteConfig*>(this)) {}

// The handler stays with the configuration system but does nothing once this value is gone, so the
// order in which a world tears down its parts does not matter.
BaseRemoteConfig::~BaseRemoteConfig() { *alive_ = nullptr; }

void BaseRemoteConfig::Listen() {
    std::weak_ptr<BaseRemoteConfig*> weak = alive_;
    ConfigSystem::AddConfigReceived([weak](const ConfigDescriptor& d) {
        auto self = weak.lock();
        if (self && *self) (*self)->OnDelivered(d.ConfigId());
    });
}

BaseRemoteConfig::Token BaseRemoteConfig::AddConfigChanged(std::function<void(ConfigId)> handler) {
    return Engine::World::Current().Statics<BaseRemoteConfig>().configChanged.Add(std::move(handler)).Detach();
}

void BaseRemoteConfig::RemoveConfigChanged(Token token) {
    Engine::World::Current().Statics<BaseRemoteConfig>().configChanged.Remove(token);
}

void BaseRemoteConfig::RaiseConfigChanged(ConfigId id) {
    Engine::World::Current().Statics<BaseRemoteConfig>().configChanged.Raise(id);
}

}  // namespace Quillory
