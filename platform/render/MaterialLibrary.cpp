/*
 * Looks a path up in the current world's cache and parses the document on a miss. Only a material
 * that parsed is cached, so a failed path is tried again on the next call.
 */
#include "platform/render/MaterialLibrary.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Render {

std::shared_ptr<Material> MaterialLibrary::Load(const std::string& path) {
    auto& lib = Engine::World::Current().Get<MaterialLibrary>();
    if (auto it = lib.loaded_.find(path); it != lib.loaded_.end()) return it->second;
    auto doc = Engine::Resources::Current().LoadJson(path);
    if (!doc) return nullptr;
    try {
        auto m = Material::FromJson(*doc);
        // Without a slash, npos + 1 wraps to 0 and the whole path is the name; "ui/Red" gives
        // "Red".
        if (m->name().empty()) m->SetName(path.substr(path.find_last_of('/') + 1));
        lib.loaded_.emplace(path, m);
        return m;
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[Render] bad material " + path + ": " + e.what());
        return nullptr;
    }
}

}  // namespace Render
