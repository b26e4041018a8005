#include "platform/services/RuntimePermissions.h"

#include "platform/engine/World.h"

namespace Services {

RuntimePermissions& RuntimePermissions::Current() { return Engine::World::Current().Get<RuntimePermissions>(); }

void RuntimePermissions::Request(const std::string& permission) {
    requests.push_back(permission);
    bool grant = true;
    if (!answers.empty()) {
        grant = answers.front();
        answers.pop_front();
    }
    if (grant) granted.insert(permission);
    Engine::World::Current().Queue().Post([this, grant] {
        if (auto cb = callback_) cb(grant);
    });
}

void RuntimePermissions::OpenApplicationSettings(const std::string&) { ++settingsOpened; }

}  // namespace Services
