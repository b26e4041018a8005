/*
 * Turns a JSON document of named colour lists into one flat map and answers lookups by key. The
 * first lookup in a world creates the storage and loads the document; later ones reuse it. Lists
 * or entries of the wrong shape are skipped, so the rest of the document still loads.
 */
#include "visuals/ColorsStorage.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
// An array needs at least three numbers and gets alpha 1 when the fourth is absent: [1, 0.5, 0]
// becomes r 1, g 0.5, b 0, a 1. In an object each missing channel counts as 1. Any other shape
// returns the default-constructed colour.
Gui::Color ReadColor(const Engine::Json& j) {
    Gui::Color c;
    if (j.is_array() && j.size() >= 3) {
        c.r = j[0].get<float>();
        c.g = j[1].get<float>();
        c.b = j[2].get<float>();
        c.a = j.size() >= 4 ? j[3].get<float>() : 1.0f;
    } else if (j.is_object()) {
        c.r = j.value("r", 1.0f);
        c.g = j.value("g", 1.0f);
        c.b = j.value("b", 1.0f);
        c.a = j.value("a", 1.0f);
    }
    return c;
}
}  // namespace

ColorsStorage& ColorsStorage::Instance() {
    auto& slot = Engine::World::Current().Statics<ColorsStorage>().instance;
    if (!slot) {
        // The slot is filled before loading, so a missing document is reported once per world and
        // leaves an empty storage, not a new attempt at each lookup.
        slot = std::make_shared<ColorsStorage>();
        auto& res = Engine::Resources::Current();
        auto doc = res.Exists(kResourcePath) ? res.LoadJson(kResourcePath) : nullptr;
        if (doc) slot->Build(*doc);
        else Engine::Debug::LogError("[ColorsStorage] can't load \"ColorsStorage\"");
    }
    return *slot;
}

void ColorsStorage::Build(const Engine::Json& doc) {
    colors_.clear();
    auto lists = doc.find("colorsList");
    if (lists == doc.end() || !lists->is_array()) return;
    for (const auto& list : *lists) {
        if (!list.is_object()) continue;
        const std::string name = list.value("name", std::string());
        auto entries = list.find("colorEntries");
        if (entries == list.end() || !entries->is_array()) continue;
        for (const auto& e : *entries) {
            if (!e.is_object()) continue;
            const std::string key = name + "/" + e.value("name", std::string());
            // Caught per entry: a colour that throws while being read is logged and the loop moves
            // on to the next.
            try {
                const Gui::Color c = ReadColor(e.contains("color") ? e["color"] : Engine::Json());
                if (!colors_.emplace(key, c).second)
                    Engine::Debug::LogError("ColorsStorage contains color with the same key: " + key);
            } catch (const std::exception&) {
                Engine::Debug::LogError("[ColorsStorage] unreadable colour " + key);
            }
        }
    }
}

Gui::Color ColorsStorage::GetColor(const std::string& key) {
    Gui::Color c = Gui::Color::White();
    TryGetColor(key, c);
    return c;
}

// Leaves out untouched on a miss; GetColor relies on this to keep its white fallback.
bool ColorsStorage::TryGetColor(const std::string& key, Gui::Color& out) {
    auto& m = Instance().colors_;
    auto it = m.find(key);
    if (it == m.end()) return false;
    out = it->second;
    return true;
}

bool ColorsStorage::HasColor(const std::string& key) { return Instance().colors_.count(key) > 0; }

}  // namespace Quillory
