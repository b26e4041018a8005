#include "platform/services/SystemBrowser.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Services {

void SystemBrowser::Open(const std::string& url) {
    if (url.empty()) {
        Engine::Debug::LogError("[SystemBrowser] no address to open");
        return;
    }
    Engine::World::Current().Statics<SystemBrowser>().opened.push_back(url);
}

const std::vector<std::string>& SystemBrowser::Opened() {
    return Engine::World::Current().Statics<SystemBrowser>().opened;
}

}  // namespace Services
