#include "services/ExpansionFileDownloader.h"

#include "engine/World.h"

namespace Services {

ExpansionFileDownloader* ExpansionFileDownloader::Get() {
    auto& d = Engine::World::Current().Get<ExpansionFileDownloader>();
    return d.available ? &d : nullptr;
}

}  // namespace Services
