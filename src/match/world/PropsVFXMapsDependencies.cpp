/*
 * Loads the table of maps, collider tags and effect pool names from a JSON asset and keeps it per
 * world. Instance() fetches the document and hands it to Read(), which fills the table entry by
 * entry and passes over malformed ones.
 */
#include "match/world/PropsVFXMapsDependencies.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

namespace {
constexpr const char* kTag = "[PropsVFXMapsDependencies] ";

std::string Text(const Engine::Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

bool PropsVFXMapsDependencies::Read(const Engine::Json& doc, PropsVFXMapsDependencies& out) {
    // Cleared before any check, so a refused document leaves an empty table and not the previous
    // one.
    out.mapVfxDependencies.clear();
    auto maps = doc.is_object() ? doc.find("mapVfxDependencies") : doc.end();
    if (!doc.is_object() || maps == doc.end() || !maps->is_array()) {
        Engine::Debug::LogError(std::string(kTag) + "no \"mapVfxDependencies\" list");
        return false;
    }
    for (const auto& m : *maps) {
        if (!m.is_object()) continue;
        // A missing or non-text "Map" becomes an empty string, and an entry without a dependency
        // list is still kept, with no effects.
        MapVfxDependence map{Text(m, "Map"), {}};
        if (auto deps = m.find("dependencies"); deps != m.end() && deps->is_array()) {
            for (const auto& d : *deps) {
                if (d.is_object()) map.dependencies.push_back({Text(d, "tag"), Text(d, "vfxEffectPoolName")});
            }
        }
        out.mapVfxDependencies.push_back(std::move(map));
    }
    return true;
}

const PropsVFXMapsDependencies& PropsVFXMapsDependencies::Instance() {
    auto& s = Engine::World::Current().Statics<PropsVFXMapsDependencies>();
    if (s._instance) return *s._instance;
    auto loaded = std::make_shared<PropsVFXMapsDependencies>();
    auto& resources = Engine::Resources::Current();
    const auto doc = resources.Exists(kResourceName) ? resources.LoadJson(kResourceName) : nullptr;
    if (!doc) {
        Engine::Debug::LogError(std::string(kTag) + "no asset \"" + kResourceName + "\"");
    } else {
        Read(*doc, *loaded);
    }
    // The table is stored even when loading failed, so the error is logged once per world and the
    // asset is not tried again on each call.
    s._instance = loaded;
    return *loaded;
}

}  // namespace Quillory::Match
