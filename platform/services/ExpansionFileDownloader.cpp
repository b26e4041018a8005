/*
 * Hands out the current world's downloader, checking its availability setting on every call.
 */
#include "platform/services/ExpansionFileDownloader.h"

#include "platform/engine/World.h"

namespace Services {

ExpansionFileDownloader* ExpansionFileDownloader::Get() {
    auto& d = Engine::World::Current().Get<ExpansionFileDownloader>();
    return d.available ? &d : nullptr;
}

}  // namespace Services
