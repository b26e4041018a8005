/*
 * Reads the outside addresses from the platform's embedded set and caches them for the current
 * world. Current builds the resource path from the platform name, loads the tree on first use and
 * hands it to FromTemplate, which copies the text fields of each matching component.
 */
#include "net/config/ExternalLinks.h"

#include <optional>

#include "net/config/ConfigSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
struct Statics {
    std::optional<ExternalLinks> links;
};

void Read(const Engine::Json& c, const char* key, std::string& out) {
    // A missing or non-text key leaves the target untouched, so with several matching components a
    // later one replaces just the fields it carries.
    if (auto it = c.find(key); it != c.end() && it->is_string()) out = it->get<std::string>();
}
}  // namespace

ExternalLinks ExternalLinks::FromTemplate(const Engine::Json& root) {
    ExternalLinks links;
    const auto components = root.is_object() ? root.find("components") : root.end();
    if (!root.is_object() || components == root.end() || !components->is_array()) return links;
    for (const auto& c : *components) {
        if (!c.is_object() || c.value("type", std::string()) != kComponentType) continue;
        Read(c, "Discord", links.Discord);
        Read(c, "YouTube", links.YouTube);
        Read(c, "Instagram", links.Instagram);
        Read(c, "FaceBook", links.FaceBook);
        Read(c, "TikTok", links.TikTok);
        Read(c, "Twitter", links.Twitter);
        Read(c, "Vkontakte", links.Vkontakte);
        Read(c, "AndroidStore", links.AndroidStore);
        Read(c, "IosStore", links.IosStore);
    }
    return links;
}

const ExternalLinks& ExternalLinks::Current() {
    auto& s = Engine::World::Current().Get<Statics>();
    // The optional is filled even when loading fails, so the error is logged once per world and
    // later calls return the empty addresses without another load.
    if (!s.links) {
        const std::string path = "config/EmbeddedConfig." + ConfigSystem::PlatformName();
        auto& res = Engine::Resources::Current();
        auto doc = res.Exists(path) ? res.LoadJson(path) : nullptr;
        if (!doc) Engine::Debug::LogError("[ExternalLinks] no configuration set at " + path + "; the addresses stay empty");
        s.links = doc ? FromTemplate(*doc) : ExternalLinks();
    }
    return *s.links;
}

}  // namespace Quillory
